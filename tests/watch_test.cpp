// Watching with seeks: wherever a seek goes, back or forward, near or far,
// already played or not, it lands on exactly the state the straight run had
// after that frame; the recording's checkpoints are still checked, and an
// edited recording names its first missed checkpoint; --watch headless prints
// its positions and ends with status 3 on a missed checkpoint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit_harness.h"
#include "port/trace.h"
#include "port/watch_bar.h"
#include "port/watch_player.h"
#include "test_support.h"

namespace {

const std::string WATCHED = std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage2.txt";
// Stage 2's replay is played with --stage 2.
const SessionOptions STAGE_TWO = [] {
    SessionOptions options;
    options.stage = 2;
    return options;
}();

// The state hash after every frame of the recording played straight through
// ([0]: the start), which the test's own watch must meet.
std::vector<uint64_t> play_straight(WatchPlayer& straight) {
    std::string error;
    EXPECT_TRUE(open_watch(straight, WATCHED, STAGE_TWO, error)) << error;
    std::vector<uint64_t> hashes = {state_hash()};
    while (watch_step(straight))
        hashes.push_back(state_hash());
    return hashes;
}

// A watch of the recording, opened after its straight run.
std::vector<uint64_t> open_beside_straight(WatchPlayer& watch, WatchPlayer& straight) {
    const std::vector<uint64_t> hashes = play_straight(straight);
    std::string error;
    EXPECT_TRUE(open_watch(watch, WATCHED, STAGE_TWO, error)) << error;
    return hashes;
}

} // namespace

TEST(Watch, SeeksLandOnTheStraightRunsStates) {
    InDataDir data;
    WatchPlayer straight;
    std::string error;
    const std::vector<uint64_t> hashes = play_straight(straight);
    ASSERT_EQ(static_cast<long>(hashes.size()) - 1, straight.run.last_frame);
    EXPECT_EQ(straight.mismatch, 0);

    WatchPlayer watch;
    ASSERT_TRUE(open_watch(watch, WATCHED, STAGE_TWO, error)) << error;
    const long last = watch.run.last_frame;
    for (long target : {1500L, 200L, 201L, 230L, last, 0L, 1234L, 1299L, 50L, last - 1, 2000L,
                        2049L, 5L, last + 100}) {
        watch_seek(watch, target);
        const long landed = std::min(target, last);
        ASSERT_EQ(watch.frame, landed);
        ASSERT_EQ(state_hash(), hashes[static_cast<size_t>(landed)]) << "seek to " << target;
    }
    EXPECT_EQ(watch.mismatch, 0);
    kit_feed_keys(nullptr);
}

// The first pass runs in slices ahead of the viewer: after each slice the
// game stands exactly where the viewer was, and once it is done every frame
// is reached, every stage start known, and seeks still land on the straight
// run's states.
TEST(Watch, TheFirstPassInSlicesLeavesTheViewerWhereItStood) {
    InDataDir data;
    WatchPlayer straight, watch;
    const std::vector<uint64_t> hashes = open_beside_straight(watch, straight);
    watch_seek(watch, 77);
    int slices = 0;
    while (watch_pass_slice(watch, 300)) {
        ++slices;
        ASSERT_EQ(watch.frame, 77);
        ASSERT_EQ(state_hash(), hashes[77]) << "after slice " << slices;
        ASSERT_EQ(watch.reached % WATCH_SNAPSHOT_EVERY, 0) << "a slice ends on a kept state";
        watch_step(watch); // the viewer plays on between slices
        watch_seek(watch, 77);
    }
    EXPECT_GT(slices, 5);
    EXPECT_EQ(state_hash(), hashes[77]);
    EXPECT_EQ(watch.reached, watch.run.last_frame);
    EXPECT_EQ(watch.stage_starts, straight.stage_starts);
    EXPECT_EQ(watch.mismatch, 0);
    EXPECT_FALSE(watch_pass_slice(watch, 300)) << "the pass is done";
    for (long target : {2500L, 3L, 1777L, 640L}) {
        watch_seek(watch, target);
        ASSERT_EQ(state_hash(), hashes[static_cast<size_t>(target)]) << "seek to " << target;
    }
    kit_feed_keys(nullptr);
}

// The window gives the pass the time each tick has left: none when the
// tick is over, and with time enough the whole pass, the viewer left where
// it stood.
TEST(Watch, ThePassRunsOnlyInTheTimeGiven) {
    InDataDir data;
    WatchPlayer straight, watch;
    const std::vector<uint64_t> hashes = open_beside_straight(watch, straight);
    watch_seek(watch, 77);
    const auto now = std::chrono::steady_clock::now();
    EXPECT_TRUE(watch_pass_until(watch, now));
    EXPECT_EQ(watch.reached, 77) << "a tick with no time left plays no slice";
    EXPECT_FALSE(watch_pass_until(watch, now + std::chrono::seconds(60)));
    EXPECT_EQ(watch.reached, watch.run.last_frame);
    EXPECT_EQ(watch.frame, 77);
    EXPECT_EQ(state_hash(), hashes[77]);
    EXPECT_EQ(watch.stage_starts, straight.stage_starts);
    kit_feed_keys(nullptr);
}

// Stepping back walks the straight run's states one frame at a time, and
// costs about a frame a step: the frames since the kept state are played
// once and held, not played again for every step.
TEST(Watch, StepsBackLandOnTheStraightRunsStatesAtAFrameEach) {
    InDataDir data;
    WatchPlayer straight, watch;
    const std::vector<uint64_t> hashes = open_beside_straight(watch, straight);
    watch_seek(watch, 1537);
    const long before = watch.played;
    constexpr long STEPS = 300;
    for (long step = 1; step <= STEPS; ++step) {
        ASSERT_TRUE(watch_step_back(watch));
        ASSERT_EQ(watch.frame, 1537 - step);
        ASSERT_EQ(state_hash(), hashes[static_cast<size_t>(watch.frame)]) << "step " << step;
    }
    // One frame shown a step, and each kept state's frames played once more.
    const long kept_states = STEPS / WATCH_SNAPSHOT_EVERY + 2;
    EXPECT_LE(watch.played - before, STEPS + kept_states * WATCH_SNAPSHOT_EVERY);
    // Played on and back again, from a frame the held ones do not reach.
    watch_seek(watch, 1300);
    ASSERT_TRUE(watch_step_back(watch));
    EXPECT_EQ(state_hash(), hashes[1299]);
    watch_seek(watch, 2);
    ASSERT_TRUE(watch_step_back(watch));
    ASSERT_TRUE(watch_step_back(watch));
    EXPECT_EQ(watch.frame, 0);
    EXPECT_EQ(state_hash(), hashes[0]);
    EXPECT_FALSE(watch_step_back(watch)) << "nothing before the start";
    EXPECT_EQ(watch.mismatch, 0);
    kit_feed_keys(nullptr);
}

// The watch bar follows the watch: its position, the furthest frame played
// (which a seek back keeps), the start of stage 2's play as a mark, and the
// times; the window draws what the kit holds, and nothing once it is taken away.
TEST(Watch, TheBarShowsThePositionTheFurthestFrameAndTheStageStart) {
    InDataDir data;
    WatchPlayer watch;
    std::string error;
    ASSERT_TRUE(open_watch(watch, WATCHED, STAGE_TWO, error)) << error;
    watch_seek(watch, 1500);
    KitWatchBar bar = watch_bar(watch, "2x");
    EXPECT_EQ(bar.frame, 1500);
    EXPECT_EQ(bar.reached, 1500);
    EXPECT_EQ(bar.last, 2552);
    ASSERT_EQ(bar.mark_count, 1);
    EXPECT_GT(bar.marks[0], 100);
    EXPECT_LT(bar.marks[0], 312) << "stage 2's play begins within five seconds";
    EXPECT_STREQ(bar.label, "WATCH 2x 24.00 / 40.83");
    watch_seek(watch, 300);
    bar = watch_bar(watch, "paused");
    EXPECT_EQ(bar.frame, 300);
    EXPECT_EQ(bar.reached, 1500) << "a seek back keeps the furthest frame";
    EXPECT_STREQ(bar.label, "WATCH paused 4.80 / 40.83");
    kit_show_watch_bar(&bar);
    ASSERT_NE(kit_watch_bar(), nullptr);
    EXPECT_EQ(kit_watch_bar()->frame, 300);
    EXPECT_EQ(kit_watch_bar()->marks[0], bar.marks[0]);
    kit_show_watch_bar(nullptr);
    EXPECT_EQ(kit_watch_bar(), nullptr);
    kit_feed_keys(nullptr);
}

TEST(Watch, AnEditedRecordingNamesItsFirstMissedCheckpoint) {
    InDataDir data;
    // Stage 2's replay without a jump it makes around frame 1000.
    const std::string edited = make_temp_dir() + "/edited.txt";
    std::ifstream in(WATCHED);
    std::ofstream out(edited);
    std::string line;
    long dropped = 0;
    while (std::getline(in, line)) {
        const long frame = std::atol(line.c_str());
        if (!dropped && frame > 1000 && line.find('X') != std::string::npos) {
            dropped = frame;
            continue;
        }
        out << line << "\n";
    }
    out.close();
    ASSERT_GT(dropped, 0);
    WatchPlayer watch;
    std::string error;
    ASSERT_TRUE(open_watch(watch, edited, STAGE_TWO, error)) << error;
    watch_seek(watch, dropped - 10);
    EXPECT_EQ(watch.mismatch, 0);
    watch_seek(watch, watch.run.last_frame);
    EXPECT_GE(watch.mismatch, dropped);
    EXPECT_LT(watch.mismatch, dropped + CHECKPOINT_EVERY + 1);
    const long first = watch.mismatch;
    watch_seek(watch, 0);
    watch_seek(watch, watch.run.last_frame);
    EXPECT_EQ(watch.mismatch, first) << "a seek back and on again names the same checkpoint";
    kit_feed_keys(nullptr);
}

// --watch headless prints where it stands every ten seconds and at the end,
// and a recording that leaves its path says where and ends with status 3.
TEST(Watch, HeadlessPrintsPositionsAndNamesAMissedCheckpoint) {
    const RunResult r = run_nupurika({"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR,
                                      "--stage", "2", "--watch", WATCHED});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("watch: frame 625 of 2552 (10.00 s), stage 2\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("watch: frame 2552 of 2552 (40.83 s), stage 3\n"), std::string::npos)
        << r.out;
    const std::string edited = make_temp_dir() + "/edited.txt";
    std::string text = read_file(WATCHED);
    // The jump of frame 990 let go at once.
    text.replace(text.find("\n990 X RIGHT\n"), 13, "\n990 X RIGHT\n991 RIGHT\n");
    write_file(edited, text);
    const RunResult bad = run_nupurika({"--headless", "--no-render", "--data-dir",
                                        NUPURIKA_DATA_DIR, "--stage", "2", "--watch", edited});
    EXPECT_EQ(bad.status, 3);
    EXPECT_NE(bad.err.find(edited + ": frame "), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("checkpoint does not hold"), std::string::npos) << bad.err;
}
