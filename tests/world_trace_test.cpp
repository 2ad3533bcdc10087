// A stage played by the program itself, headless, read back from its frame
// trace: the player lands, jumps, runs, takes a coin, and the view follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

TEST(WorldTrace, ThePlayerJumpsAndRunsOnAStageMap) {
    const std::string dir = make_temp_dir();
    std::filesystem::create_directories(dir + "/map");
    write_file(dir + "/map/map1.dat", read_file(NUPURIKA_FIXTURES "/world/runway.dat"));
    // Space on the title; play begins after the stage card, well before 400.
    write_file(dir + "/keys.txt", "1\n60 SPACE\n61\n400 X\n401\n420 RIGHT\n");
    const RunResult run =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--input", dir + "/keys.txt",
                      "--trace", dir + "/trace.jsonl", "--frames", "600"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = read_lines(dir + "/trace.jsonl");
    ASSERT_EQ(lines.size(), 600u);
    auto frame = [&](int n) { return lines[n - 1]; };

    ASSERT_EQ(json_number(frame(399), "scene"), 2);
    // The start tile is at column 3 of row 10; the floor top is at y 352.
    EXPECT_EQ(json_number(frame(399), "pos_x"), 96);
    EXPECT_EQ(json_number(frame(399), "pos_y"), 352 - 44);
    std::vector<int> heights;
    for (int n = 400; n <= 407; ++n)
        heights.push_back(352 - 44 - json_number(frame(n), "pos_y"));
    EXPECT_EQ(heights, (std::vector<int>{3, 5, 6, 6, 5, 3, 0, 0}));

    std::vector<int> steps;
    for (int n = 420; n <= 423; ++n)
        steps.push_back(json_number(frame(n), "pos_x") - json_number(frame(n - 1), "pos_x"));
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 1, 1}));

    // The coin at column 14 was taken on the way; the view then held the
    // player at x 304 while the map scrolled.
    EXPECT_EQ(json_number(frame(600), "score"), 50);
    EXPECT_GT(json_number(frame(600), "pos_x"), 304);
    EXPECT_EQ(json_number(frame(600), "screen_x"), 304);
    EXPECT_EQ(json_number(frame(600), "screen_y"), 352 - 44);
}

} // namespace
