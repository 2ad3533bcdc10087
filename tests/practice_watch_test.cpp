// A kept practice run watched: it plays from the state it started from, as
// practice plays it (a lost life given back), so its checkpoints hold to its
// end, seeks included; without the lives rule the life is lost. --watch
// headless plays a kept run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "cli_support.h"
#include "ghost_support.h"
#include "player/player_state.h"
#include "port/practice_recording.h"
#include "port/trace.h"
#include "port/watch_player.h"
#include "test_support.h"

namespace {

constexpr long RUN_FRAMES = 8200;

// Stage 1 in practice with no keys after the title, until the stage clock
// has run out (120 s) and the life it costs has been given back. The run as
// it stands then is kept.
std::string kept_run_with_a_life_given_back() {
    PracticeSession session;
    const FrameKeys none{};
    want_ghost(false);
    practise_stage(
        session, PracticeStage{}, [&](long) { return none.data(); }, RUN_FRAMES);
    want_ghost(true);
    EXPECT_TRUE(keep_best_practice_run(session));
    return practice_run_path(PracticeStage{});
}

struct PlayerFolder {
    PlayerFolder() { setenv("XDG_DATA_HOME", dir.c_str(), 1); }
    ~PlayerFolder() { unsetenv("XDG_DATA_HOME"); }
    const std::string dir = make_temp_dir();
};

} // namespace

TEST(PracticeWatch, PlaysAsPracticeDidLostLivesGivenBackAndSeeksLandOnItsStates) {
    InDataDir data;
    PlayerFolder folder;
    const std::string path = kept_run_with_a_life_given_back();
    PracticeRecording recording;
    ScriptRun run;
    std::string error;
    ASSERT_TRUE(read_practice_recording(path, recording, run, error)) << error;
    ASSERT_EQ(run.last_frame, RUN_FRAMES);

    WatchPlayer watch;
    ASSERT_TRUE(open_practice_watch(watch, run, recording.start, SessionOptions{}, error)) << error;
    std::vector<uint64_t> hashes = {state_hash()};
    std::vector<int32_t> lives = {player.lives};
    while (watch_step(watch)) {
        hashes.push_back(state_hash());
        lives.push_back(player.lives);
    }
    EXPECT_EQ(watch.frame, RUN_FRAMES);
    EXPECT_EQ(watch.mismatch, 0) << "a checkpoint of the kept run does not hold";
    ASSERT_GE(watch.stage_starts.size(), 2u);
    const size_t began = static_cast<size_t>(watch.stage_starts[1]);
    EXPECT_EQ(*std::min_element(lives.begin() + began, lives.end()), lives[began])
        << "a life lost in play is given back";
    for (const long frame : {8100L, 37L, 7700L, 1000L, 7999L}) {
        watch_seek(watch, frame);
        EXPECT_EQ(state_hash(), hashes[static_cast<size_t>(frame)]) << "seek to " << frame;
    }

    // As a recording from a session's start plays, the time-out costs a life.
    WatchPlayer plain;
    ASSERT_TRUE(open_practice_watch(plain, run, recording.start, SessionOptions{}, error)) << error;
    plain.practice = false;
    int32_t fewest = player.lives;
    while (watch_step(plain)) {
        fewest = std::min(fewest, player.lives);
    }
    EXPECT_LT(fewest, lives[began]);
}

// The run a headless --practice keeps at its clear, watched headless to its
// end: its checkpoints all hold.
TEST(PracticeWatch, AKeptRunIsWatchedHeadlessToItsEnd) {
    const std::string player = make_temp_dir();
    setenv("XDG_DATA_HOME", player.c_str(), 1);
    const std::string stage1 = std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt";
    const RunResult practice =
        run_nupurika({"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--practice",
                      "1", "--input", stage1});
    ASSERT_EQ(practice.status, 0) << practice.err;
    const std::string kept = player + "/nupurika/practice-run-1.txt";
    ASSERT_NE(read_file(kept).find("\n# start "), std::string::npos);
    const RunResult watch = run_nupurika(
        {"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--watch", kept});
    unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(watch.status, 0) << watch.err;
    EXPECT_EQ(watch.err, "");
    InputScript script;
    std::string error;
    ASSERT_TRUE(load_input_script(kept, script, error)) << error;
    const long last = script.checkpoints.back().frame;
    EXPECT_NE(
        watch.out.find("watch: frame " + std::to_string(last) + " of " + std::to_string(last)),
        std::string::npos)
        << watch.out;
}
