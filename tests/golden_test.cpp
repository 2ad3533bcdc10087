// Golden screens: every picture named in tests/golden/shots.txt is taken
// again and must equal its kept PNG pixel for pixel. A mismatch names the
// actual and difference pictures it left in the build's golden-diff/; rewrite
// the goldens on purpose with nupurika_golden --update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"
#include "golden_support.h"
#include "rgb_png.h"

namespace fs = std::filesystem;

namespace {

const std::string GOLDEN_DIR = std::string(NUPURIKA_SOURCE_DIR) + "/tests/golden";

GoldenPlaces build_places() {
    return golden_places(GOLDEN_DIR, std::string(NUPURIKA_BUILD_DIR) + "/golden-diff");
}

std::vector<GoldenRun> golden_runs() {
    return golden_runs_in(GOLDEN_DIR);
}

} // namespace

class GoldenScreens : public testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenScreens, EqualTheirGoldensPixelForPixel) {
    const std::string failures = check_run(build_places(), GetParam());
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenScreens, testing::ValuesIn(golden_runs()), run_test_name);

TEST(GoldenList, EveryGoldenIsNamedByAShot) {
    EXPECT_TRUE(stray_goldens(build_places(), golden_runs()).empty())
        << joined(stray_goldens(build_places(), golden_runs()));
}

TEST(GoldenList, MalformedLinesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"shot title 40\n", ":1: a shot needs a run line"},
        {"run a\nshot title\n", ":2: expected 'shot NAME FRAME'"},
        {"run a\nshot title 0\n", ":2: expected 'shot NAME FRAME'"},
        {"run a\nshot Title 4\n", ":2: expected 'shot NAME FRAME'"},
        {"run a\nshot t 4\nrun b\nshot t 5\n", ":4: the name 't' is taken"},
        {"run a\nrun a\n", ":2: a run needs a new name"},
        {"# fine\npicture t 4\n", ":2: expected 'run' or 'shot'"},
    };
    for (const auto& c : cases) {
        std::vector<GoldenRun> runs;
        std::string error;
        EXPECT_FALSE(parse_golden_list(c.text, "shots.txt", runs, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::vector<GoldenRun> runs;
    std::string error;
    ASSERT_TRUE(parse_golden_list("run a --stage 2\nshot x 7\nshot y 9\n", "s", runs, error));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, (std::vector<std::string>{"--stage", "2"}));
    ASSERT_EQ(runs[0].shots.size(), 2u);
    EXPECT_EQ(runs[0].shots[1].frame, 9);
}

// A copy of the title's golden with one pixel changed: the check fails naming
// the pictures it wrote, the difference picture marks exactly that pixel, and
// --update brings back the true picture.
TEST(GoldenTool, OneChangedPixelFailsAndUpdateRestoresIt) {
    const std::string dir = make_temp_dir();
    const GoldenPlaces places = golden_places(dir + "/golden", dir + "/diff");
    fs::create_directories(places.golden_dir);
    fs::create_directories(places.diff_dir);
    const GoldenRun run{"title", {}, {{"title", 40}}};
    RgbImage original, edited;
    std::string error;
    ASSERT_TRUE(read_rgb_png(GOLDEN_DIR + "/title.png", original, error)) << error;
    edited = original;
    const int x = 321, y = 123, at = (y * edited.width + x) * 3;
    edited.rgb[at] ^= 1;
    ASSERT_TRUE(write_rgb_png(places.golden_dir + "/title.png", edited));

    const std::vector<std::string> failures = check_golden_run(places, run);
    ASSERT_EQ(failures.size(), 1u) << joined(failures);
    EXPECT_NE(failures[0].find("1 pixels differ, the first at (321, 123)"), std::string::npos)
        << failures[0];
    EXPECT_NE(failures[0].find(places.diff_dir + "/title.actual.png"), std::string::npos);
    RgbImage actual, diff;
    ASSERT_TRUE(read_rgb_png(places.diff_dir + "/title.actual.png", actual, error)) << error;
    EXPECT_EQ(actual.rgb, original.rgb);
    ASSERT_TRUE(read_rgb_png(places.diff_dir + "/title.diff.png", diff, error)) << error;
    const uint8_t red[3] = {255, 0, 0};
    for (int i = 0; i < diff.width * diff.height; ++i) {
        const bool is_red = std::equal(red, red + 3, &diff.rgb[i * 3]);
        EXPECT_EQ(is_red, i == y * diff.width + x) << "pixel " << i;
        if (i != y * diff.width + x) {
            EXPECT_LE(diff.rgb[i * 3], 255 / 4) << "not dimmed";
        }
        if (HasFailure()) break;
    }

    EXPECT_TRUE(update_golden_run(places, run).empty());
    RgbImage restored;
    ASSERT_TRUE(read_rgb_png(places.golden_dir + "/title.png", restored, error)) << error;
    EXPECT_EQ(restored.rgb, original.rgb);
    EXPECT_TRUE(check_golden_run(places, run).empty());
}

namespace {

// The picture a headless run of the program shows after `frame`, in a data
// folder and a player's data folder of its own.
RgbImage picture_of_run(std::vector<std::string> args, long frame) {
    const std::string dir = make_temp_dir();
    for (const char* part : {"image", "sound", "map"})
        fs::create_directory_symlink(fs::path(NUPURIKA_DATA_DIR) / part, fs::path(dir) / part);
    setenv("XDG_DATA_HOME", (dir + "/player").c_str(), 1);
    const std::string shot = dir + "/shot.png";
    args.insert(args.begin(), {"--headless", "--data-dir", dir});
    args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" + shot, "--frames",
                             std::to_string(frame)});
    const RunResult r = run_nupurika(args);
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(r.status, 0) << r.err;
    RgbImage picture;
    std::string error;
    EXPECT_TRUE(read_rgb_png(shot, picture, error)) << error;
    return picture;
}

RgbImage golden(const std::string& name) {
    RgbImage picture;
    std::string error;
    EXPECT_TRUE(read_rgb_png(GOLDEN_DIR + "/" + name + ".png", picture, error)) << error;
    return picture;
}

} // namespace

// The watch's golden is the frame the recording's own run shows, and the
// rewinding golden (Backspace held from frame 701, 40 frames back at frame
// 740) is the picture the same run showed on frame 660.
TEST(GoldenPractice, WatchAndRewindShowTheGamesOwnPictureOfTheirFrame) {
    const std::string source = NUPURIKA_SOURCE_DIR;
    const RgbImage watched = golden("watch_stage2");
    const RgbImage played =
        picture_of_run({"--stage", "2", "--input", source + "/tests/replays/stage2.txt"}, 1200);
    EXPECT_TRUE(watched.rgb == played.rgb) << "the watch's frame 1200";
    const RgbImage rewound = golden("practice_rewinding");
    const RgbImage forward = picture_of_run(
        {"--practice", "1", "--input", source + "/tests/golden/input/practice_rewind.txt"}, 660);
    EXPECT_TRUE(rewound.rgb == forward.rgb) << "frame 660 shown again";
    EXPECT_FALSE(rewound.rgb.empty());
}
