// Hash checkpoints in input scripts: a run that leaves its recorded path is
// stopped at the first checkpoint it misses, naming the frame; a windowed
// recording replays headless to the same hashes; the replays tool rewrites
// checkpoints only for replays that still clear their stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

const std::string STAGE1 = std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt";

// The text with the key line of `frame` replaced by `line`, or with `line`
// put in at its place when no line has that frame.
std::string with_key_line(const std::string& text, long frame, const std::string& line) {
    std::istringstream in(text);
    std::string each, out;
    bool done = false;
    while (std::getline(in, each)) {
        const bool keys = !each.empty() && each[0] != '#';
        if (keys && !done && std::atol(each.c_str()) >= frame) {
            if (std::atol(each.c_str()) > frame)
                out += line + "\n";
            else
                each = line;
            done = true;
        }
        out += each + "\n";
    }
    EXPECT_TRUE(done) << "no key line at or after frame " << frame;
    return out;
}

// The frame named in "...: frame F: expected hash ...", or -1.
long failed_frame(const std::string& err) {
    const size_t at = err.find(": frame ");
    if (at == std::string::npos || err.find("expected hash", at) == std::string::npos) return -1;
    return std::atol(err.c_str() + at + 8);
}

std::vector<std::string> hashes_of(const std::vector<std::string>& trace) {
    std::vector<std::string> hashes;
    for (const std::string& line : trace)
        hashes.push_back(json_member(line, "hash"));
    return hashes;
}

} // namespace

TEST(Checkpoints, AnEditedKeyLineFailsAtTheFirstCheckpointFromItsFrame) {
    const std::string original = read_file(STAGE1);
    const struct {
        long frame;       // the key line edited
        const char* line; // what it becomes
        long checkpoint;  // the first checkpoint at or after the edit
    } cases[] = {
        {19, "19", 60},             // Space never pressed on the title
        {521, "521 X RIGHT", 540},  // two jumps held as one
        {1054, "1054 RIGHT", 1080}, // a jump left out
        {1080, "1080 LEFT", 1080},  // a line put in on a checkpoint's own frame
    };
    const std::string dir = make_temp_dir();
    for (const auto& c : cases) {
        const std::string path = dir + "/edited.txt";
        write_file(path, with_key_line(original, c.frame, c.line));
        const RunResult r = run_nupurika({"--headless", "--no-render", "--data-dir",
                                          NUPURIKA_DATA_DIR, "--input", path, "--frames", "2235"});
        EXPECT_EQ(r.status, 3) << c.line;
        EXPECT_EQ(r.err.rfind("nupurika: " + path + ": frame ", 0), 0u) << r.err;
        EXPECT_EQ(failed_frame(r.err), c.checkpoint) << r.err;
    }
    // The replay as it is passes all the way.
    const RunResult clean =
        run_nupurika({"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--input",
                      STAGE1, "--frames", "2235"});
    EXPECT_EQ(clean.status, 0) << clean.err;
}

TEST(Checkpoints, AWindowedRecordingWithASlowFrameReplaysHeadlessToTheSameHashes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = make_temp_dir();
    write_file(dir + "/keys.txt", "19 SPACE\n20\n280 RIGHT\n");
    // Frame 300 is in play, where the stage clock runs on real time.
    const RunResult windowed = run_nupurika(
        {"--data-dir", NUPURIKA_DATA_DIR, "--input", dir + "/keys.txt", "--frames", "320",
         "--record", dir + "/rec.txt", "--slow-frame", "300:200", "--trace", dir + "/w.jsonl"});
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(windowed.status, 0) << windowed.err;
    const std::string recorded = read_file(dir + "/rec.txt");
    EXPECT_NE(recorded.find("\n# clock 300 "), std::string::npos) << "the slow frame's readings";
    EXPECT_NE(recorded.find("\n# hash 300 "), std::string::npos);
    EXPECT_NE(recorded.find("\n# hash 320 "), std::string::npos) << "the last frame's checkpoint";

    const RunResult headless =
        run_nupurika({"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--input",
                      dir + "/rec.txt", "--frames", "320", "--trace", dir + "/h.jsonl"});
    ASSERT_EQ(headless.status, 0) << headless.err;
    const auto window_trace = read_lines(dir + "/w.jsonl");
    const auto headless_trace = read_lines(dir + "/h.jsonl");
    ASSERT_EQ(window_trace.size(), 320u);
    EXPECT_EQ(hashes_of(headless_trace), hashes_of(window_trace));
    // The slow frame moved the stage clock, headless too: its 200 ms take the
    // place of one 16 ms frame, so the same keys without the recording's
    // clock lines end at least 184 ms earlier, less the one millisecond that
    // the clock's two whole-millisecond readings (start and now) can lose.
    const auto plain = [&] {
        const RunResult r =
            run_nupurika({"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--input",
                          dir + "/keys.txt", "--frames", "320", "--trace", dir + "/p.jsonl"});
        EXPECT_EQ(r.status, 0) << r.err;
        return read_lines(dir + "/p.jsonl");
    }();
    ASSERT_EQ(plain.size(), 320u);
    const auto elapsed = [](const std::string& line) {
        return json_number(line, "elapsed_ms", line.find("\"player\":"));
    };
    EXPECT_GE(elapsed(headless_trace.back()) - elapsed(plain.back()), 200 - 16 - 1);
    EXPECT_EQ(elapsed(headless_trace.back()), elapsed(window_trace.back()));
}

TEST(Checkpoints, TheReplaysToolRewritesOnlyReplaysThatStillClear) {
    const std::string dir = make_temp_dir();
    const std::string original = read_file(STAGE1);
    // Without its checkpoints, --update writes the same ones back.
    std::istringstream in(original);
    std::string line, bare;
    while (std::getline(in, line))
        if (line.rfind("# hash", 0) != 0) bare += line + "\n";
    write_file(dir + "/bare.txt", bare);
    // Stopped before the goal, it clears nothing and is left as it was.
    const std::string stopped = with_key_line(original, 1080, "1080 ESCAPE");
    write_file(dir + "/stopped.txt", stopped);
    const std::string tool =
        std::string("'") + NUPURIKA_REPLAYS + "' --data-dir '" + NUPURIKA_DATA_DIR + "' ";
    EXPECT_NE(std::system((tool + "'" + dir + "/bare.txt' > /dev/null").c_str()), 0)
        << "a replay without checkpoints passes the check";
    EXPECT_EQ(std::system((tool + "--update '" + dir + "/bare.txt' > /dev/null").c_str()), 0);
    EXPECT_EQ(read_file(dir + "/bare.txt"), original);
    EXPECT_NE(std::system((tool + "--update '" + dir + "/stopped.txt' > /dev/null 2>&1").c_str()),
              0);
    EXPECT_EQ(read_file(dir + "/stopped.txt"), stopped);
}
