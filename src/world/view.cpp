// The view: which tiles fill the screen and where the player appears on it.
// In the middle of the map the player stays at (304, 224); near an edge the
// view stops at the edge and the player walks across the screen instead.
#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "world/world.h"

namespace {

constexpr int SCREEN_COLUMNS = 20;
constexpr int SCREEN_ROWS = 15;
constexpr int PLAYER_VIEW_X = 304; // the player's screen x in the middle zone
constexpr int PLAYER_VIEW_Y = 224;
constexpr int TILE_IMAGES = 192;

struct WindowAxis {
    int first; // first map column (or row) of the window
    int count; // cells drawn
    int start; // screen coordinate of the first cell
};

// Maps narrower (or lower) than the screen never scroll on that axis: the view
// keeps them at the screen's top-left corner.
WindowAxis columns_in_view(int pos_x, int width) {
    if (pos_x < PLAYER_VIEW_X || width < SCREEN_COLUMNS) return {0, SCREEN_COLUMNS, 0};
    if (pos_x > TILE_SIZE * width - 336) return {width - SCREEN_COLUMNS, SCREEN_COLUMNS, 0};
    return {pos_x / TILE_SIZE - 10, SCREEN_COLUMNS + 2, -(pos_x % TILE_SIZE) - 16};
}

WindowAxis rows_in_view(int pos_y, int height) {
    if (pos_y < PLAYER_VIEW_Y || height < SCREEN_ROWS) return {0, SCREEN_ROWS, 0};
    if (pos_y > TILE_SIZE * (height - 8)) return {height - SCREEN_ROWS, SCREEN_ROWS, 0};
    return {pos_y / TILE_SIZE - 7, SCREEN_ROWS + 2, -(pos_y % TILE_SIZE)};
}

void draw_tile_window() {
    const WindowAxis cols = columns_in_view(player.pos_x, map_width);
    const WindowAxis rows = rows_in_view(player.pos_y, map_height);
    for (int j = 0; j < rows.count; ++j) {
        const int row = rows.first + j;
        // Window cells outside the map are off the screen for full-size maps
        // and plain background for small ones: they are not drawn.
        if (row < 0 || row >= map_height) continue;
        for (int i = 0; i < cols.count; ++i) {
            const int col = cols.first + i;
            if (col < 0 || col >= map_width) continue;
            const uint8_t code = tile_at(row, col);
            // Hidden blocks stay invisible; codes past the tile sheet have no image.
            if (code == TILE_HIDDEN_BLOCK || code >= TILE_IMAGES) continue;
            kit_draw_image(cols.start + TILE_SIZE * i, rows.start + TILE_SIZE * j,
                           mapchip_tiles[code], 1);
        }
    }
}

} // namespace

void draw_stage() {
    draw_tile_window();
    for (MovingPlatform& platform : platforms) {
        if (!platform.active) continue;
        move_platform(platform);
        draw_platform(platform);
    }
}

// Matches the tile window above: near the right and bottom edges the screen
// shows the map's last 20 columns and 15 rows, so a point is drawn at its world
// position less the map's overhang beyond one screen.
void update_screen_position() {
    const int right_overhang = TILE_SIZE * map_width - 640;
    const int bottom_overhang = TILE_SIZE * map_height - 480;
    if (player.pos_x < PLAYER_VIEW_X || map_width < SCREEN_COLUMNS)
        player.screen_x = player.pos_x;
    else if (player.pos_x <= TILE_SIZE * map_width - 336)
        player.screen_x = PLAYER_VIEW_X;
    else
        player.screen_x = player.pos_x - right_overhang;

    // The bottom zone also covers a player falling out below the map, who
    // keeps going down off the screen.
    if (player.pos_y < PLAYER_VIEW_Y || map_height < SCREEN_ROWS)
        player.screen_y = player.pos_y;
    else if (player.pos_y <= TILE_SIZE * (map_height - 8))
        player.screen_y = PLAYER_VIEW_Y;
    else
        player.screen_y = player.pos_y - bottom_overhang;
}
