// Music after a practice rewind or a loaded state: frames played again to
// show an earlier picture start and stop no sound, and a loaded state is put
// back without its frames, so when the rewind ends, or a state is loaded, the
// music the game wants at that frame plays in place of the one left playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "kit/kit_scan_codes.h"
#include "port/practice_session.h"
#include "port/script_run.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

// Stage 1's replay in practice, with the music its calls want after each frame.
struct PracticeMusic : ::testing::Test {
    ScriptRun run;
    PracticeSession session;
    std::vector<int> wanted{-1}; // [frame]
    long play_starts = 0;        // the first frame of the stage's play
    InDataDir data;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt",
                                    run, error))
            << error;
        PracticeStage stage;
        SessionOptions options;
        practice_session_options(stage, options);
        ASSERT_EQ(start_session(options), 0);
        begin_practice_session(session, stage);
    }
    void TearDown() override {
        kit_feed_keys(nullptr);
        kit_end();
    }
    void play(const uint8_t* keys) {
        bool cleared = false;
        ASSERT_EQ(run_practice_frame(session, keys, nullptr, nullptr, cleared), FrameEnd::NEXT);
    }
    // The replay's frames up to frame, kept in wanted.
    void play_to(long frame) {
        for (long f = static_cast<long>(wanted.size()); f <= frame; ++f) {
            play(run.keys[static_cast<size_t>(f - 1)].data());
            wanted.push_back(kit_music().wanted);
            ASSERT_EQ(kit_music().playing, kit_music().wanted) << "frame " << f;
            if (!play_starts && scene == SCENE_PLAY) play_starts = f;
        }
    }
};

} // namespace

// A life given up stops the stage's music; a rewind to before it plays the
// music again once Backspace is let go.
TEST_F(PracticeMusic, ARewindPastALostLifePlaysTheStagesMusicWhenLetGo) {
    for (long frame = 1; !play_starts && frame < run.last_frame; frame += 50)
        play_to(frame);
    ASSERT_GT(play_starts, 0) << "stage 1's play never began";
    const long give_up = play_starts + 100;
    play_to(give_up - 1);
    uint8_t keys[256] = {};
    keys[SCAN_K] = 1;
    for (long frame = give_up; frame < give_up + 100; ++frame) {
        play(keys);
        wanted.push_back(kit_music().wanted);
        keys[SCAN_K] = 0;
    }
    const long from = give_up + 99, back = 110;
    ASSERT_EQ(wanted[static_cast<size_t>(from)], -1) << "the lost life stopped no music";
    ASSERT_NE(wanted[static_cast<size_t>(from - back)], -1);

    uint8_t rewind[256] = {};
    rewind[PRACTICE_REWIND_KEY] = 1;
    for (long step = 1; step <= back; ++step) {
        play(rewind);
        ASSERT_EQ(session.run.frames, from - step) << "the rewind stopped";
        ASSERT_EQ(kit_music().wanted, wanted[static_cast<size_t>(from - step)])
            << step << " frames back";
    }
    // Let go: play goes on from there with the stage's music.
    const uint8_t none[256] = {};
    play(none);
    EXPECT_EQ(kit_music().playing, kit_music().wanted);
    EXPECT_EQ(kit_music().playing, wanted[static_cast<size_t>(from - back)]);
}

TEST_F(PracticeMusic, ALoadedStatePlaysTheMusicOfItsSave) {
    long card = 0; // the stage card's first frame
    for (long frame = 1; !card && frame < run.last_frame; ++frame) {
        play_to(frame);
        if (scene == SCENE_INTERLUDE) card = frame;
    }
    ASSERT_GT(card, 0) << "the stage card never showed";
    // Saved on the card's tenth frame: the state after its ninth.
    play_to(card + 8);
    uint8_t keys[256];
    std::copy_n(run.keys[static_cast<size_t>(card + 8)].data(), 256, keys);
    keys[PRACTICE_SAVE_KEY] = 1;
    play(keys);
    wanted.push_back(kit_music().wanted);
    for (long frame = card + 10; !play_starts || frame < play_starts + 100; ++frame)
        play_to(frame);
    ASSERT_NE(kit_music().playing, wanted[static_cast<size_t>(card + 8)])
        << "the card and the play want the same music";

    uint8_t load[256] = {};
    load[PRACTICE_LOAD_KEY] = 1;
    play(load);
    EXPECT_EQ(scene, SCENE_INTERLUDE);
    EXPECT_EQ(kit_music().playing, kit_music().wanted);
    EXPECT_EQ(kit_music().playing, wanted[static_cast<size_t>(card + 9)]);
}
