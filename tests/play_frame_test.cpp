// Whole play frames on a small stage: fights, a clear with its bonus, and
// the ways a life is lost, with the status bar following along.
#include <gtest/gtest.h>

#include <initializer_list>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "play_support.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

constexpr int WIDTH = 40, HEIGHT = 15;
constexpr int GROUND_ROW = 13;

class PlayFrame : public ::testing::Test {
  protected:
    // A flat stage with the player standing at column 4, plus the given
    // object codes at (row 12, column).
    void SetUp() override {
        start_play_test(WIDTH, HEIGHT);
        load_play_assets();
        fill_cells(GROUND_ROW, HEIGHT - 1, 0, WIDTH - 1, 1);
        set_tile(GROUND_ROW - 1, 4, TILE_PLAYER_START);
        scene = SCENE_PLAY;
        fade_state = FADE_IDLE;
    }
    void TearDown() override { kit_feed_keys(nullptr); }
    static void spawn_with(std::initializer_list<std::pair<int, uint8_t>> objects) {
        for (const auto& [col, code] : objects)
            set_tile(GROUND_ROW - 1, col, code);
        spawn_from_map();
    }
    // One frame as the loop runs it: keyboard, fade, the play scene.
    static KitCalls play(std::initializer_list<int> held = {}) {
        uint8_t keys[256] = {};
        for (int key : held)
            keys[key] = 1;
        kit_feed_keys(keys);
        read_keyboard(key_hold);
        update_fade();
        if (scene == SCENE_PLAY) run_play_frame();
        return take_calls();
    }
    // Frames until the scene leaves play, at most limit.
    static int play_until_interlude(int limit) {
        int frames = 0;
        while (scene == SCENE_PLAY && frames < limit) {
            play();
            ++frames;
        }
        return frames;
    }
    static std::vector<int> clock_shown(const KitCalls& calls) {
        return tiles_drawn(calls, "/number.png");
    }
};

TEST_F(PlayFrame, EachWeaponDefeatsAWalkerComingAtThePlayer) {
    for (int weapon : {0, 1, 2}) {
        SCOPED_TRACE(weapon);
        SetUp();
        spawn_with({{12, 129}}); // kind 0, two hits
        player.weapon = weapon;
        player.star_timer = 2000; // its touch does no harm here
        const int score = player.score;
        int frames = 0;
        while (!enemies[0].dying && frames < 600) {
            // Z again whenever the last attack is over.
            play(player.attacking || frames % 2 ? std::initializer_list<int>{}
                                                : std::initializer_list<int>{KEY_Z});
            ++frames;
        }
        EXPECT_TRUE(enemies[0].dying);
        EXPECT_GE(player.score - score, 100);
        EXPECT_EQ(player.hp, 3);
    }
}

TEST_F(PlayFrame, ImmuneKindsOutlastEveryWeapon) {
    for (int weapon : {0, 1, 2}) {
        SetUp();
        spawn_with({{6, 129 + 9}}); // a spike right in front of the player
        player.weapon = weapon;
        player.star_timer = 2000;
        for (int frame = 0; frame < 200; ++frame)
            play(player.attacking || frame % 2 ? std::initializer_list<int>{}
                                               : std::initializer_list<int>{KEY_Z});
        EXPECT_FALSE(enemies[0].dying) << weapon;
        EXPECT_EQ(enemies[0].hp, 1);
        EXPECT_EQ(player.score, 0);
    }
}

TEST_F(PlayFrame, TheGoalStopsTheClockAndPaysTheBonusBeforeTheNextCard) {
    spawn_with({{5, 65}}); // the goal beside the player
    play();
    kit_wait_ms(20400); // the clock reads 100 on the next frame
    KitCalls calls = play();
    for (int i = 0; i < 100 && !player.stage_clear; ++i)
        calls = play({KEY_RIGHT});
    ASSERT_TRUE(player.stage_clear);
    EXPECT_EQ(clock_shown(calls), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(player.frozen_time, 100);
    const int score = player.score;
    const int frames = play_until_interlude(1000);
    // Poses until frame 244 (the goal's own frame was 0), 100 frames of
    // bonus, then 20 frames' delay and 18 of fade.
    EXPECT_EQ(frames, 244 + 100 + 20 + 18);
    EXPECT_EQ(player.score, score + 100 * 50);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(player.lives, 3);
}

TEST_F(PlayFrame, KGivesUpAndTheClockStandsStillUntilTheLifeIsGone) {
    spawn_with({});
    play();
    play({KEY_K});
    EXPECT_TRUE(player.give_up);
    for (int i = 0; i < 49; ++i)
        play();
    EXPECT_TRUE(player.life_lost);
    EXPECT_TRUE(player.clock_stopped);
    EXPECT_EQ(player.hp, 0);
    const int elapsed = player.elapsed_ms;
    EXPECT_EQ(play_until_interlude(400), 180 + 18);
    EXPECT_EQ(player.elapsed_ms, elapsed);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(stage, 1);
}

TEST_F(PlayFrame, RunningOutOfTimeCostsALife) {
    spawn_with({});
    play();
    kit_wait_ms(120000);
    EXPECT_EQ(clock_shown(play()), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(player.life_lost);
    const KitCalls calls = play();
    EXPECT_TRUE(player.life_lost);
    EXPECT_EQ(plays_named(calls, "timeup"), 1);
    play_until_interlude(400);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(PlayFrame, AnEnemysTouchOnTheLastPointEndsTheLife) {
    spawn_with({{6, 129 + 9}}); // a spike the player walks into
    player.hp = 1;
    int frames = 0;
    while (player.hurt_timer == 0 && frames < 100) {
        play({KEY_RIGHT});
        ++frames;
    }
    EXPECT_EQ(player.hp, 0);
    for (int i = 0; i < 30; ++i)
        play();
    EXPECT_TRUE(player.life_lost);
    play_until_interlude(400);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.weapon, 0);
}

TEST_F(PlayFrame, AFallOutOfTheMapEndsTheLifeTheSameFrame) {
    fill_cells(GROUND_ROW, HEIGHT - 1, 4, 4, TILE_EMPTY); // a hole under the start
    spawn_with({});
    int frames = 0;
    while (player.hp > 0 && frames < 100) {
        play();
        ++frames;
    }
    EXPECT_EQ(player.hp, 0);
    EXPECT_TRUE(player.life_lost);
    play_until_interlude(400);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(PlayFrame, StatusBarShowsHealthAfterADamagingTouch) {
    spawn_with({{6, 129 + 9}});
    KitCalls calls;
    while (player.hurt_timer == 0 && player.pos_x < 400)
        calls = play({KEY_RIGHT});
    const KitCalls boxes = calls_of(calls, "box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].num("x2"), 106 + 57);
}

} // namespace
