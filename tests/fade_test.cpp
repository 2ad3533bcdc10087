// The screen fade: brightness per step, delays, and a change of direction.
#include <gtest/gtest.h>

#include <vector>

#include "kit/kit_harness.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

int brightness_now() {
    int rgb[3];
    kit_brightness(rgb);
    EXPECT_EQ(rgb[0], rgb[1]);
    EXPECT_EQ(rgb[1], rgb[2]);
    return rgb[0];
}

std::vector<int> run_fade(int frames) {
    std::vector<int> seen;
    for (int i = 0; i < frames; ++i) {
        update_fade();
        seen.push_back(brightness_now());
    }
    return seen;
}

} // namespace

TEST(Fade, OpeningFadeInRisesBy15AndStaysAtFull) {
    start_headless_game();
    EXPECT_EQ(brightness_now(), 0); // the first picture is black
    const std::vector<int> seen = run_fade(20);
    for (int step = 1; step <= 16; ++step)
        EXPECT_EQ(seen[step - 1], 15 * step);
    EXPECT_EQ(seen[16], 255);
    EXPECT_EQ(seen[17], 255); // 270 asked, clamped
    EXPECT_EQ(fade_state, FADE_IDLE);
    EXPECT_EQ(fade_step, 0);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(seen[19], 255); // idle leaves the brightness alone
}

TEST(Fade, DelayedFadeOutDarkensThenReportsDone) {
    start_headless_game();
    run_fade(18);
    fade_state = FADE_OUT;
    fade_delay = 20;
    const std::vector<int> seen = run_fade(38);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(seen[i], 255) << "delay frame " << i;
    for (int step = 1; step <= 16; ++step)
        EXPECT_EQ(seen[19 + step], 15 * (17 - step));
    EXPECT_EQ(seen[36], 0);
    EXPECT_EQ(seen[37], 0); // -15 asked, clamped
    EXPECT_TRUE(fade_done); // on the 38th call after the request
    EXPECT_EQ(fade_state, FADE_IDLE);
    run_fade(5);
    EXPECT_EQ(brightness_now(), 0); // stays black until a fade-in is asked for
}

TEST(Fade, DirectionChangeMidFadeContinuesFromTheCurrentStep) {
    start_headless_game();
    run_fade(18);
    fade_state = FADE_OUT;
    run_fade(5); // step 5: 15 * 12
    EXPECT_EQ(brightness_now(), 180);
    fade_state = FADE_IN;
    const std::vector<int> seen = run_fade(13);
    EXPECT_EQ(seen[0], 90); // step 6 of a fade-in
    EXPECT_EQ(seen[12], 255);
    EXPECT_EQ(fade_state, FADE_IDLE);
    EXPECT_FALSE(fade_done);
}

TEST(Fade, FadeInWaitsForALeftoverDelay) {
    start_headless_game();
    run_fade(18);
    fade_state = FADE_OUT;
    run_fade(18);
    ASSERT_TRUE(fade_done);
    fade_done = false;
    fade_state = FADE_IN;
    fade_delay = 3;
    const std::vector<int> seen = run_fade(4);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(seen[3], 15);
}
