// The practice mode's save state puts the whole game back: a loaded state
// plays a replay on to the same hashes and checkpoints as the first time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_harness.h"
#include "port/save_slot.h"
#include "port/script_run.h"
#include "port/trace.h"
#include "shell/session.h"
#include "test_support.h"

// A loaded save state plays the replay on to the same hashes as the first
// time through, as often as it is loaded; an empty slot loads nothing.
TEST(SaveSlot, LoadPlaysBackToIdenticalHashes) {
    ScriptRun run;
    std::string error;
    ASSERT_TRUE(
        load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage3.txt", run, error))
        << error;
    InDataDir data;
    ASSERT_EQ(start_script_session(run, 3), 0);
    SaveSlot slot;
    long timer = 7;
    EXPECT_FALSE(load_from_slot(slot, timer));
    EXPECT_EQ(timer, 7);
    const long saved_at = run.last_frame / 2;
    std::vector<uint64_t> hashes;
    for (long frame = 1; frame <= run.last_frame; ++frame) {
        ASSERT_EQ(run_script_frame(run, frame), FrameEnd::NEXT);
        if (frame == saved_at) save_to_slot(slot, 1234);
        if (frame >= saved_at) hashes.push_back(state_hash());
    }
    SceneHash scene_hash;
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(load_from_slot(slot, timer));
        EXPECT_EQ(timer, 1234);
        EXPECT_EQ(state_hash(), hashes[0]);
        for (long frame = saved_at + 1; frame <= run.last_frame; ++frame) {
            ASSERT_EQ(run_script_frame(run, frame, &scene_hash), FrameEnd::NEXT);
            ASSERT_EQ(state_hash(), hashes[static_cast<size_t>(frame - saved_at)])
                << "frame " << frame << " after load " << load;
            if (const HashCheckpoint* c = checkpoint_at(run.script, frame)) {
                ASSERT_EQ(scene_hash.hash, c->hash) << "checkpoint " << frame;
            }
        }
    }
    kit_feed_keys(nullptr);
}
