#include "status_sheet.h"

#include <cstdint>
#include <cstring>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "player/player_state.h"
#include "shell/session.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int WEAPONS = 17; // the kick and the sixteen that item blocks release
constexpr int PANELS_PER_ROW = 9;
constexpr uint8_t SKY[3] = {100, 170, 240}; // behind every bar and panel
constexpr uint8_t SLATE[3] = {58, 62, 84};  // around them
constexpr int BAR_H = 80;                   // the bar (rows 10 to 73) and sky below it
constexpr int PANEL_X = 96, PANEL_Y = 8;    // the health bar and weapon icon on the screen
constexpr int PANEL_W = 136, PANEL_H = 70;
constexpr int CELL_W = PANEL_W + 4, CELL_H = PANEL_H + 4; // a slate frame two pixels wide
constexpr int SHEET_W = PANELS_PER_ROW * CELL_W;
constexpr int PANEL_ROWS = (WEAPONS + PANELS_PER_ROW - 1) / PANELS_PER_ROW;
constexpr int SHEET_H = 2 * BAR_H + PANEL_ROWS * CELL_H;

struct Bar {
    int weapon;
    int clock; // seconds shown
};

// The bar as a stage's first frame shows it, at full health, over the sky.
const uint32_t* draw_bar(const Bar& bar) {
    player.lives = MAX_LIVES;
    player.score = 999999;
    player.hp = player.hp_max;
    player.weapon = bar.weapon;
    player.time_limit = bar.clock;
    player.clock_started = false;
    player.stage_clear = false;
    kit_set_brightness(255, 255, 255);
    kit_draw_box(0, 0, SCREEN_W - 1, BAR_H - 1, kit_colour(SKY[0], SKY[1], SKY[2]), 1);
    draw_status_bar();
    return kit_pixels();
}

// Copies a w x h piece of the screen from (sx, sy) to (dx, dy) of the sheet.
void copy_piece(const uint32_t* screen, int sx, int sy, int w, int h, RgbImage& sheet, int dx,
                int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t pixel = screen[(sy + y) * SCREEN_W + sx + x];
            uint8_t* out = &sheet.rgb[((dy + y) * sheet.width + dx + x) * 3];
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
        }
}

} // namespace

bool draw_status_sheet(RgbImage& sheet) {
    SessionOptions options;
    options.render = true;
    if (start_session(options) != 0) return false;
    sheet.width = SHEET_W;
    sheet.height = SHEET_H;
    sheet.rgb.resize(static_cast<size_t>(SHEET_W) * SHEET_H * 3);
    for (size_t i = 0; i < sheet.rgb.size(); i += 3)
        std::memcpy(&sheet.rgb[i], SLATE, 3);
    const Bar bars[] = {{0, 0}, {4, 999}};
    for (int b = 0; b < 2; ++b) {
        const uint32_t* screen = draw_bar(bars[b]);
        if (!screen) return false;
        copy_piece(screen, 0, 0, SCREEN_W, BAR_H, sheet, 0, b * BAR_H);
    }
    for (int weapon = 0; weapon < WEAPONS; ++weapon) {
        const uint32_t* screen = draw_bar({weapon, 0});
        if (!screen) return false;
        const int column = weapon % PANELS_PER_ROW, row = weapon / PANELS_PER_ROW;
        copy_piece(screen, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, sheet, column * CELL_W + 2,
                   2 * BAR_H + row * CELL_H + 2);
    }
    return true;
}
