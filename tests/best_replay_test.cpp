// A best score you can check: a run that saves a new best score keeps its
// replay in hiscore.replay beside hiscore.dat, and --check-best plays it again
// and says whether it reaches the score the file holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "port/best_replay.h"
#include "port/best_replay_log.h"
#include "screens/screens.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"

namespace fs = std::filesystem;

namespace {

const std::string SOURCE = NUPURIKA_SOURCE_DIR;

RunResult check_best(const std::string& dir) {
    return run_nupurika({"--check-best", "--data-dir", dir});
}

// A game over with one life saves a best score of 150 on its frame 120.
RunResult play_to_game_over(const std::string& dir) {
    return run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--lives", "1", "--input",
                         SOURCE + "/tests/fixtures/best_score.txt", "--frames", "1500"});
}

// The text with its first line that starts with `from` replaced by `to`.
std::string replace_line(const std::string& text, const std::string& from, const std::string& to) {
    std::istringstream in(text);
    std::string line, out;
    bool done = false;
    while (std::getline(in, line)) {
        if (!done && line.rfind(from, 0) == 0) {
            line = to;
            done = true;
        }
        out += line + "\n";
    }
    EXPECT_TRUE(done) << "no line starts with " << from;
    return out;
}

} // namespace

TEST(BestReplay, TheWholeGameSavesAReplayThatVerifiesItsBestScore) {
    const std::string dir = fresh_data_folder();
    // The replay ends in the ending roll, which saves the best score at its
    // frame 2602, near frame 13850.
    const RunResult played =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--input",
                      SOURCE + "/tests/replays/whole_game.txt", "--frames", "14000"});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string best = read_file(dir + "/hiscore.dat");
    ASSERT_FALSE(best.empty());
    BestReplay replay;
    std::string error;
    ASSERT_TRUE(parse_best_replay(read_file(dir + "/hiscore.replay"), "r", replay, error)) << error;
    EXPECT_EQ(std::to_string(replay.score) + "\n", best);
    EXPECT_GT(replay.frames, 13000);
    EXPECT_LT(replay.frames, 14000);
    const RunResult checked = check_best(dir);
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, "best score " + std::to_string(replay.score) + " verified\n");
    EXPECT_EQ(read_file(dir + "/hiscore.dat"), best) << "the check wrote the best score";
}

TEST(BestReplay, AnEditedScoreOrKeyLineFailsTheCheck) {
    const std::string dir = fresh_data_folder();
    ASSERT_EQ(play_to_game_over(dir).status, 0);
    const std::string dat = read_file(dir + "/hiscore.dat");
    const std::string kept = read_file(dir + "/hiscore.replay");
    ASSERT_EQ(dat, "150\n");
    ASSERT_EQ(check_best(dir).out, "best score 150 verified\n");
    const struct {
        const char* what;
        std::string dat, replay;
        int status;
        const char* says;
    } cases[] = {
        {"a higher score in hiscore.dat", "990\n", kept, 3,
         "holds 990, but its replay reaches 150"},
        {"no score in hiscore.dat", "", kept, 3, "holds no score"},
        {"a key line left out", dat, replace_line(kept, "278 ", "278 RIGHT"), 3,
         ": frame 300: expected hash"},
        {"a higher score in the replay", dat, replace_line(kept, "# score ", "# score 990"), 3,
         "does not save a best score of 990"},
        {"a broken line", dat, replace_line(kept, "# start ", "# start stage 9"), 2,
         "hiscore.replay:4: a replay has one line '# start"},
        {"not a replay", dat, "just text\n", 2, "hiscore.replay:1: 'just' is not a frame number"},
        {"an empty file", dat, "", 2, "no '# score N' line"},
    };
    for (const auto& c : cases) {
        write_file(dir + "/hiscore.dat", c.dat);
        write_file(dir + "/hiscore.replay", c.replay);
        const RunResult r = check_best(dir);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.what;
    }
    fs::remove(dir + "/hiscore.replay");
    const RunResult missing = check_best(dir);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no replay of the best score"), std::string::npos) << missing.err;
}

TEST(BestReplay, AWindowedRunWithASlowFrameAndANoticeVerifiesHeadless) {
    // The dummy video and audio drivers stand in for a display and a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = fresh_data_folder();
    // A first start (no settings.ini): the window's greeting shows over the
    // first seconds, timed beside the game's clock readings.
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    const RunResult played = run_nupurika({"--data-dir", dir, "--lives", "1", "--input",
                                           SOURCE + "/tests/fixtures/best_score.txt", "--frames",
                                           "700", "--slow-frame", "400:150"});
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(fs::exists(dir + "/config/nupurika/settings.ini")) << "no first start";
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(read_file(dir + "/hiscore.replay").find("\n# clock 400 "), std::string::npos);
    const RunResult checked = check_best(dir);
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_EQ(checked.out, "best score 150 verified\n");
}

TEST(BestReplay, AReplayThatCannotBeWrittenLeavesTheBestScoreSaved) {
    const std::string dir = fresh_data_folder();
    fs::create_directory(dir + "/hiscore.replay.tmp"); // cannot be opened for writing
    const RunResult r = play_to_game_over(dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("replay of the best score not saved"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir + "/hiscore.dat"), "150\n");
    EXPECT_FALSE(fs::exists(dir + "/hiscore.replay"));
}

TEST(BestReplay, ARunThatOutgrowsItsBuffersKeepsNoReplayOfAnEarlierBest) {
    const std::string dir = make_temp_dir();
    const std::string replay = dir + "/" + BEST_REPLAY_NAME;
    set_best_score_dir(dir);
    const auto new_best_on = [&](long frame) {
        ++hi_score_writes;
        testing::internal::CaptureStderr();
        best_log_after_scene(frame);
        return testing::internal::GetCapturedStderr();
    };
    // A key that changes on every frame: one kept change a frame, until
    // there is no room for more.
    best_log_begin(1, {});
    long frame = 1;
    for (; frame <= (1 << 16) + 1; ++frame) {
        key_hold[SCAN_3] = frame % 2;
        best_log_after_scene(frame);
    }
    write_file(replay, "the replay of an earlier best\n");
    EXPECT_NE(new_best_on(frame).find("too long to keep the replay"), std::string::npos);
    EXPECT_FALSE(fs::exists(replay)) << "a replay that does not match the best score was kept";
    // The next run starts with empty buffers and keeps its replay again.
    best_log_begin(1, {});
    key_hold[SCAN_3] = 0;
    best_log_after_scene(1);
    EXPECT_EQ(new_best_on(2), "");
    EXPECT_NE(read_file(replay).find("# hash 2 "), std::string::npos);
    set_best_score_dir("");
    fs::remove_all(dir);
}

TEST(BestReplay, ReadsBackWhatItWrites) {
    BestReplay replay;
    replay.start = {3, 1, 120, true, -5};
    replay.score = 4560;
    replay.frames = 130;
    replay.script.has_seed = true;
    replay.script.seed = 4294967295UL;
    KeyChange change{};
    change.frame = 19;
    change.keys[SCAN_SPACE] = 1;
    replay.script.changes.push_back(change);
    replay.script.checkpoints = {{60, 0x0123456789abcdefULL}, {130, 7}};
    replay.script.clock_lines.push_back({125, {{1, 200000}, {3, -12}}});
    BestReplay again;
    std::string error;
    ASSERT_TRUE(parse_best_replay(best_replay_text(replay), "r", again, error)) << error;
    EXPECT_EQ(best_replay_text(again), best_replay_text(replay));
    EXPECT_EQ(again.start.stage, 3);
    EXPECT_EQ(again.start.best, -5);
    EXPECT_TRUE(again.start.mini_game);
    EXPECT_EQ(again.score, 4560);
    EXPECT_EQ(again.frames, 130);
    // Without the checkpoint of its last frame it proves nothing.
    replay.script.checkpoints.pop_back();
    EXPECT_FALSE(parse_best_replay(best_replay_text(replay), "r", again, error));
    EXPECT_NE(error.find("no hash checkpoint on the last frame, 130"), std::string::npos) << error;
}

// --watch-best plays hiscore.replay to its end with every checkpoint held,
// which needs the best score its title read, and leaves hiscore.dat alone.
TEST(BestReplay, WatchingTheBestScoreHoldsItsCheckpoints) {
    const std::string dir = fresh_data_folder();
    write_file(dir + "/hiscore.dat", "100\n"); // the title reads 100, not the default
    ASSERT_EQ(play_to_game_over(dir).status, 0);
    const std::string best = read_file(dir + "/hiscore.dat");
    ASSERT_EQ(best, "150\n");
    BestReplay replay;
    std::string error;
    ASSERT_TRUE(parse_best_replay(read_file(dir + "/hiscore.replay"), "r", replay, error)) << error;
    ASSERT_EQ(replay.start.best, 100);
    // The best score now differs from the one the run read.
    const RunResult watched =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--watch-best"});
    EXPECT_EQ(watched.status, 0) << watched.err;
    const std::string end =
        "watch: frame " + std::to_string(replay.frames) + " of " + std::to_string(replay.frames);
    EXPECT_NE(watched.out.find(end), std::string::npos) << watched.out;
    EXPECT_EQ(read_file(dir + "/hiscore.dat"), best) << "watching wrote the best score";
    // A replay whose best score read differs leaves its path, and says so.
    write_file(dir + "/hiscore.replay",
               replace_line(read_file(dir + "/hiscore.replay"), "# start",
                            "# start stage 1 lives 1 score 0 mini-game 0 best 0"));
    const RunResult edited =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--watch-best"});
    EXPECT_EQ(edited.status, 3) << edited.out;
    EXPECT_NE(edited.err.find("checkpoint does not hold"), std::string::npos) << edited.err;
    fs::remove(dir + "/hiscore.replay");
    const RunResult missing =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--watch-best"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no replay of the best score"), std::string::npos) << missing.err;
}
