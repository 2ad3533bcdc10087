// Item blocks and pickups: hidden blocks, bumps, collection boxes, drawing
// and the effect of every kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/player_state.h"
#include "shell/game_state.h"
#include "test_support.h"
#include "world/world.h"
#include "world_play.h"

namespace {

// Floor at row 10, start at column 3; `extra` cells are put in as (row, col, char).
struct Cell {
    int row, col;
    char code;
};
// The extra cells are written last, so they can overwrite the default start: {9, 3, '.'} removes
// the 'P' and lets a test place another one elsewhere. Rows 10 to 14 are solid, which puts the
// floor's top at y 320.
std::vector<std::string> room(std::initializer_list<Cell> extra) {
    std::vector<std::string> rows(10, std::string(20, '.'));
    rows[9][3] = 'P';
    rows.resize(15, std::string(20, '#'));
    for (const Cell& cell : extra)
        rows[cell.row][cell.col] = cell.code;
    return rows;
}

// Forty frames without keys let the player come to rest on the floor, so tests begin from a
// standing player. The helper has to return void because ASSERT_FALSE leaves it with a plain
// return.
void settle_in_room() {
    for (int f = 0; f < 40; ++f)
        play_frame();
    ASSERT_FALSE(player.airborne);
}

int active_pickups() {
    int count = 0;
    for (const Pickup& pickup : pickups)
        count += pickup.active ? 1 : 0;
    return count;
}

// Each box is left, top, right, bottom, measured from the pickup's own position, which is why the
// expected values don't change with the 64, 96 passed in.
TEST(Pickup, CollectionBoxesByKind) {
    struct Case {
        int kind;
        int box[4];
    } cases[] = {
        {1, {4, 4, 27, 27}},    {16, {4, 4, 27, 27}},  {100, {10, 8, 22, 24}},
        {101, {4, 11, 27, 22}}, {102, {9, 2, 23, 32}}, {103, {4, 4, 27, 27}},
        {104, {4, 4, 27, 27}},  {105, {4, 4, 27, 27}}, {195, {4, 4, 27, 27}},
    };
    start_headless_game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Pickup& pickup = pickups[0];
        init_pickup(pickup, 101, 0, 0); // a previous occupant's box must not stay
        init_pickup(pickup, c.kind, 64, 96);
        EXPECT_TRUE(pickup.active);
        EXPECT_EQ(pickup.kind, c.kind);
        EXPECT_EQ(pickup.x, 64);
        EXPECT_EQ(pickup.y, 96);
        // Copied into vectors so that one comparison covers all four edges and a failure prints
        // both boxes whole.
        const int box[4] = {pickup.box_left, pickup.box_top, pickup.box_right, pickup.box_bottom};
        EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>(c.box, c.box + 4));
    }
}

// The player's world position is drawn at its screen position, and a pickup keeps the same offset
// from it: x 480 - 500 + 304 = 284, y 320 - 300 + 224 = 244. In these cases the tile is kind + 79
// for kinds 1 and 16, and kind - 36 from 100 on.
TEST(Pickup, DrawnWithTheImageOfItsCodeAtItsScreenPlace) {
    start_with_map({}, true);
    player.pos_x = 500;
    player.pos_y = 300;
    player.screen_x = 304;
    player.screen_y = 224;
    for (auto [kind, tile] : {std::pair{1, 80}, {16, 95}, {100, 64}, {104, 68}, {195, 159}}) {
        SCOPED_TRACE(kind);
        Pickup pickup;
        init_pickup(pickup, kind, 480, 320);
        draw_pickup(pickup);
        const std::vector<ImageDraw> draws = take_image_draws();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].tile, tile);
        EXPECT_EQ(draws[0].x, 480 - 500 + 304);
        EXPECT_EQ(draws[0].y, 320 - 300 + 224);
    }
}

TEST(Pickup, EveryKindTakesItsEffect) {
    // `before` runs once the player has settled and `check` after the single frame that collects
    // the pickup. The paired 'v' and 'u' cases cover the limits: health stays at 3 and lives at 9,
    // yet the score is still paid and the pickup still used up.
    struct Case {
        char code;
        std::function<void()> before;
        int score;
        std::function<void()> check;
        const char* sound; // nullptr: silent
    } cases[] = {
        {'o', [] {}, 50, [] {}, "sound/se_coinget_1.mp3"},
        {'g', [] { player.action_frame = 7; }, 1000,
         [] {
             EXPECT_TRUE(player.stage_clear);
             EXPECT_EQ(player.action_frame, 0);
             EXPECT_TRUE(player.airborne);
             EXPECT_FALSE(player.jumping);
             EXPECT_TRUE(player.clock_stopped);
         },
         "sound/equip_get.wav"},
        {'v', [] { player.hp = 2; }, 300, [] { EXPECT_EQ(player.hp, 3); }, "sound/oneup.wav"},
        {'v', [] {}, 300, [] { EXPECT_EQ(player.hp, 3); }, "sound/oneup.wav"},
        {'u', [] {}, 400, [] { EXPECT_EQ(player.lives, 4); }, "sound/oneup.wav"},
        {'u', [] { player.lives = 9; }, 400, [] { EXPECT_EQ(player.lives, 9); }, "sound/oneup.wav"},
        {'*', [] {}, 500, [] { EXPECT_EQ(player.star_timer, 599); }, nullptr},
        {'n', [] {}, 0, [] { EXPECT_EQ(player.weapon, 0); }, nullptr},
        {'w', [] {}, 600, [] { EXPECT_EQ(player.weapon, 132); }, "sound/equip_get.wav"},
    };
    start_with_map({}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        restart_with_map(room({{9, 5, c.code}}));
        settle_in_room();
        c.before();
        player.score = 1000;
        // Discards the calls recorded while settling, so the sounds read below belong to the
        // collecting frame alone.
        take_kit_calls();
        // Puts the player on the pickup's column without walking there, so one frame is enough to
        // collect it.
        player.pos_x = 5 * 32;
        play_frame();
        EXPECT_EQ(player.score, 1000 + c.score);
        EXPECT_EQ(active_pickups(), 0);
        c.check();
        const std::vector<std::string> sounds = take_played_sounds();
        if (c.sound)
            EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        else
            EXPECT_TRUE(sounds.empty());
    }
}

TEST(Pickup, AWeaponFromABlockReplacesTheWeaponEvenMidAttack) {
    start_with_map(room({}));
    settle_in_room();
    player.attacking = true;
    player.weapon = 2;
    // Placed inside the player's hitbox, so the next frame collects it although an attack is
    // running.
    init_pickup(pickups[0], 1, player.pos_x, player.pos_y + 16);
    play_frame();
    EXPECT_EQ(player.weapon, 1);
    EXPECT_EQ(player.score, 600);
}

TEST(Pickup, CollectionNeedsTheBoxesToTouch) {
    // A coin's box spans x 10..22 of its cell; the hitbox spans 6..25 of the player's.
    struct Case {
        // Touching edges count as contact. At 145 the hitbox's right edge is 145 + 25 = 170, the
        // coin's left edge, and at 144 it ends one pixel short. At 176 its left edge is 182, the
        // coin's right edge, and at 177 it is one past.
        int pos_x;
        bool taken;
    } cases[] = {
        {160 + 10 - 25, true}, {160 + 10 - 26, false}, {160 + 22 - 6, true}, {160 + 22 - 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos_x);
        start_with_map(room({{9, 5, 'o'}}));
        settle_in_room();
        player.pos_x = c.pos_x;
        play_frame();
        EXPECT_EQ(active_pickups(), c.taken ? 0 : 1);
    }
}

// Jumps straight up from where the player stands until the rise ends.
void jump_up() {
    for (int f = 0; f < 40; ++f) {
        play_frame({KEY_X});
        // The rise ends at the top of the jump or when the head strikes something, so callers see
        // the state just after a bump.
        if (player.vel_y >= 0.0) break;
    }
}

TEST(ItemBlock, AHiddenBlockIsPassableUntilStruckFromBelow) {
    // Walked through: the feet row of the player holds it.
    start_with_map(room({{9, 6, 'h'}}));
    settle_in_room();
    for (int f = 0; f < 40; ++f)
        play_frame({KEY_RIGHT});
    // The block's cell covers x 192 to 223, so a left edge beyond 224 means the whole hitbox has
    // gone past it.
    EXPECT_GT(player.pos_x + player.hit_left, 7 * 32);
    EXPECT_EQ(tile_at(9, 6), TILE_HIDDEN_BLOCK);

    // Fallen through.
    start_with_map(room({{3, 3, 'h'}, {1, 3, 'P'}, {9, 3, '.'}}));
    settle_in_room();
    // Feet at 319 are on the floor at row 10, so the block in row 3 did not catch the fall.
    EXPECT_EQ(feet_y(), 319);
    EXPECT_EQ(tile_at(3, 3), TILE_HIDDEN_BLOCK);
}

TEST(ItemBlock, AHiddenBlockStruckFromBelowReleasesACoinAboveIt) {
    start_with_map(room({{6, 3, 'h'}}), true);
    settle_in_room();
    take_kit_calls();
    jump_up();
    EXPECT_EQ(tile_at(6, 3), TILE_USED_BLOCK);
    EXPECT_EQ(player.pos_y + player.hit_top, 7 * 32); // stopped under it
    ASSERT_EQ(active_pickups(), 1);
    // A hidden block gives kind 100, placed in the cell directly above: row 5, the block being in
    // row 6.
    EXPECT_EQ(pickups[0].kind, 100);
    EXPECT_EQ(pickups[0].x, 96);
    EXPECT_EQ(pickups[0].y, 5 * 32);
    EXPECT_EQ(take_played_sounds(),
              (std::vector<std::string>{"sound/se_pow_1.mp3", "sound/box.wav"}));
    EXPECT_TRUE(item_blocks[0].used);
}

TEST(ItemBlock, AHeadUnderTheSeamOpensBothBlocksOnce) {
    start_with_map(room({{6, 3, 'B'}, {6, 4, 'G'}}));
    settle_in_room();
    // The hitbox spans 6 to 25, so its middle is pos_x + 15 = 128, where column 4 begins.
    player.pos_x = 128 - 15; // the hitbox's middle on the seam
    jump_up();
    ASSERT_EQ(active_pickups(), 2);
    EXPECT_EQ(pickups[0].kind, 1);
    EXPECT_EQ(pickups[1].kind, 2);
    EXPECT_EQ(pickups[1].x, 128);
    EXPECT_EQ(tile_at(6, 3), TILE_USED_BLOCK);
    EXPECT_EQ(tile_at(6, 4), TILE_USED_BLOCK);

    // Used blocks never release again.
    for (Pickup& pickup : pickups)
        pickup.active = false;
    // Time to fall back to the floor, so that the second jump strikes the same blocks again.
    for (int f = 0; f < 40; ++f)
        play_frame();
    jump_up();
    EXPECT_EQ(active_pickups(), 0);
}

TEST(ItemBlock, ABlockBumpedWithNoFreePickupSlotReleasesNothing) {
    start_with_map(room({{6, 3, 'B'}}));
    settle_in_room();
    // Slots are filled by hand after settling, leaving none for the block. The bump still marks it
    // used, so the `used` flag and the tile can differ.
    for (Pickup& pickup : pickups)
        pickup.active = true;
    jump_up();
    EXPECT_TRUE(item_blocks[0].used);
    EXPECT_EQ(tile_at(6, 3), TILE_ITEM_BLOCK); // keeps the look of a fresh block
}

// The head strikes the solid tiles right of the block; the block opens when
// its middle (x 112) is at most 32 px from the hitbox's middle.
TEST(ItemBlock, OnlyBlocksWithinReachOfTheHeadOpen) {
    struct Case {
        // The block's middle is at 112: 144 is 32 away and opens it, 145 is 33 away and does not.
        int middle;
        bool opens;
    } cases[] = {{144, true}, {145, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        start_with_map(room({{6, 3, 'B'}, {6, 4, '#'}, {6, 5, '#'}}));
        settle_in_room();
        player.pos_x = c.middle - 15;
        jump_up();
        // Holds in both cases, so a block that stays shut was out of reach and not simply missed
        // by a jump that struck nothing.
        EXPECT_EQ(player.pos_y + player.hit_top, 7 * 32); // the head struck the ceiling
        EXPECT_EQ(item_blocks[0].used, c.opens);
    }
}

} // namespace
