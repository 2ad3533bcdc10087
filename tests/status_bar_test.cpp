// The status bar's panels, digits, health bar and weapon icon, and the stage clock.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit_test_support.h"
#include "play_support.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

// File names are searched for these as substrings. The leading slash ties the match to a whole
// name, so a picture whose name merely ends the same way is not taken for a digit sheet.
constexpr const char* CLOCK_DIGITS = "/number.png";
constexpr const char* SMALL_DIGITS = "/number2.png";

class StatusBar : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        load_play_assets();
    }
    // Draws one bar and returns its calls. The tests that expect exactly one box or icon per pass
    // depend on the recording being emptied by each take.
    static KitCalls bar() {
        draw_status_bar();
        return take_calls();
    }
    // The lives and the score use the same digit picture, so only the drawing order tells them
    // apart. The calls must hold at least the two digits of the lives.
    static std::vector<int> score_digits(const KitCalls& calls) {
        const std::vector<int> all = tiles_drawn(calls, SMALL_DIGITS);
        return std::vector<int>(all.begin() + 2, all.end()); // after the lives
    }
    static std::vector<int> clock_digits(const KitCalls& calls) {
        return tiles_drawn(calls, CLOCK_DIGITS);
    }
};

// The list is compared by index, so a changed drawing order fails as much as a changed place.
// Lives of 3 give the digits 0 and 3, the score 1234 gives 001234 in steps of 16 pixels, and the
// full clock gives 120 in steps of 32.
TEST_F(StatusBar, PanelsAndDigitsInDrawingOrderAtTheirPlaces) {
    player.lives = 3;
    player.score = 1234;
    const KitCalls calls = bar();
    const KitCalls images = calls_of(calls, "image");
    const struct {
        const char* file;
        int tile, x, y;
    } want[] = {
        {"statusbar.png", 0, 10, 10},  {SMALL_DIGITS, 0, 54, 29},    {SMALL_DIGITS, 3, 70, 29},
        {"statusbar.png", 1, 100, 10}, {"mapchip.png", 79, 196, 26}, {"statusbar.png", 2, 244, 10},
        {SMALL_DIGITS, 0, 260, 29},    {SMALL_DIGITS, 0, 276, 29},   {SMALL_DIGITS, 1, 292, 29},
        {SMALL_DIGITS, 2, 308, 29},    {SMALL_DIGITS, 3, 324, 29},   {SMALL_DIGITS, 4, 340, 29},
        {"statusbar.png", 3, 394, 10}, {CLOCK_DIGITS, 1, 532, 10},   {CLOCK_DIGITS, 2, 564, 10},
        {CLOCK_DIGITS, 0, 596, 10},
    };
    // A fatal check, because the loop below indexes `want` by the number of images drawn.
    ASSERT_EQ(images.size(), std::size(want));
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(images[i].get("file").find(want[i].file), std::string::npos);
        EXPECT_EQ(images[i].num("tile"), want[i].tile);
        EXPECT_EQ(images[i].num("x"), want[i].x);
        EXPECT_EQ(images[i].num("y"), want[i].y);
    }
}

// Shorter scores are padded with zeros on the left. From 1000000 on a seventh digit would be
// needed, and the bar shows 999999 instead of dropping the leading digit.
TEST_F(StatusBar, ScoreShowsSixDigitsAndStopsAtAllNines) {
    const struct {
        int score;
        std::vector<int> digits;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},       {1234, {0, 0, 1, 2, 3, 4}},    {999999, {9, 9, 9, 9, 9, 9}},
        {1000000, {9, 9, 9, 9, 9, 9}}, {2345678, {9, 9, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        player.score = c.score;
        EXPECT_EQ(score_digits(bar()), c.digits) << c.score;
    }
}

// The width is rounded down: 2 of 3 health gives 172 / 3 = 57 and 1 gives 86 / 3 = 28. At 0 health
// the box is still drawn, with its right edge on its left edge at 106.
TEST_F(StatusBar, HealthBarWidthIsHealthShareOf86) {
    const struct { int hp, width; } cases[] = {{3, 86}, {2, 57}, {1, 28}, {0, 0}};
    for (const auto& c : cases) {
        player.hp = c.hp;
        const KitCalls boxes = calls_of(bar(), "box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].num("x1"), 106);
        EXPECT_EQ(boxes[0].num("y1"), 31);
        EXPECT_EQ(boxes[0].num("x2"), 106 + c.width) << c.hp;
        EXPECT_EQ(boxes[0].num("y2"), 54);
        EXPECT_EQ(boxes[0].get("colour"), "[255,0,0]");
        EXPECT_EQ(boxes[0].get("filled"), "true");
    }
}

// The tile is 79 plus the weapon, up to 191. Weapon 113 would give 192 and weapon -80 would give
// -1, both outside the range, so they fall back to tile 79.
TEST_F(StatusBar, WeaponIconFollowsTheWeaponWithinTheTileImages) {
    const struct {
        int weapon, tile;
    } cases[] = {{0, 79}, {1, 80}, {2, 81}, {16, 95}, {112, 191}, {113, 79}, {-80, 79}};
    for (const auto& c : cases) {
        player.weapon = c.weapon;
        const std::vector<Draw> icon = draws_from(bar(), "mapchip.png");
        ASSERT_EQ(icon.size(), 1u);
        EXPECT_EQ(icon[0].tile, c.tile) << c.weapon;
    }
}

// Elapsed time is cut to whole seconds before it is taken from the limit. After 44999 ms that is
// 120 - 44 = 76, and one more millisecond makes it 120 - 45 = 75.
TEST_F(StatusBar, ClockStartsFullOnTheFirstFrameAndCountsTheKitsMilliseconds) {
    kit_wait_ms(5000); // time before the stage does not count
    const int32_t start = kit_now_ms();
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(player.clock_started);
    EXPECT_EQ(player.clock_start_ms, start);
    kit_wait_ms(44999);
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 7, 6}));
    kit_sleep_us(1000);
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 7, 5}));
    EXPECT_EQ(player.elapsed_ms, 45000);
}

// The draw that reaches zero only shows it, and the miss begins on the next draw. The action_frame
// of 17 is there to show that the miss sets it back to 0, and the later draw shows that the sound
// is not repeated.
TEST_F(StatusBar, RunningOutShowsZeroThenStartsTheMissOnce) {
    bar();
    kit_wait_ms(120000);
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(player.life_lost);
    player.action_frame = 17;
    KitCalls calls = bar();
    EXPECT_TRUE(player.life_lost);
    EXPECT_EQ(player.action_frame, 0);
    EXPECT_EQ(plays_named(calls, "timeup"), 1);
    kit_wait_ms(3000);
    calls = bar();
    EXPECT_EQ(plays_named(calls, "timeup"), 0);
    EXPECT_EQ(player.elapsed_ms, 120000); // no longer updated
    EXPECT_EQ(clock_digits(calls), (std::vector<int>{0, 0, 0}));
}

// Only clock_stopped halts the clock, not life_lost by itself. Four seconds pass in all, but the
// last two come after the stop, so the bar shows 120 - 2 = 118.
TEST_F(StatusBar, ALostLifeLeavesTheClockRunningAndAStoppedClockStandsStill) {
    bar();
    player.life_lost = true; // a fall: the clock goes on
    kit_wait_ms(2000);
    bar();
    EXPECT_EQ(player.elapsed_ms, 2000);
    player.clock_stopped = true;
    kit_wait_ms(2000);
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{1, 1, 8}));
    EXPECT_EQ(player.elapsed_ms, 2000);
}

// The first draw after the clear stores the remaining seconds, 120 - 30 = 90. Later draws show the
// stored value and do not work it out again from the elapsed time, which is why 42 appears as set.
TEST_F(StatusBar, AfterTheGoalTheClockShowsTheFrozenSeconds) {
    bar();
    kit_wait_ms(30500);
    bar();
    player.stage_clear = true;
    player.clock_stopped = true;
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 9, 0}));
    EXPECT_EQ(player.frozen_time, 90);
    player.frozen_time = 42; // the time bonus counts it down
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 4, 2}));
}

// 121500 ms cut to seconds is 121, so remaining_seconds gives -1. The digits and the frozen value
// are held at 0, while the function itself still returns the negative number.
TEST_F(StatusBar, ANegativeRemainingTimeShowsZeroAndFreezesAsZero) {
    bar();
    kit_wait_ms(121500); // one long frame across the limit
    const KitCalls calls = bar();
    EXPECT_EQ(remaining_seconds(), -1);
    EXPECT_EQ(clock_digits(calls), (std::vector<int>{0, 0, 0}));
    player.stage_clear = true;
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player.frozen_time, 0);
}

TEST_F(StatusBar, MiniGameClockStartsAtSixty) {
    player.time_limit = 60;
    EXPECT_EQ(clock_digits(bar()), (std::vector<int>{0, 6, 0}));
}

} // namespace

namespace {

// Every digit and the weapon icon is drawn on the bar's own pictures: with
// the largest counts, the smallest clock and each weapon, no pixel of the
// stage behind shows through where the game puts them.
TEST(StatusBarPictures, DigitsAndIconsSitOnTheBarAtEveryCount) {
    start_headless_game(true);
    load_play_assets();
    // At full brightness the fill keeps its exact colour. A dimmed fill would never equal the
    // value searched for, and the test would pass without checking anything.
    kit_set_brightness(255, 255, 255);
    const KitColour stage = kit_colour(255, 0, 255);
    // The right and lower edges are exclusive. The widths follow from the digits: two lives digits
    // of 16 pixels reach from 54 to 86, six score digits from 260 to 356, three clock digits of 32
    // from 532 to 628.
    const struct {
        int x0, y0, x1, y1;
    } shown[] = {{54, 29, 86, 53}, {260, 29, 356, 53}, {532, 16, 628, 68}, {196, 26, 228, 58}};
    for (int weapon = 0; weapon <= 16; ++weapon)
        for (int time_limit : {0, 999}) {
            SCOPED_TRACE("weapon " + std::to_string(weapon) + ", clock " +
                         std::to_string(time_limit));
            player.lives = 9, player.score = 999999, player.weapon = weapon;
            // Started and stopped together, the clock keeps its elapsed time of 0 and shows the
            // time limit itself, 0 or 999.
            player.clock_started = player.clock_stopped = true;
            player.time_limit = time_limit, player.elapsed_ms = 0;
            // The fill covers the bar of the previous pass, which would otherwise hide gaps in
            // this one.
            kit_draw_box(0, 0, 640, 480, stage, 1);
            draw_status_bar();
            int through = 0;
            for (const auto& r : shown)
                for (int y = r.y0; y < r.y1; ++y)
                    for (int x = r.x0; x < r.x1; ++x)
                        through += screen_rgb(x, y) == 0xFF00FFu;
            EXPECT_EQ(through, 0);
        }
}

} // namespace
