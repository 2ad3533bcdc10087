// Every stage can be cleared: the replay scripts in tests/replays, run by the
// program headless from the title, must reach each stage's goal without
// losing a life, and the whole-game script must reach the ending. Their hash
// checkpoints must all hold, so a change that moves anything stops the replay
// at the first checkpoint after it. A map edit that breaks one fails here;
// rebuild its script with nupurika_replay_search, or rewrite the checkpoints
// of a change meant to alter play with nupurika_replays --update.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "cli_support.h"

namespace {

struct Replay {
    const char* file;
    int stage; // the --stage the script starts with
    bool whole_game;
};

// Names the case by its script in test listings.
void PrintTo(const Replay& r, std::ostream* os) {
    *os << r.file;
}

const Replay REPLAYS[] = {
    {"stage1.txt", 1, false},  {"stage2.txt", 2, false},  {"stage3.txt", 3, false},
    {"stage4.txt", 4, false},  {"estage1.txt", 1, false}, {"estage2.txt", 2, false},
    {"estage3.txt", 3, false}, {"estage4.txt", 4, false}, {"whole_game.txt", 1, true},
};

std::string replay_path(const Replay& r) {
    return std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/" + r.file;
}

// The "# frames N" line: how long the replay runs.
long replay_frames(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("# frames ", 0) == 0) return std::atol(line.c_str() + 9);
    return 0;
}

struct Outcome {
    int status = -1; // the program's exit status
    int clears = 0;  // frames on which the goal was taken (rising edges)
    long first_stage = -1, last_stage = -1;
    long fewest_lives = 99;
    long ending_frame = 0;
    long clear_clock_ms = -1; // stage clock at the first goal
};

Outcome run_replay(const Replay& r, const std::string& trace) {
    const std::string path = replay_path(r);
    const long frames = replay_frames(path);
    std::ostringstream command;
    command << "'" << NUPURIKA_BIN << "' --headless --no-render --frames " << frames << " --input '"
            << path << "' --trace '" << trace << "' --stage " << r.stage << " --data-dir '"
            << NUPURIKA_DATA_DIR << "' > /dev/null";
    Outcome out;
    if (frames <= 0) return out;
    const int status = std::system(command.str().c_str());
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (out.status != 0) return out;
    std::ifstream in(trace);
    std::string line;
    bool was_clear = false;
    while (std::getline(in, line)) {
        const long stage = json_number(line, "stage");
        if (out.first_stage < 0) out.first_stage = stage;
        out.last_stage = stage;
        out.ending_frame = std::max(out.ending_frame, json_number(line, "ending_frame"));
        const size_t player = line.find("\"player\":");
        if (player == std::string::npos || json_number(line, "scene") != 2) continue;
        out.fewest_lives = std::min(out.fewest_lives, json_number(line, "lives", player));
        const bool clear = line.find("\"stage_clear\":true", player) != std::string::npos;
        if (clear && !was_clear) {
            ++out.clears;
            if (out.clear_clock_ms < 0)
                out.clear_clock_ms = json_number(line, "elapsed_ms", player);
        }
        was_clear = clear;
    }
    std::remove(trace.c_str());
    return out;
}

class Replays : public testing::TestWithParam<Replay> {};

TEST_P(Replays, ReachTheGoalWithoutLosingALife) {
    const Replay& r = GetParam();
    ASSERT_GT(replay_frames(replay_path(r)), 0) << r.file << " has no '# frames' line";
    // A folder of its own: other builds on the machine run the same test.
    const std::string dir = make_temp_dir();
    const Outcome out = run_replay(r, dir + "/" + r.file + ".jsonl");
    std::remove(dir.c_str());
    EXPECT_EQ(out.status, 0) << "the replay stopped (a missed checkpoint is named above)";
    EXPECT_EQ(out.first_stage, r.stage);
    EXPECT_GE(out.fewest_lives, 3) << "a life was lost on the way";
    if (r.whole_game) {
        EXPECT_EQ(out.clears, 4);
        EXPECT_EQ(out.last_stage, 5);
        EXPECT_GT(out.ending_frame, 0) << "the ending never began";
    } else {
        EXPECT_EQ(out.clears, 1);
        EXPECT_EQ(out.last_stage, r.stage + 1) << "the clear never handed over to the next stage";
        EXPECT_GE(out.clear_clock_ms, 0);
        EXPECT_LT(out.clear_clock_ms, 120000) << "the goal came after the time limit";
    }
}

std::string replay_name(const testing::TestParamInfo<Replay>& info) {
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Replays, testing::ValuesIn(REPLAYS), replay_name);

} // namespace
