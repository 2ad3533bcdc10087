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

// Along each axis the view stands at the map's start until the player
// passes the middle point, follows the player, and stands at the map's end
// once the player is within the rest of a screen of it. Maps narrower (or
// lower) than the screen never scroll on that axis.
enum ViewZone { ZONE_START, ZONE_FOLLOW, ZONE_END };

struct ViewAxis {
    int cells;     // screen columns (or rows)
    int player_at; // the player's screen coordinate while the view follows
};
constexpr ViewAxis ACROSS{SCREEN_COLUMNS, PLAYER_VIEW_X};
constexpr ViewAxis DOWN{SCREEN_ROWS, PLAYER_VIEW_Y};

ViewZone zone(const ViewAxis& axis, int pos, int map_cells) {
    if (pos < axis.player_at || map_cells < axis.cells) return ZONE_START;
    if (pos > TILE_SIZE * (map_cells - axis.cells) + axis.player_at) return ZONE_END;
    return ZONE_FOLLOW;
}

struct WindowAxis {
    int first; // first map column (or row) of the window
    int count; // cells drawn
    int start; // screen coordinate of the first cell
};

// While the view follows, the window starts with the cell at or before the
// screen's edge and holds two cells more than a screen, so cells partly shown
// are drawn whole.
WindowAxis window(const ViewAxis& axis, int pos, int map_cells) {
    switch (zone(axis, pos, map_cells)) {
    case ZONE_START:
        return {0, axis.cells, 0};
    case ZONE_END:
        return {map_cells - axis.cells, axis.cells, 0};
    case ZONE_FOLLOW:
        break;
    }
    const int cells_before = (axis.player_at + TILE_SIZE - 1) / TILE_SIZE;
    return {pos / TILE_SIZE - cells_before, axis.cells + 2,
            -(pos % TILE_SIZE) - (cells_before * TILE_SIZE - axis.player_at)};
}

// Where the player is drawn: at the world position less the map's overhang
// beyond one screen near the end; a player falling out below the map keeps
// going down off the screen.
int player_on_screen(const ViewAxis& axis, int pos, int map_cells) {
    switch (zone(axis, pos, map_cells)) {
    case ZONE_START:
        return pos;
    case ZONE_FOLLOW:
        return axis.player_at;
    case ZONE_END:
        break;
    }
    return pos - TILE_SIZE * (map_cells - axis.cells);
}

void draw_tile_window() {
    const WindowAxis cols = window(ACROSS, player.pos_x, map_width);
    const WindowAxis rows = window(DOWN, player.pos_y, map_height);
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

void update_screen_position() {
    player.screen_x = player_on_screen(ACROSS, player.pos_x, map_width);
    player.screen_y = player_on_screen(DOWN, player.pos_y, map_height);
}
