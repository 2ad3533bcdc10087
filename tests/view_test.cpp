// The view: the window of tiles drawn for the player's position and the
// player's screen position, in the middle of the map and at its edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_state.h"
#include "test_support.h"
#include "world/world.h"
#include "world_play.h"

namespace {

// A map whose cell codes tell their column (or row): code = index % 40.
std::string numbered_map(int width, int height, bool by_column) {
    std::string text = std::to_string(width) + "," + std::to_string(height) + "\n";
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col)
            text += std::to_string((by_column ? col : row) % 40) + ",";
        text += "\n";
    }
    return text;
}

struct Window {
    int drawn;       // tile images drawn
    int first_code;  // code of the first drawn cell (its column or row % 40)
    int first_place; // its screen x (or y)
};

Window drawn_window(bool by_column) {
    take_image_draws();
    draw_stage();
    Window window{0, -1, 0};
    for (const ImageDraw& draw : take_image_draws()) {
        if (draw.file != "image/mapchip.png") continue;
        if (window.drawn++ == 0) {
            window.first_code = draw.tile;
            window.first_place = by_column ? draw.x : draw.y;
        }
    }
    return window;
}

void start_with_numbered_map(int width, int height, bool by_column) {
    start_with_map({}, true);
    load_map_for_test(numbered_map(width, height, by_column));
}

// One axis of the view: the player's position on it, the screen position
// the rule gives and the tile window drawn.
struct AxisCase {
    int pos;
    int screen;
    Window window;
};

// Runs the cases on the loaded numbered map, the other axis held at 100.
void check_axis(const std::vector<AxisCase>& cases, bool by_column) {
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.pos);
        player.pos_x = by_column ? c.pos : 100;
        player.pos_y = by_column ? 100 : c.pos;
        const Window window = drawn_window(by_column);
        EXPECT_EQ(window.drawn, c.window.drawn);
        EXPECT_EQ(window.first_code, c.window.first_code);
        EXPECT_EQ(window.first_place, c.window.first_place);
        update_screen_position();
        EXPECT_EQ(by_column ? player.screen_x : player.screen_y, c.screen);
    }
}

TEST(View, ColumnsFollowThePlayerAndStopAtTheMapsSides) {
    start_with_numbered_map(100, 15, true);
    check_axis(
        {
            {0, 0, {20 * 15, 0, 0}},
            {303, 303, {20 * 15, 0, 0}},
            {304, 304, {21 * 15, 0, 0}},          // column -1 at x -32 is skipped
            {320, 304, {22 * 15, 0, -16}},        // columns 0..21
            {2864, 304, {21 * 15, 79 % 40, -32}}, // column 100 lies past the map
            {2865, 305, {20 * 15, 80 % 40, 0}},   // the right zone: columns 80..99
            {3175, 615, {20 * 15, 80 % 40, 0}},
        },
        true);
}

TEST(View, RowsFollowThePlayerAndStopAtTheMapsBottom) {
    start_with_numbered_map(20, 45, false);
    check_axis(
        {
            {-6, -6, {20 * 15, 0, 0}},
            {223, 223, {20 * 15, 0, 0}},
            {224, 224, {20 * 17, 0, 0}}, // rows 15 and 16 lie below the screen
            {250, 224, {20 * 17, 0, -26}},
            {1184, 224, {20 * 15, 30, 0}}, // rows 45 and 46 lie past the map
            {1185, 225, {20 * 15, 30, 0}}, // the bottom zone: rows 30..44
            {1440, 480, {20 * 15, 30, 0}}, // falling out: on down off the screen
            {1441, 481, {20 * 15, 30, 0}},
        },
        false);
}

// Maps that are not a whole number of screens still line the player up with
// the tiles at the far edges; maps smaller than a screen never scroll.
TEST(View, ScreenPositionForOtherMapSizes) {
    struct Case {
        int width, height, pos_x, pos_y, screen_x, screen_y;
    } cases[] = {
        {25, 20, 500, 500, 500 - (800 - 640), 500 - (640 - 480)},
        {25, 20, 464, 288, 304, 224},
        {10, 8, 250, 200, 250, 200},
        {10, 8, 290, 300, 290, 300},
        {15, 15, 480, 480, 480, 480}, // narrow, but a full screen high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        map_width = c.width;
        map_height = c.height;
        player.pos_x = c.pos_x;
        player.pos_y = c.pos_y;
        update_screen_position();
        EXPECT_EQ(player.screen_x, c.screen_x);
        EXPECT_EQ(player.screen_y, c.screen_y);
    }
}

TEST(View, ASmallMapIsDrawnFromTheCornerWithoutCellsOutsideIt) {
    start_with_numbered_map(10, 8, true);
    for (int pos : {0, 200, 400}) {
        SCOPED_TRACE(pos);
        player.pos_x = pos;
        player.pos_y = pos;
        const Window window = drawn_window(true);
        EXPECT_EQ(window.drawn, 10 * 8);
        EXPECT_EQ(window.first_code, 0);
        EXPECT_EQ(window.first_place, 0);
    }
}

TEST(View, HiddenBlocksAndCodesWithoutAnImageAreNotDrawn) {
    start_with_map({}, true);
    load_map_for_test("20,15\n63,200,255,5");
    player.pos_x = 0;
    player.pos_y = 0;
    const Window window = drawn_window(true);
    EXPECT_EQ(window.first_code, 5);
    EXPECT_EQ(window.first_place, 3 * 32);
}

} // namespace
