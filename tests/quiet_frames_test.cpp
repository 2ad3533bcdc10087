// Quiet frames are played only to reach another frame: they move the game
// exactly as loud ones do, but draw nothing into the picture, trace nothing
// and count no frame time, and the loud frame after them traces what it
// traces in a run that had no quiet frames.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "port/script_run.h"
#include "port/trace.h"
#include "test_support.h"

namespace {

constexpr long QUIET_FROM = 200, QUIET_TO = 320, LAST = 360;

// The frame intervals kept for the F3 graph, oldest first.
std::vector<int64_t> frame_times() {
    std::vector<int64_t> times(120);
    long late = 0;
    times.resize(static_cast<size_t>(kit_recent_frame_times(times.data(), &late)));
    times.push_back(late);
    return times;
}

struct Played {
    std::vector<uint64_t> hashes; // [frame - 1]
    std::vector<std::string> calls;
};

Played play_stage_one(bool with_quiet_frames) {
    ScriptRun run;
    std::string error;
    EXPECT_TRUE(
        load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/stage1.txt", run, error))
        << error;
    SessionOptions options;
    options.render = true;
    options.trace = true;
    EXPECT_EQ(start_session(options), 0);
    kit_trace_take();
    Played played;
    std::vector<uint32_t> picture;
    std::vector<int64_t> times;
    for (long frame = 1; frame <= LAST; ++frame) {
        const bool quiet = with_quiet_frames && frame >= QUIET_FROM && frame <= QUIET_TO;
        if (quiet && frame == QUIET_FROM) {
            picture.assign(kit_pixels(), kit_pixels() + 640 * 480);
            times = frame_times();
        }
        kit_set_quiet(quiet);
        EXPECT_EQ(run_script_frame(run, frame), FrameEnd::NEXT);
        kit_set_quiet(false);
        played.hashes.push_back(state_hash());
        played.calls.push_back(kit_trace_take());
        if (quiet) {
            EXPECT_EQ(played.calls.back(), "") << "frame " << frame;
            EXPECT_EQ(std::memcmp(picture.data(), kit_pixels(), picture.size() * 4), 0)
                << "frame " << frame << " drew";
            EXPECT_EQ(frame_times(), times) << "frame " << frame << " was timed";
        }
    }
    kit_feed_keys(nullptr);
    return played;
}

} // namespace

TEST(QuietFrames, MoveTheGameAsLoudOnesButDrawAndTraceNothing) {
    InDataDir data;
    const Played loud = play_stage_one(false);
    const Played quiet = play_stage_one(true);
    ASSERT_EQ(loud.hashes.size(), quiet.hashes.size());
    for (size_t i = 0; i < loud.hashes.size(); ++i)
        ASSERT_EQ(loud.hashes[i], quiet.hashes[i]) << "frame " << i + 1;
    EXPECT_NE(loud.calls[QUIET_FROM], "") << "a loud frame traces its calls";
    for (long frame = QUIET_TO + 1; frame <= LAST; ++frame)
        ASSERT_EQ(loud.calls[static_cast<size_t>(frame - 1)],
                  quiet.calls[static_cast<size_t>(frame - 1)])
            << "frame " << frame;
}
