// The program's command line, run headless as testers and replays run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

// Keeps the trace at t.jsonl in the given folder, so two runs with one folder use the same file
// and a caller must read the first trace before starting the second. The lines come back even when
// the run failed.
std::vector<std::string> traced_run(const std::string& dir, std::vector<std::string> extra,
                                    RunResult* result = nullptr) {
    std::vector<std::string> args = {"--headless", "--trace", dir + "/t.jsonl"};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult r = run_nupurika(args);
    // EXPECT, not ASSERT, because ASSERT returns without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(r.status, 0) << r.err;
    if (result) *result = r;
    return read_lines(dir + "/t.jsonl");
}

} // namespace

TEST(Cli, TraceFollowsTheOpeningFadeIn) {
    const std::string dir = make_temp_dir();
    RunResult r;
    const auto lines = traced_run(dir, {"--frames", "30"}, &r);
    ASSERT_EQ(lines.size(), 30u);
    for (int frame = 1; frame <= 30; ++frame) {
        const std::string& line = lines[frame - 1];
        EXPECT_EQ(json_member(line, "frame"), std::to_string(frame));
        // Brightness climbs 15 a frame: 15 on frame 1, 240 on frame 16 and 15 * 17 = 255 on frame
        // 17, where both branches agree.
        const int b = frame <= 17 ? std::min(255, 15 * frame) : 255;
        const std::string want =
            "[" + std::to_string(b) + "," + std::to_string(b) + "," + std::to_string(b) + "]";
        EXPECT_EQ(json_member(line, "brightness"), want) << "frame " << frame;
    }
    // The clock is virtual: one second of loading pause, then 16 ms a frame.
    EXPECT_EQ(json_member(lines[0], "clock_ms"), "1000");
    EXPECT_EQ(json_member(lines[1], "clock_ms"), "1000"); // frame 1 did not sleep
    EXPECT_EQ(json_member(lines[2], "clock_ms"), "1016");
    // Frames 3 to 30 each add 16 ms: 1000 + 28 * 16 = 1448.
    EXPECT_EQ(json_member(lines[29], "clock_ms"), "1448");
    // Loading is listed at the start of frame 1 only.
    EXPECT_NE(lines[0].find("\"op\":\"load_image\""), std::string::npos);
    EXPECT_NE(lines[0].find("{\"op\":\"wait\",\"ms\":1000}"), std::string::npos);
    EXPECT_EQ(lines[1].find("\"op\":\"load_image\""), std::string::npos);
}

TEST(Cli, FrameTimesGiveEachFramesIntervalOnTheClock) {
    const std::string dir = make_temp_dir();
    // Each line is the frame number and the milliseconds since the frame before, with three
    // decimals; frame 1 counts from clock zero. The values match the steps between the clock_ms
    // readings in the trace test: 1000, 1000, 1016.
    const RunResult r = run_nupurika(
        {"--headless", "--no-render", "--frames", "20", "--frame-times", dir + "/times.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = read_lines(dir + "/times.txt");
    ASSERT_EQ(lines.size(), 20u);
    // Frame 1 comes after the one-second loading pause and does not sleep,
    // so frame 2 starts at once; every later frame is 16 ms on the virtual clock.
    EXPECT_EQ(lines[0], "1 1000.000");
    EXPECT_EQ(lines[1], "2 0.000");
    for (int frame = 3; frame <= 20; ++frame)
        EXPECT_EQ(lines[frame - 1], std::to_string(frame) + " 16.000");
}

// The names are all that a one-frame run may print to standard output: the whole text is compared,
// so an extra line or a changed order fails.
TEST(Cli, PrintsTheTwentyBackgroundNamesInOrder) {
    const RunResult r = run_nupurika({"--headless", "--no-render", "--frames", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string want;
    for (int n = 1; n <= 20; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "./image/back%02d.jpg\n", n);
        want += name;
    }
    EXPECT_EQ(r.out, want);
}

TEST(Cli, TwoRunsGiveIdenticalTracesWithAndWithoutRendering) {
    const std::string dir = make_temp_dir();
    // Each script line gives a frame number and the keys held; a bare number, such as 41, names
    // none, so Space goes down at 40 and up at 41.
    write_file(dir + "/keys.txt", "1\n40 SPACE\n41\n300 RIGHT X\n320 LEFT\n");
    // The run without rendering comes first, so on the second pass the trace file still holds its
    // trace, and first can be compared with the rendered one. On the first pass there is no file
    // yet and first is empty.
    for (const bool render : {false, true}) {
        std::vector<std::string> args = {"--frames", "400", "--input", dir + "/keys.txt"};
        if (!render) args.push_back("--no-render");
        const std::string first = read_file(dir + "/t.jsonl");
        traced_run(dir, args);
        const std::string a = read_file(dir + "/t.jsonl");
        traced_run(dir, args);
        const std::string b = read_file(dir + "/t.jsonl");
        // A missing trace also reads as empty, and two of those would compare equal.
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, b) << (render ? "rendered" : "not rendered");
        if (!first.empty()) {
            EXPECT_EQ(first, a) << "rendering changed the trace";
        }
    }
}

TEST(Cli, EscapeInAScriptEndsTheRunBeforeThatFrame) {
    const std::string dir = make_temp_dir();
    write_file(dir + "/keys.txt", "# seed 3\n5 ESCAPE\n");
    const auto lines = traced_run(dir, {"--input", dir + "/keys.txt", "--frames", "100"});
    // Escape falls on frame 5, so frames 1 to 4 are traced and the limit of 100 is not reached.
    EXPECT_EQ(lines.size(), 4u);
}

TEST(Cli, RecordingReplaysToTheSameTrace) {
    const std::string dir = make_temp_dir();
    write_file(dir + "/keys.txt", "2 Z\n10 Z X\n12\n20 0x1E\n");
    traced_run(dir, {"--input", dir + "/keys.txt", "--frames", "30", "--record", dir + "/rec.txt",
                     "--seed", "9"});
    const std::string first = read_file(dir + "/t.jsonl");
    // The keys, then the checkpoint of the last frame.
    const std::string recorded = read_file(dir + "/rec.txt");
    // The recording adds what the script left out: the seed from the command line, and a line for
    // frame 1 with no keys.
    EXPECT_EQ(recorded.substr(0, recorded.find("# hash")),
              "# seed 9\n1\n2 Z\n10 Z X\n12\n20 0x1E\n");
    EXPECT_EQ(recorded.substr(recorded.find("# hash"), 10), "# hash 30 ");
    // No --seed is passed here, so the seed of the replay has to come from the recording.
    traced_run(dir, {"--input", dir + "/rec.txt", "--frames", "30"});
    EXPECT_EQ(read_file(dir + "/t.jsonl"), first);
    // The largest seed reads back from its recording.
    const auto largest =
        traced_run(dir, {"--frames", "3", "--seed", "4294967295", "--record", dir + "/big.txt"});
    // rfind with position 0 looks only at the start, so this is a prefix check. 4294967295 is 2^32
    // - 1, the largest 32-bit value; the malformed scripts below include the next number up.
    EXPECT_EQ(read_file(dir + "/big.txt").rfind("# seed 4294967295\n", 0), 0u);
    EXPECT_EQ(traced_run(dir, {"--frames", "3", "--input", dir + "/big.txt"}), largest);
}

TEST(Cli, MalformedInputScriptsStopWithFileLineAndReason) {
    // where is the tail of the location that follows the script's path, as in bad.txt:2: for an
    // error on the second line, and reason is a part of the message. Some cases sit right on an
    // edge: a repeated frame number, frame 0, a seed of 2^32.
    const struct {
        const char* text;
        const char* where;
        const char* reason;
    } cases[] = {
        {"1\nabc SPACE\n", ":2: ", "not a frame number"},
        {"10 SPACE\n10\n", ":2: ", "does not come after"},
        {"10 SPACE\n5\n", ":2: ", "does not come after"},
        {"# hello\n3 JUMP\n", ":2: ", "unknown key 'JUMP'"},
        {"3 0x1FF\n", ":1: ", "unknown key"},
        {"3 0x+1\n", ":1: ", "unknown key '0x+1'"},
        {"1234567890 Z\n", ":1: ", "too large"},
        {"0 SPACE\n", ":1: ", "numbered from 1"},
        {"-4\n", ":1: ", "not a frame number"},
        {"# seed many\n", ":1: ", "seed"},
        {"# seed 4294967296\n", ":1: ", "below 4294967296"},
        {"# hash 60 12ab\n", ":1: ", "16 hexadecimal digits"},
        {"# hash 60 0123456789abcdefg\n", ":1: ", "16 hexadecimal digits"},
        {"# hash x 0123456789abcdef\n", ":1: ", "not a frame number"},
        {"# hash 120 0123456789abcdef\n# hash 60 0123456789abcdef\n", ":2: ", "does not come"},
        {"# clock 5\n", ":1: ", "at least one reading"},
        {"# clock 5 1+\n", ":1: ", "not a clock reading"},
        {"# clock 5 2+10 1+10\n", ":1: ", "increase along the line"},
        {"# clock 5 1+10\n# clock 5 1+10\n", ":2: ", "does not come after"},
    };
    const std::string dir = make_temp_dir();
    for (const auto& c : cases) {
        const std::string path = dir + "/bad.txt";
        write_file(path, c.text);
        // A run that starts prints the background names to standard output, so the empty output
        // checked below shows that the script was refused first.
        const RunResult r = run_nupurika({"--headless", "--input", path, "--frames", "5"});
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.err.find(path + c.where), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "started before the script was checked";
    }
    const RunResult missing = run_nupurika({"--headless", "--input", dir + "/none.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
}

TEST(Cli, BadOptionsStopWithAReason) {
    // Several numbers are one step outside the range the message must state: stage 6, 0 lives, a
    // score of 1000000. reason is matched as a part of the error text, so the rest of the wording
    // may change.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--stage", "6"}, "from 1 to 5"},
        {{"--lives", "0"}, "from 1 to 9"},
        {{"--score", "1000000"}, "from 0 to 999999"},
        {{"--screenshot", "frame.png"}, "N:FILE"},
        {{"--dump-map", "0:x.csv"}, "N:FILE"},
        {{"--headless", "--frame-times", "/nonexistent/folder/t.txt"}, "frame times"},
        {{"--no-render"}, "--headless"},
        {{"--fly"}, "unknown option"},
        {{"--language", "fr"}, "--language needs ja or en, not 'fr'"},
        {{"--language"}, "needs a value"},
        {{"--prompts", "mouse"}, "--prompts needs keys or pad, not 'mouse'"},
        {{"--headless", "--data-dir", "/nonexistent/folder"}, "data folder"},
    };
    for (const auto& c : cases) {
        const RunResult r = run_nupurika(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    const RunResult help = run_nupurika({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    EXPECT_NE(help.out.find("--language LANG"), std::string::npos);
    EXPECT_NE(help.out.find("--options"), std::string::npos);
    EXPECT_NE(help.out.find("--prompts WHAT"), std::string::npos);
    EXPECT_EQ(run_nupurika({"--version"}).out.rfind("nupurika ", 0), 0u);
}

TEST(Cli, ScreenshotsAndMapDumpsAreWrittenForTheirFrames) {
    const std::string dir = make_temp_dir();
    const RunResult r =
        run_nupurika({"--headless", "--frames", "3", "--screenshot", "2:" + dir + "/two.png",
                      "--dump-map", "3:" + dir + "/map.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = read_file(dir + "/two.png");
    // The size must be known before the header is indexed below. A PNG opens with an 8-byte
    // signature, then 8 bytes of chunk length and type, so width is bytes 16 to 19 and height 20
    // to 23, high byte first. The low two bytes of each are enough: 2 * 256 + 128 = 640 and 1 *
    // 256 + 224 = 480.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height in the header: 640 x 480.
    EXPECT_EQ(static_cast<unsigned char>(png[18]) * 256 + static_cast<unsigned char>(png[19]), 640);
    EXPECT_EQ(static_cast<unsigned char>(png[22]) * 256 + static_cast<unsigned char>(png[23]), 480);
    // No stage is loaded on the title: one empty row (row 0 of a 0-wide map).
    EXPECT_EQ(read_file(dir + "/map.csv"), "\n");
}

TEST(Cli, AMissingStageMapEndsTheProgramWithAMessageAndAFailureStatus) {
    const std::string dir = make_temp_dir();
    const std::string data = NUPURIKA_DATA_DIR;
    // Only the image and sound folders are copied, which leaves the data folder without map.
    ASSERT_EQ(
        std::system(("cp -r '" + data + "/image' '" + data + "/sound' '" + dir + "/'").c_str()), 0);
    write_file(dir + "/keys.txt", "30 SPACE\n31\n");
    const RunResult r =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--input", dir + "/keys.txt",
                      "--frames", "2000", "--trace", dir + "/t.jsonl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("./map/map1.dat"), std::string::npos) << r.err;
    // The program stopped at the hand-over to play, long before frame 2000.
    const auto lines = read_lines(dir + "/t.jsonl");
    ASSERT_FALSE(lines.empty());
    // The trace has a line per frame, so this bound tells an early stop from a run of all 2000
    // frames without fixing the exact frame of the hand-over.
    EXPECT_LT(lines.size(), 600u);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(Cli, WindowedBackendRunsAndQuitsOnEscape) {
    // The dummy video and audio drivers stand in for a display and a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = make_temp_dir();
    write_file(dir + "/keys.txt", "40 ESCAPE\n");
    const RunResult r = run_nupurika({"--input", dir + "/keys.txt", "--frames", "100", "--trace",
                                      dir + "/t.jsonl", "--screenshot", "30:" + dir + "/w.png"});
    // Cleared before the checks, so later tests in this process start without them.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_lines(dir + "/t.jsonl").size(), 39u);
    EXPECT_EQ(read_file(dir + "/w.png").substr(1, 3), "PNG");
}
