// Spawning: the object codes of a loaded map become records, the player's
// start and plain codes, in scan order and within the pool sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "test_support.h"
#include "world/world.h"
#include "world_play.h"

namespace {

template <typename Record, std::size_t Slots> int active_count(const Record (&pool)[Slots]) {
    int count = 0;
    for (const Record& record : pool)
        count += record.active ? 1 : 0;
    return count;
}

// A map of `count` copies of one code, one per cell, with empty cells between
// them so that no two platform codes form a run.
std::string spaced_codes(int code, int count) {
    const int width = 2 * count;
    std::string text = std::to_string(width) + ",1\n";
    for (int i = 0; i < count; ++i)
        text += std::to_string(code) + ",191,";
    return text;
}

TEST(Spawn, TheLastStartTileInScanOrderPlacesThePlayer) {
    start_with_map({"....", "....", "...."});
    EXPECT_EQ(player.pos_x, 0); // no start tile: as the reset left it
    EXPECT_EQ(player.pos_y, 0);
    start_with_map({"..P.", ".P.P", "P...", "...."});
    EXPECT_EQ(player.pos_x, 0); // row 2 is scanned last
    EXPECT_EQ(player.pos_y, 2 * 32 - 16);
    EXPECT_EQ(tile_at(1, 1), TILE_EMPTY);
    EXPECT_EQ(tile_at(1, 3), TILE_EMPTY);
    start_with_map({"....", ".P.P"});
    EXPECT_EQ(player.pos_x, 3 * 32); // the rightmost of the last row
    EXPECT_EQ(player.pos_y, 16);
}

TEST(Spawn, ARunOfEqualPlatformCodesIsOnePlatform) {
    start_with_map({"......", ".====.", ".==^..", ".=....", ".=...."});
    struct Expected {
        int x, y, width;
        double vy;
    } expected[] = {
        {32, 32, 128, 0.0}, {32, 64, 64, 0.0},  {96, 64, 32, -3.0},
        {32, 96, 32, 0.0},  {32, 128, 32, 0.0}, // stacked codes stay apart
    };
    ASSERT_EQ(active_count(platforms), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platforms[i].x, expected[i].x);
        EXPECT_EQ(platforms[i].y, expected[i].y);
        EXPECT_EQ(platforms[i].box_right, expected[i].width);
        EXPECT_DOUBLE_EQ(platforms[i].vy, expected[i].vy);
    }
    for (int row = 1; row < 5; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(tile_at(row, col), TILE_EMPTY);
}

TEST(Spawn, APlatformRunGoesOnPastTheMapsRightEdge) {
    start_headless_game();
    set_tile(0, 2, 160); // left over from a wider map
    load_map_for_test("2,1\n160,160");
    EXPECT_EQ(platforms[0].box_right, 96);
    EXPECT_EQ(tile_at(0, 2), TILE_EMPTY);
}

TEST(Spawn, ItemBlocksAndPickupsTakeTheirKinds) {
    start_with_map({"hBG.", "o*..", "...."});
    EXPECT_EQ(tile_at(0, 0), TILE_HIDDEN_BLOCK); // stays invisible
    EXPECT_EQ(tile_at(0, 1), TILE_ITEM_BLOCK);
    EXPECT_EQ(tile_at(0, 2), TILE_ITEM_BLOCK);
    ASSERT_EQ(active_count(item_blocks), 3);
    EXPECT_EQ(item_blocks[0].kind, 100);
    EXPECT_TRUE(item_blocks[0].hidden);
    EXPECT_EQ(item_blocks[1].kind, 1);
    EXPECT_FALSE(item_blocks[1].hidden);
    EXPECT_EQ(item_blocks[2].kind, 2);
    EXPECT_EQ(item_blocks[2].x, 64);
    EXPECT_EQ(item_blocks[2].y, 0);
    ASSERT_EQ(active_count(pickups), 2);
    EXPECT_EQ(pickups[0].kind, 100);
    EXPECT_EQ(pickups[0].y, 32);
    EXPECT_EQ(pickups[1].kind, 104);
    EXPECT_EQ(pickups[1].x, 32);
    EXPECT_EQ(tile_at(1, 0), TILE_EMPTY);
}

TEST(Spawn, CodesMapToPickupKindsAndOtherCodesStay) {
    start_headless_game();
    load_map_for_test("8,1\n96,127,159,56,62,176,191,200");
    EXPECT_EQ(pickups[0].kind, 132);
    EXPECT_EQ(pickups[1].kind, 163);
    EXPECT_EQ(pickups[2].kind, 195);
    const int unchanged[] = {56, 62, 176, 191, 200};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tile_at(0, 3 + i), unchanged[i]);
}

TEST(Spawn, ObjectsBeyondFullPoolsAreDropped) {
    struct Case {
        int code;
        int made;
        uint8_t last_cell; // the cell of the one that did not fit
    } cases[] = {
        {160, PLATFORM_SLOTS, TILE_EMPTY},
        {80, ITEM_BLOCK_SLOTS, 80}, // stays in the grid as a plain tile
        {64, PICKUP_SLOTS, TILE_EMPTY},
        {129, ENEMY_SLOTS, TILE_EMPTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        start_headless_game();
        load_map_for_test(spaced_codes(c.code, c.made + 1));
        EXPECT_EQ(tile_at(0, 2 * c.made), c.last_cell);
        EXPECT_EQ(tile_at(0, 2 * c.made - 2), c.code == 80 ? TILE_ITEM_BLOCK : TILE_EMPTY);
        switch (c.code) {
        case 160:
            EXPECT_EQ(active_count(platforms), c.made);
            break;
        case 80:
            EXPECT_EQ(active_count(item_blocks), c.made);
            break;
        case 64:
            EXPECT_EQ(active_count(pickups), c.made);
            break;
        default:
            EXPECT_EQ(active_count(enemies), c.made);
            break;
        }
    }
}

TEST(Spawn, EveryMapLoadFreesTheOldPlatformsAndBlocks) {
    start_with_map({"==B.", "...."});
    load_map_for_test(map_art({"....", "...."}));
    EXPECT_EQ(active_count(platforms), 0);
    EXPECT_EQ(active_count(item_blocks), 0);
}

} // namespace
