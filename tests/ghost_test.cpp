// The ghost of practice: a cleared run is kept as the stage's best run, and
// a later run of the stage plays it beside the live game. The live game's
// states and traces are those it has without a ghost, frame for frame; the
// ghost stands where its own run stood, in the live game's view; the
// setting turns it off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"
#include "ghost_support.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/game_version.h"
#include "port/practice_session.h"
#include "port/trace.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

// A player's data folder of its own, where the best runs are kept.
struct PlayerFolder {
    PlayerFolder() { setenv("XDG_DATA_HOME", dir.c_str(), 1); }
    ~PlayerFolder() {
        unsetenv("XDG_DATA_HOME");
        KitPrefs prefs = kit_prefs();
        prefs.ghost = KitPrefs{}.ghost;
        kit_set_prefs(prefs);
    }
    const std::string dir = make_temp_dir();
};

const PracticeStage STAGE_ONE{};

// Stage 1 in practice with the keys of its replay from frame 1 to `until`
// and none after, to its clear or `frames` frames.
Practised practise(PracticeSession& session, long until, long frames) {
    ScriptRun replay;
    std::string error;
    EXPECT_TRUE(load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt",
                                replay, error))
        << error;
    const FrameKeys none{};
    return practise_stage(
        session, STAGE_ONE,
        [&](long frame) {
            return (frame <= until && frame <= replay.last_frame ? replay.keys[frame - 1] : none)
                .data();
        },
        frames);
}

} // namespace

TEST(Ghost, TheLiveGameIsTheSameWithAndWithoutItAndTheSameRunMatchesTheLivePlayer) {
    InDataDir data;
    PlayerFolder folder;
    PracticeSession session;
    want_ghost(true);
    const Practised first = practise(session, 100000, 4000);
    ASSERT_TRUE(first.cleared);
    EXPECT_EQ(first.ghost_frames, 0) << "no run was kept yet";
    ASSERT_TRUE(keep_best_practice_run(session));
    const std::string kept = read_file(folder.dir + "/nupurika/practice-run-1.txt");
    EXPECT_NE(kept.find(game_version_line()), std::string::npos) << "the game's version line";
    EXPECT_NE(kept.find("\n# start "), std::string::npos);

    // Both after a first session, as the stage card's font is made once a process.
    want_ghost(false);
    const Practised without = practise(session, 100000, 4000);
    EXPECT_EQ(without.ghost_frames, 0) << "the setting is off";
    want_ghost(true);
    const Practised again = practise(session, 100000, 4000);
    ASSERT_TRUE(again.cleared);
    ASSERT_EQ(again.hashes.size(), without.hashes.size());
    EXPECT_EQ(again.hashes, first.hashes);
    for (size_t i = 0; i < without.hashes.size(); ++i) {
        ASSERT_EQ(again.hashes[i], without.hashes[i]) << "frame " << i + 1;
        ASSERT_EQ(again.calls[i], without.calls[i]) << "frame " << i + 1;
    }
    EXPECT_GT(again.ghost_frames, 1000) << "the ghost is on show through play";
    EXPECT_EQ(again.ghost_on_player, again.ghost_frames)
        << "the same keys: the ghost stands on the live player";
}

TEST(Ghost, GoesItsOwnWayWhenThePlayerStopsAndTheSettingTurnsItOff) {
    InDataDir data;
    PlayerFolder folder;
    PracticeSession session;
    want_ghost(true);
    ASSERT_TRUE(practise(session, 100000, 4000).cleared);
    ASSERT_TRUE(keep_best_practice_run(session));

    // The player lets go of every key at frame 600; the ghost runs on to its
    // clear, which stops its music, and not the live game's.
    const Practised stopped = practise(session, 600, 2400);
    EXPECT_GT(stopped.ghost_frames, 700);
    EXPECT_LT(stopped.ghost_on_player, stopped.ghost_frames - 100);

    want_ghost(false);
    const Practised off = practise(session, 600, 2400);
    EXPECT_EQ(off.ghost_frames, 0);
    EXPECT_EQ(off.hashes, stopped.hashes);
    EXPECT_EQ(off.music, stopped.music);
}
