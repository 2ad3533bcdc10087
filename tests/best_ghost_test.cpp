// The best score's run as the ghost of a stage with no practice run kept:
// hiscore.replay is played from a fresh session's state to the stage, and
// on from there beside the live game. The live game's states and traces
// are those it has without it, the player's best-score files are never
// touched, and the ghost stands where the recorded run's player stood.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cli_support.h"
#include "ghost_support.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/best_replay.h"
#include "port/practice_session.h"
#include "port/session_start.h"
#include "port/trace.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"
#include "shell/snapshot.h"
#include "test_support.h"

namespace {

std::string replay_path(const std::string& name) {
    return std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/" + name + ".txt";
}

ScriptRun load_replay(const std::string& name) {
    ScriptRun run;
    std::string error;
    EXPECT_TRUE(load_script_run(replay_path(name), run, error)) << error;
    return run;
}

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A player whose best score (777) was saved with the run of a stage replay:
// the player's data folder, best-score folder and temporary folder are the
// test's own.
struct BestScorePlayer {
    explicit BestScorePlayer(const std::string& replay) {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
        set_best_score_dir(best);
        BestReplay saved;
        std::string error;
        EXPECT_TRUE(load_input_script(replay_path(replay), saved.script, error)) << error;
        saved.script.has_seed = true;
        saved.score = 777;
        saved.frames = saved.script.checkpoints.back().frame;
        write_file(best + "/" + HISCORE_FILE_NAME, "777\n");
        write_file(best + "/" + BEST_REPLAY_NAME, best_replay_text(saved));
        want_ghost(true);
    }
    ~BestScorePlayer() {
        set_best_score_dir("");
        unsetenv("XDG_DATA_HOME");
        unsetenv("TMPDIR");
        KitPrefs prefs = kit_prefs();
        prefs.ghost = KitPrefs{}.ghost;
        kit_set_prefs(prefs);
    }
    const std::string data = make_temp_dir(), best = make_temp_dir(), tmp = make_temp_dir();
};

// The player's world position after each frame of a whole run of the script.
std::vector<std::pair<int, int>> where_the_run_stood(const ScriptRun& run) {
    EXPECT_EQ(start_script_session(run, 1), 0);
    std::vector<std::pair<int, int>> at;
    for (long frame = 1; frame <= run.last_frame; ++frame) {
        run_script_frame(run, frame);
        at.emplace_back(player.pos_x, player.pos_y);
    }
    return at;
}

struct Seen {
    Practised practised;
    long where_run_was = 0;       // ghosts on show where the recorded run's player stood
    std::vector<std::string> tmp; // the temporary folder's names while playing
};

// The stage in practice with `keys` from frame 1 to their end and none
// after. `stood`: where the best run's player was after each of its frames,
// or empty.
Seen practise(PracticeSession& session, const PracticeStage& stage, const ScriptRun* keys,
              long frames, const std::vector<std::pair<int, int>>& stood, const std::string& tmp) {
    Seen seen;
    const FrameKeys none{};
    const auto keys_of = [&](long frame) {
        if (frame == 1) seen.tmp = names_in(tmp);
        return (keys && frame <= keys->last_frame ? keys->keys[frame - 1] : none).data();
    };
    const auto see = [&](long frame, const KitGhost& ghost) {
        const long own = session.ghost.first + frame - session.ghost.lead;
        if (stood.empty() || own < 1 || own > static_cast<long>(stood.size())) return;
        const std::pair<int, int>& was = stood[static_cast<size_t>(own - 1)];
        // The live player's view of the world moved onto the ghost's.
        seen.where_run_was += stands_on(ghost.draws[0], was.first - player.pos_x + player.screen_x,
                                        was.second - player.pos_y + player.screen_y);
    };
    seen.practised = practise_stage(session, stage, keys_of, frames, see);
    return seen;
}

} // namespace

// The hashes after each of the first frames of stage 1's keys.
std::vector<uint64_t> first_hashes(const ScriptRun& run) {
    std::vector<uint64_t> hashes;
    for (long frame = 1; frame <= 300; ++frame) {
        run_script_frame(run, frame);
        hashes.push_back(state_hash());
    }
    return hashes;
}

TEST(SessionStart, IsTheStateAFreshSessionWithThoseOptionsStartsWith) {
    InDataDir data;
    const ScriptRun run = load_replay("stage1");
    for (const bool mini : {false, true}) {
        SessionOptions other;
        other.seed = 4321;
        other.stage = mini ? 1 : 3;
        other.lives = 2;
        other.score = 1500;
        other.mini_game = mini;
        ASSERT_EQ(start_session(other), 0);
        const uint64_t fresh = state_hash();
        const std::vector<uint64_t> fresh_run = first_hashes(run);

        ASSERT_EQ(start_session(SessionOptions{}), 0);
        keep_session_start();
        first_hashes(run);
        ASSERT_TRUE(enter_session_start(other));
        EXPECT_EQ(state_hash(), fresh) << "mini game " << mini;
        EXPECT_EQ(first_hashes(run), fresh_run) << "mini game " << mini;
    }
}

TEST(BestGhost, PlaysTheStageBesideTheLiveGameAndLeavesThePlayersFilesAlone) {
    InDataDir data;
    BestScorePlayer best("stage1");
    const ScriptRun keys = load_replay("stage1");
    const std::vector<std::string> files = names_in(best.best);
    PracticeSession session;
    const PracticeStage one{};

    want_ghost(false);
    // Both after a first session, as the stage card's font is made once a process.
    practise(session, one, &keys, 400, {}, best.tmp);
    const Practised without = practise(session, one, &keys, 4000, {}, best.tmp).practised;
    ASSERT_TRUE(without.cleared);
    EXPECT_EQ(without.ghost_frames, 0) << "the setting is off";
    want_ghost(true);
    const Seen seen = practise(session, one, &keys, 4000, {}, best.tmp);
    const Practised& with = seen.practised;
    ASSERT_TRUE(session.ghost.from_best);
    ASSERT_TRUE(with.cleared);
    ASSERT_EQ(with.hashes.size(), without.hashes.size());
    for (size_t i = 0; i < without.hashes.size(); ++i) {
        ASSERT_EQ(with.hashes[i], without.hashes[i]) << "frame " << i + 1;
        ASSERT_EQ(with.calls[i], without.calls[i]) << "frame " << i + 1;
    }
    EXPECT_GT(with.ghost_frames, 1000) << "the ghost is on show through play";
    EXPECT_EQ(with.ghost_on_player, with.ghost_frames)
        << "the run's own keys: the ghost stands on the live player";
    EXPECT_EQ(seen.tmp.size(), 1u) << "the run's own best-score folder while it plays";

    end_ghost(session.ghost);
    EXPECT_EQ(names_in(best.tmp).size(), 0u) << "its folder goes with it";
    EXPECT_EQ(read_file(best.best + "/" + HISCORE_FILE_NAME), "777\n");
    EXPECT_EQ(names_in(best.best), files);

    // A practice run kept of the stage is the ghost instead: the player's best.
    ASSERT_TRUE(keep_best_practice_run(session));
    practise(session, one, &keys, 100, {}, best.tmp);
    EXPECT_TRUE(session.ghost.on);
    EXPECT_FALSE(session.ghost.from_best);
}

// The best score's run plays on through its clear, which stops its music;
// the live player, left standing in the stage, wants the stage's music all
// along.
TEST(BestGhost, ItsClearLeavesTheLiveGamesMusicAlone) {
    InDataDir data;
    BestScorePlayer best("stage1");
    ScriptRun keys = load_replay("stage1");
    keys.last_frame = 600;
    PracticeSession session;
    const PracticeStage one{};

    want_ghost(false);
    const Practised without = practise(session, one, &keys, 2600, {}, best.tmp).practised;
    want_ghost(true);
    const Practised with = practise(session, one, &keys, 2600, {}, best.tmp).practised;
    ASSERT_TRUE(session.ghost.from_best);
    EXPECT_TRUE(session.ghost.ended) << "the ghost never left the stage";
    EXPECT_EQ(with.music, without.music);
    end_ghost(session.ghost);
}

TEST(BestGhost, IsReachedThroughTheStagesBeforeAndStandsWhereTheRunStood) {
    InDataDir data;
    BestScorePlayer best("whole_game");
    const ScriptRun whole = load_replay("whole_game");
    const std::vector<std::pair<int, int>> stood = where_the_run_stood(whole);
    PracticeSession session;
    PracticeStage three;
    three.stage = 3;

    // The player stands still; the ghost plays the recorded run's stage 3.
    const Seen seen = practise(session, three, nullptr, 1500, stood, best.tmp);
    const Practised& with = seen.practised;
    ASSERT_TRUE(session.ghost.from_best);
    EXPECT_GT(session.ghost.first, 3000) << "stage 3 comes after two stages";
    EXPECT_GT(with.ghost_frames, 1000);
    EXPECT_EQ(seen.where_run_was, with.ghost_frames);
    EXPECT_LT(with.ghost_on_player, 100) << "the ghost goes its own way";
    std::printf("the ghost of stage 3 started in %.1f ms\n", with.begin_ms);

    want_ghost(false);
    const Practised without = practise(session, three, nullptr, 1500, {}, best.tmp).practised;
    EXPECT_EQ(without.hashes, with.hashes);
    EXPECT_EQ(without.calls, with.calls);

    // Stage 4, the last one the run reaches: its start is the longest.
    want_ghost(true);
    PracticeStage four;
    four.stage = 4;
    const Seen last = practise(session, four, nullptr, 400, stood, best.tmp);
    ASSERT_TRUE(session.ghost.from_best);
    EXPECT_GT(last.practised.ghost_frames, 100);
    EXPECT_EQ(last.where_run_was, last.practised.ghost_frames);
    std::printf("the ghost of stage 4 (from frame %ld of its run) started in %.1f ms\n",
                session.ghost.first, last.practised.begin_ms);

    // A stage the run never plays has no ghost.
    PracticeStage expert;
    expert.expert = true;
    practise(session, expert, nullptr, 10, {}, best.tmp);
    EXPECT_FALSE(session.ghost.on);
    EXPECT_EQ(names_in(best.tmp).size(), 0u);
}
