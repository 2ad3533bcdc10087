// The player's normal state, the stage-clear sequence with its time bonus,
// give-up, miss, and the hand-over to the interlude.
#include <gtest/gtest.h>

#include <map>

#include "play_support.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"

namespace {

// Puts the player in the play scene with no fade running. The tests set flags and counters
// directly, often jumping action_frame ahead, and then step the game with frame().
class PlayerSequences : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        load_play_assets();
        scene = SCENE_PLAY;
        fade_state = FADE_IDLE;
        player.pos_x = 100; // drawn where it stands: the view is at the map's corner
        player.pos_y = 150;
    }
    // One update_player; its calls.
    static KitCalls frame() {
        // Only the player is updated, so fades and scene changes are seen as requests in the
        // globals; nothing here carries them on.
        update_player();
        return take_calls();
    }
};

// Run labels give run_frames modulo 20, so 20 is run 0 and 34 is run 14. The airborne rows hold an
// arrow with run_frames at 3 and still expect the jump tiles, and idle 0 has run_frames left over
// but no key: being airborne comes before running, and running needs a held arrow.
TEST_F(PlayerSequences, NormalSpriteByMotionAndIdleCycle) {
    const struct {
        const char* what;
        double vel_y;
        bool airborne;
        int key; // arrow held, 0 for none
        int run_frames;
        int f;
        int tile;
    } cases[] = {
        {"rising", -0.5, true, KEY_RIGHT, 3, 0, 11},
        {"falling", 2, true, KEY_RIGHT, 3, 0, 3},
        {"run 0", 0, false, KEY_RIGHT, 20, 0, 0},
        {"run 5", 0, false, KEY_LEFT, 5, 0, 1},
        {"run 14", 0, false, KEY_RIGHT, 34, 0, 2},
        {"run 19", 0, false, KEY_RIGHT, 19, 0, 1},
        {"idle 0", 0, false, 0, 7, 0, 9},
        {"idle 10", 0, false, 0, 0, 10, 8},
        {"idle 29", 0, false, 0, 0, 29, 9},
        {"idle 30", 0, false, 0, 0, 30, 10},
        {"idle 45", 0, false, 0, 0, 45, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.vel_y = c.vel_y;
        player.airborne = c.airborne;
        // Both arrows are cleared first, or the key of the previous row would still count as held.
        key_hold[KEY_LEFT] = key_hold[KEY_RIGHT] = 0;
        if (c.key) key_hold[c.key] = 4;
        player.run_frames = c.run_frames;
        player.action_frame = c.f;
        const std::vector<Draw> draws = draws_from(frame(), PLAYER_FILE);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].tile, c.tile);
        EXPECT_EQ(draws[0].x, 100);
        EXPECT_EQ(draws[0].y, 150);
        // The idle counter goes back to 0 on reaching 40 rather than wrapping by remainder: 45
        // becomes 0, not 6.
        EXPECT_EQ(player.action_frame, c.f + 1 >= 40 ? 0 : c.f + 1);
    }
}

TEST_F(PlayerSequences, FacingLeftDrawsMirrored) {
    player.facing_right = 0;
    const std::vector<Draw> draws = draws_from(frame(), PLAYER_FILE);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].mirrored);
    EXPECT_EQ(draws[0].x, 100);
}

TEST_F(PlayerSequences, DamageBlinkAndTheStarsBlinkOverIt) {
    player.hurt_timer = 8;
    for (int hurt = 8; hurt > 0; --hurt) {
        // The timer's value before the update decides: 8, 5, 4 and 1 draw the sprite, 7, 6, 3 and
        // 2 hide it.
        EXPECT_EQ(draws_from(frame(), PLAYER_FILE).size(), hurt % 4 < 2 ? 1u : 0u) << hurt;
        EXPECT_EQ(player.hurt_timer, hurt - 1);
    }
    player.hurt_timer = 2; // shown by itself, hidden by the star's rhythm
    player.star_timer = 3;
    EXPECT_TRUE(draws_from(frame(), PLAYER_FILE).empty());
    player.star_timer = 5;
    // 3 alone would hide the sprite (3 mod 4 is 3), so the draw expected here shows that the
    // star's timer decides while it runs.
    player.hurt_timer = 3;
    EXPECT_EQ(draws_from(frame(), PLAYER_FILE).size(), 1u);
}

// From 60, thirty updates bring the timer down to 30 and the 31st ends the life; from 10 the first
// update does.
TEST_F(PlayerSequences, EmptyHealthEndsTheLifeOnce30GraceFramesAreLeft) {
    const struct {
        int hurt_timer;
        int updates; // until life_lost
    } cases[] = {{60, 31}, {10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hurt_timer);
        player.life_lost = false;
        player.hp = 0;
        player.hurt_timer = c.hurt_timer;
        int updates = 0;
        // The cap turns a life that never ends into a failed expectation instead of a hang.
        while (!player.life_lost && updates < 100) {
            frame();
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
        // The miss sequence counts on the same action_frame, so it has to begin at 0.
        EXPECT_EQ(player.action_frame, 0);
    }
}

TEST_F(PlayerSequences, StageClearScheduleOfPosesAndSounds) {
    player.stage_clear = true;
    player.action_frame = 0;
    player.frozen_time = 5;
    // Only the listed frames have their pose checked. They mostly sit on either side of a change,
    // such as 59 and 60 or 219 and 220.
    const std::map<int, int> poses = {{0, 7},    {59, 7},   {60, 0},   {65, 1},  {66, 2},  {83, 5},
                                      {98, 6},   {103, 9},  {126, 16}, {127, 9}, {149, 0}, {150, 6},
                                      {156, 17}, {219, 17}, {220, 7},  {244, 7}, {245, 7}};
    const std::map<int, const char*> sounds = {
        {66, "kazekiri"}, {83, "kazekiri"}, {103, "jump2"}, {156, "kime"}};
    for (int f = 0; f <= 245; ++f) {
        // Read before the update, so the jump at frame 103 is checked as a change of -10 from
        // whatever speed was there.
        const double vel_y = player.vel_y;
        const KitCalls calls = frame();
        const std::vector<Draw> pose = draws_from(calls, PLAYER3_FILE);
        ASSERT_EQ(pose.size(), 1u) << f;
        EXPECT_EQ(pose[0].x, 100 - 16);
        EXPECT_EQ(pose[0].y, 150 - 16);
        EXPECT_FALSE(pose[0].mirrored);
        if (poses.count(f)) {
            EXPECT_EQ(pose[0].tile, poses.at(f)) << f;
        }
        for (const char* sound : {"kazekiri", "jump2", "kime"}) {
            // The std::string makes this compare text; two const char pointers would compare
            // addresses.
            const bool due = sounds.count(f) && std::string(sounds.at(f)) == sound;
            EXPECT_EQ(plays_named(calls, sound), due ? 1 : 0) << f << sound;
        }
        EXPECT_EQ(calls_of(calls, "stop").size(), f == 60 ? 8u : 0u) << f;
        EXPECT_EQ(player.vel_y, f == 103 ? vel_y - 10 : vel_y) << f;
        EXPECT_EQ(player.action_frame, f + 1);
    }
}

// Each update turns one second into 50 points: 3 seconds take 1000 to 1150 in three frames. The
// coin sounds when the frame modulo 5 is 0 or 1, so 245 and 246 sound and 247 is silent. The
// fourth row checks that nothing more is paid once the time is used up.
TEST_F(PlayerSequences, TimeBonusPaysFiftyASecondThenRequestsTheFade) {
    player.stage_clear = true;
    player.action_frame = 245;
    player.frozen_time = 3;
    player.score = 1000;
    const struct {
        int coin;
        int frozen, score;
        bool fading;
    } frames[] = {
        {1, 2, 1050, false}, // 245
        {1, 1, 1100, false}, // 246: f mod 5 is 1
        {0, 0, 1150, true},  // 247
        {0, 0, 1150, true},  // 248
    };
    for (const auto& want : frames) {
        const KitCalls calls = frame();
        EXPECT_EQ(plays_named(calls, "coinget"), want.coin);
        EXPECT_EQ(player.frozen_time, want.frozen);
        EXPECT_EQ(player.score, want.score);
        EXPECT_EQ(fade_state == FADE_OUT, want.fading);
    }
    EXPECT_EQ(fade_delay, 20);
}

// Negative time must neither take points away nor keep the count from ending: -7 leaves the score
// at 0 and is itself set to 0.
TEST_F(PlayerSequences, NoTimeLeftOrLessSkipsTheBonusAndStillEndsTheStage) {
    for (int frozen : {0, -1, -7}) {
        SCOPED_TRACE(frozen);
        fade_state = FADE_IDLE;
        player.stage_clear = true;
        player.action_frame = 245;
        player.frozen_time = frozen;
        player.score = 0;
        const KitCalls calls = frame();
        EXPECT_EQ(plays_named(calls, "coinget"), 0);
        EXPECT_EQ(player.score, 0);
        EXPECT_EQ(player.frozen_time, 0);
        EXPECT_EQ(fade_state, FADE_OUT);
        EXPECT_EQ(fade_delay, 20);
    }
}

TEST_F(PlayerSequences, FinishedFadeAfterAClearGoesToTheNextStagesCard) {
    stage = 2;
    player.stage_clear = true;
    player.life_lost = true; // the clock ran out before the goal: still a clear
    player.action_frame = 300;
    player.frozen_time = 0;
    player.hp = 1;
    player.lives = 2;
    interlude_frame = 77;
    // Setting the flag by hand stands for a fade that has run to its end, so a single update does
    // the whole hand-over.
    fade_done = true;
    const KitCalls calls = frame();
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(scene, SCENE_INTERLUDE);
    EXPECT_EQ(interlude_frame, 0);
    // Health is refilled from 1 to 3 while lives stay at 2, which tells a clear apart from a miss.
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(player.lives, 2);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(fade_state, FADE_IN);
    ASSERT_EQ(calls_of(calls, "wait").size(), 1u);
    EXPECT_EQ(calls_of(calls, "wait")[0].num("ms"), 1000);
}

// The kick's poses come first, then the collapse. From frame 12 the sprite blinks in fours, with
// 12 and 13 shown and 14 and 15 hidden, and health drops to 0. After frame 49 the give-up flag is
// swapped for life_lost with the counter back at 0, so the miss sequence starts from its
// beginning.
TEST_F(PlayerSequences, GiveUpKicksCollapsesAndTurnsIntoAMiss) {
    player.give_up = true;
    player.action_frame = 0;
    player.facing_right = 0;
    const std::map<int, int> poses = {{0, 4}, {3, 5}, {9, 13}, {11, 14}};
    int pose = -1;
    for (int f = 0; f < 50; ++f) {
        // The map holds the first frame of each pose, and pose keeps its value until the next
        // entry.
        if (poses.count(f)) pose = poses.at(f);
        const KitCalls calls = frame();
        const std::vector<Draw> sprite = draws_from(calls, PLAYER2_FILE);
        const bool shown = f <= 11 || f % 4 < 2;
        ASSERT_EQ(sprite.size(), shown ? 1u : 0u) << f;
        if (shown) {
            EXPECT_EQ(sprite[0].tile, pose) << f;
            EXPECT_EQ(sprite[0].x, 100); // no mirror offset
            EXPECT_TRUE(sprite[0].mirrored);
        }
        EXPECT_EQ(plays_named(calls, "kick"), f == 3 ? 1 : 0) << f;
        EXPECT_EQ(plays_named(calls, "zugyan"), f == 12 ? 1 : 0) << f;
        EXPECT_EQ(player.hp, f >= 12 ? 0 : 3) << f;
    }
    EXPECT_FALSE(player.give_up);
    EXPECT_TRUE(player.life_lost);
    EXPECT_TRUE(player.clock_stopped);
    EXPECT_EQ(player.action_frame, 0);
}

TEST_F(PlayerSequences, MissStopsTheMusicPlaysTheJingleAndFadesOut) {
    player.life_lost = true;
    player.action_frame = 0;
    // g is the counter's value after the update, so it starts at 1 where the other loops start at
    // 0.
    for (int g = 1; g <= 185; ++g) {
        const KitCalls calls = frame();
        EXPECT_EQ(tiles_drawn(calls, PLAYER2_FILE), std::vector<int>{8}) << g;
        EXPECT_EQ(calls_of(calls, "stop").size(), g == 10 ? 8u : 0u) << g;
        EXPECT_EQ(plays_named(calls, "surprise04"), g == 140 ? 1 : 0) << g;
        EXPECT_EQ(fade_state == FADE_OUT, g >= 180) << g;
        EXPECT_EQ(player.action_frame, g);
    }
}

TEST_F(PlayerSequences, FinishedFadeAfterAMissCostsALifeAndTheWeapon) {
    player.life_lost = true;
    player.action_frame = 200;
    // Unlike a clear, a miss takes one life, resets the weapon from 2 to 0 and leaves the stage at
    // 1.
    player.lives = 3;
    player.weapon = 2;
    interlude_frame = 50;
    fade_done = true;
    const KitCalls calls = frame();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.weapon, 0);
    EXPECT_EQ(scene, SCENE_INTERLUDE);
    EXPECT_EQ(interlude_frame, 0);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(fade_state, FADE_IN);
    EXPECT_EQ(calls_of(calls, "wait").size(), 1u);
}

// Each row clears one more flag and leaves the lower ones set, so the sprite shows which flag
// wins: clear, then give-up, then miss, then attack, and the normal state when none is set.
TEST_F(PlayerSequences, FlagsDecideTheSequenceInOrder) {
    const struct {
        bool clear, give_up, lost, attacking;
        const char* file;
        int tile;
    } cases[] = {
        {true, true, true, true, PLAYER3_FILE, 7},
        {false, true, true, true, PLAYER2_FILE, 4},
        {false, false, true, true, PLAYER2_FILE, 8},
        {false, false, false, true, PLAYER2_FILE, 4}, // kick, frame 0
        {false, false, false, false, PLAYER_FILE, 9},
    };
    for (const auto& c : cases) {
        player.stage_clear = c.clear;
        player.give_up = c.give_up;
        player.life_lost = c.lost;
        player.attacking = c.attacking;
        // All the sequences share this counter and the previous row advanced it; the tiles
        // expected are those of frame 0.
        player.action_frame = 0;
        const KitCalls calls = frame();
        EXPECT_EQ(tiles_drawn(calls, c.file), std::vector<int>{c.tile}) << c.file;
    }
}

} // namespace
