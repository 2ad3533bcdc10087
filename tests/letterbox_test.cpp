// Where the picture goes in windows of every shape, and the size the window
// opens at on common desktops.
#include <gtest/gtest.h>

#include "kit/sdl/kit_letterbox.h"

namespace {

struct LetterboxCase {
    int out_w, out_h;
    KitScale mode;
    KitViewport expected;
};

const LetterboxCase LETTERBOX_CASES[] = {
    {640, 480, KitScale::sharp, {0, 0, 640, 480, 1}},
    {1280, 960, KitScale::integer, {0, 0, 1280, 960, 2}},
    // Wider than 4:3: bars left and right; the whole factor is the smaller one.
    {1920, 1080, KitScale::sharp, {240, 0, 1440, 1080, 2}},
    {1920, 1080, KitScale::fit, {240, 0, 1440, 1080, 2}},
    {1920, 1080, KitScale::integer, {320, 60, 1280, 960, 2}},
    {1000, 700, KitScale::sharp, {33, 0, 933, 700, 1}},
    {1000, 700, KitScale::integer, {180, 110, 640, 480, 1}},
    {2560, 1440, KitScale::integer, {320, 0, 1920, 1440, 3}},
    {3840, 2160, KitScale::integer, {640, 120, 2560, 1920, 4}},
    // Taller than 4:3: bars above and below.
    {800, 1200, KitScale::sharp, {0, 300, 800, 600, 1}},
    {1300, 2000, KitScale::integer, {10, 520, 1280, 960, 2}},
    // Smaller than the picture (a small fullscreen): even integer shrinks to fit.
    {600, 400, KitScale::integer, {33, 0, 533, 400, 1}},
    {0, 0, KitScale::sharp, {0, 0, 1, 0, 1}},
};

TEST(LetterboxTest, PictureRectangleAndWholeFactorForEveryWindowShape) {
    for (const LetterboxCase& c : LETTERBOX_CASES) {
        const KitViewport v = kit_letterbox(c.out_w, c.out_h, c.mode);
        SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h) + " " +
                     kit_scale_name(c.mode));
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.w, c.expected.w);
        EXPECT_EQ(v.h, c.expected.h);
        EXPECT_EQ(v.factor, c.expected.factor);
    }
}

TEST(LetterboxTest, WindowOpensAtTheLargestWholeMultipleWithinNinetyPercent) {
    struct SizeCase {
        int usable_w, usable_h, w, h;
    };
    const SizeCase cases[] = {
        {1920, 1080, 1280, 960},
        {1366, 768, 640, 480},
        {1920, 1040, 640, 480}, // a 40-pixel panel leaves 936 rows: too few for two
        {2560, 1440, 1280, 960},
        {3840, 2160, 2560, 1920},
        {1440, 1080, 1280, 960},
        {1400, 1067, 640, 480}, // 90% is 1260 x 960: one pixel too narrow for two
        {600, 400, 640, 480},   // never below the picture itself
    };
    for (const SizeCase& c : cases) {
        int w = 0, h = 0;
        kit_initial_window_size(c.usable_w, c.usable_h, &w, &h);
        EXPECT_EQ(w, c.w) << c.usable_w << "x" << c.usable_h;
        EXPECT_EQ(h, c.h) << c.usable_w << "x" << c.usable_h;
    }
}

TEST(LetterboxTest, VsyncPacesOnlyDisplaysNearSixtyHertz) {
    const struct {
        int hz;
        bool suits;
    } cases[] = {{0, false}, {30, false}, {50, false}, {58, false},  {59, true},  {60, true},
                 {61, true}, {62, false}, {75, false}, {120, false}, {144, false}};
    for (const auto& c : cases)
        EXPECT_EQ(kit_vsync_suits(c.hz), c.suits) << c.hz << " Hz";
}

TEST(LetterboxTest, ScaleModesByName) {
    for (KitScale mode : {KitScale::sharp, KitScale::integer, KitScale::fit}) {
        KitScale read = KitScale::fit;
        ASSERT_TRUE(kit_scale_from_name(kit_scale_name(mode), &read));
        EXPECT_EQ(read, mode);
    }
    KitScale untouched = KitScale::integer;
    for (const char* bad : {"", "Sharp", "nearest", "integer "})
        EXPECT_FALSE(kit_scale_from_name(bad, &untouched)) << bad;
    EXPECT_FALSE(kit_scale_from_name(nullptr, &untouched));
    EXPECT_EQ(untouched, KitScale::integer);
}

} // namespace
