// The mini game's own start, the grid's guard cells, and the hash and the
// snapshots covering every state block. The ordinary start values show in
// the first frames of every replay's trace.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "world/world.h"

#include <vector>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "port/trace.h"
#include "shell/session.h"
#include "shell/snapshot.h"
#include "test_support.h"

TEST(StateLists, MiniGameStartValues) {
    mini_game = true;
    reset_game_state();
    EXPECT_EQ(player.time_limit, 60);
    EXPECT_EQ(player.lives, 1);
    EXPECT_EQ(player.weapon, 2);
    mini_game = false;
    reset_game_state();
}

TEST(StateLists, GridReadsOutsideStayInBoundsAndEmpty) {
    reset_game_state();
    set_tile(MAP_ROWS - 1, MAP_STRIDE - 1, 5);
    EXPECT_EQ(tile_at(MAP_ROWS - 1, MAP_STRIDE - 1), 5);
    EXPECT_EQ(tile_at(MAP_ROWS, 0), TILE_EMPTY);
    EXPECT_EQ(tile_at(MAP_ROWS + 1, MAP_STRIDE), TILE_EMPTY);
    EXPECT_EQ(tile_at(0, MAP_STRIDE), TILE_EMPTY);
    EXPECT_EQ(tile_at(-1, 0), TILE_EMPTY);
    set_tile(MAP_ROWS, 0, 7); // ignored: outside the grid
    EXPECT_EQ(tile_at(MAP_ROWS, 0), TILE_EMPTY);
    EXPECT_EQ(tile_at(3, 3), 0); // never written
}

// The hash covers every block that decides a future frame: a change to any
// one of them, the kit's random generator and clock included, changes it.
TEST(StateHash, EveryBlockChangesTheHash) {
    const struct {
        const char* what;
        void (*change)();
    } cases[] = {
        {"a game-wide variable", [] { fade_delay += 1; }},
        {"a screens variable", [] { ending_frame += 1; }},
        {"the brightness", [] { kit_set_brightness(1, 2, 3); }},
        {"a cell of the map", [] { set_tile(2, 3, 7); }},
        {"the cell right of the map", [] { set_tile(1, map_width, 7); }},
        {"an unnamed hold counter", [] { key_hold[0x1E] = 4; }},
        {"a player field", [] { player.run_frames += 1; }},
        {"a free enemy slot", [] { enemies[99].anim_counter = 1; }},
        {"a platform", [] { platforms[5].phase = 2; }},
        {"an item block", [] { item_blocks[0].used = true; }},
        {"a pickup", [] { pickups[199].x = 1; }},
        {"a menu actor", [] { menu_actors[29].anim_count = 3; }},
        {"the pacing reading", [] { last_frame_us += 1; }},
        {"the random generator", [] { kit_random(10); }},
        {"the clock", [] { kit_sleep_us(1); }},
    };
    for (const auto& c : cases) {
        start_headless_game();
        map_width = 10;
        map_height = 5;
        const uint64_t before = state_hash();
        c.change();
        EXPECT_NE(state_hash(), before) << c.what;
    }
}

TEST(StateHash, SeedsGiveDifferentHashesFromTheStart) {
    start_headless_game(false, 1);
    const uint64_t first = state_hash();
    start_headless_game(false, 2);
    EXPECT_NE(state_hash(), first);
    start_headless_game(false, 1);
    EXPECT_EQ(state_hash(), first);
}

// A snapshot rewinds to exactly the saved state: the hash returns, and the
// same keys from there give the same frames as the first time.
TEST(Snapshot, RewoundPlayRepeatsFrameForFrame) {
    InDataDir data;
    SessionOptions options;
    options.stage = 3;
    ASSERT_EQ(start_session(options), 0);
    uint8_t keys[256] = {};
    for (int f = 0; f < 400; ++f) {
        keys[KEY_SPACE] = f % 50 == 49;
        keys[KEY_RIGHT] = f > 300;
        ASSERT_EQ(run_frame(keys, nullptr), FrameEnd::NEXT);
    }
    ASSERT_EQ(scene, SCENE_PLAY);
    GameSnapshot saved;
    save_snapshot(saved);
    const uint64_t at_save = state_hash();
    std::vector<uint64_t> first;
    for (int f = 0; f < 120; ++f) {
        keys[KEY_X] = f % 20 < 8;
        ASSERT_EQ(run_frame(keys, nullptr), FrameEnd::NEXT);
        first.push_back(state_hash());
    }
    restore_snapshot(saved);
    EXPECT_EQ(state_hash(), at_save);
    for (int f = 0; f < 120; ++f) {
        keys[KEY_X] = f % 20 < 8;
        ASSERT_EQ(run_frame(keys, nullptr), FrameEnd::NEXT);
        ASSERT_EQ(state_hash(), first[f]) << "frame " << f << " after the rewind";
    }
    kit_feed_keys(nullptr);
}
