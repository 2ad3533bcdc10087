// Hold counters and the frame loop's order around them.
#include <gtest/gtest.h>

#include <cstring>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

void feed_keys(std::initializer_list<int> codes) {
    static uint8_t keys[256];
    std::memset(keys, 0, sizeof keys);
    for (int c : codes)
        keys[c] = 1;
    kit_feed_keys(keys);
}

} // namespace

TEST(Keyboard, CountsConsecutiveFramesAndRestartsAfterARelease) {
    start_headless_game();
    const struct {
        std::initializer_list<int> down;
        int z, x;
    } frames[] = {
        {{KEY_Z}, 1, 0}, {{KEY_Z, KEY_X}, 2, 1}, {{KEY_Z, KEY_X}, 3, 2},
        {{KEY_X}, 0, 3}, {{KEY_Z, KEY_X}, 1, 4}, {{}, 0, 0},
    };
    for (const auto& f : frames) {
        feed_keys(f.down);
        EXPECT_EQ(read_keyboard(key_hold), 0);
        EXPECT_EQ(key_hold[KEY_Z], f.z);
        EXPECT_EQ(key_hold[KEY_X], f.x);
    }
    kit_feed_keys(nullptr);
}

TEST(FrameLoop, EscapeEndsTheLoopBeforeTheFadeOrSceneRuns) {
    start_headless_game();
    feed_keys({KEY_ESCAPE});
    const int8_t step_before = fade_step;
    EXPECT_FALSE(run_frame_scene());
    EXPECT_EQ(fade_step, step_before); // update_fade did not run
    EXPECT_EQ(take_kit_calls(), "[]"); // no scene drew anything
    kit_feed_keys(nullptr);
}

TEST(FrameLoop, PacingSleepsOutTheRestOf16ms) {
    start_headless_game();
    kit_wait_ms(1000);
    // The first frame: last_frame_ms is 0 and the clock is past 16, so no sleep.
    EXPECT_TRUE(pace_and_pump());
    EXPECT_EQ(kit_now_ms(), 1000);
    EXPECT_EQ(last_frame_ms, 1000);
    kit_wait_ms(5); // a frame that took 5 ms
    EXPECT_TRUE(pace_and_pump());
    EXPECT_EQ(kit_now_ms(), 1016);
    kit_wait_ms(20); // a slow frame is not caught up
    EXPECT_TRUE(pace_and_pump());
    EXPECT_EQ(kit_now_ms(), 1036);
}

TEST(Assets, FormatIntNeverWritesPastThreeBytes) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{7, "7"}, {20, "20"}, {123, "12"}, {-5, "-5"}, {-2147483647 - 1, "-2"}};
    for (const auto& c : cases) {
        char buffer[4] = {'X', 'X', 'X', 'Z'};
        format_int(buffer, "%d", c.value);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[3], 'Z') << "wrote past the buffer for " << c.value;
    }
}
