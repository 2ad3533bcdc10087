// The corner line a practice run keeps over the picture: "PRACTICE" and the
// timer, which counts exactly the frames of play before the goal and stands
// still from the goal on; it goes back with the game on a rewind.
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/practice_session.h"
#include "port/practice_times.h"
#include "port/script_run.h"
#include "shell/game_state.h"
#include "test_support.h"

TEST(PracticeCorner, ShowsTheTimerOfTheFramesOfPlay) {
    ScriptRun run;
    std::string error;
    ASSERT_TRUE(
        load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt", run, error))
        << error;
    InDataDir data;
    PracticeStage stage;
    SessionOptions options;
    practice_session_options(stage, options);
    ASSERT_EQ(start_session(options), 0);
    PracticeSession session;
    begin_practice_session(session, stage);
    EXPECT_STREQ(kit_corner_text(), "PRACTICE 0.00");
    long played = 0, cleared_at = 0;
    for (long frame = 1; frame <= run.last_frame && !cleared_at; ++frame) {
        bool cleared = false;
        ASSERT_EQ(run_practice_frame(session, run.keys[static_cast<size_t>(frame - 1)].data(),
                                     nullptr, nullptr, cleared),
                  FrameEnd::NEXT);
        if (scene == SCENE_PLAY && !player.stage_clear) ++played;
        ASSERT_EQ(kit_corner_text(), "PRACTICE " + practice_time_text(played)) << "frame " << frame;
        if (cleared) cleared_at = frame;
    }
    ASSERT_GT(cleared_at, 0) << "the replay's goal was never taken";
    EXPECT_EQ(session.run.timer_frames, played);
    // Backspace held for 62 frames goes back to the 62nd frame before the
    // goal's: the first step lands on the last frame the timer counted.
    uint8_t rewind[256] = {};
    rewind[PRACTICE_REWIND_KEY] = 1;
    bool cleared = false;
    for (int frame = 0; frame < 62; ++frame)
        ASSERT_EQ(run_practice_frame(session, rewind, nullptr, nullptr, cleared), FrameEnd::NEXT);
    EXPECT_EQ(session.run.timer_frames, played - 61);
    EXPECT_EQ(kit_corner_text(), "PRACTICE " + practice_time_text(played - 61));
    kit_feed_keys(nullptr);
    kit_end();
}
