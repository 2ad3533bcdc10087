// The rewind buffer puts play back exactly: every stage's replay, rewound at
// three points and played on with the same keys, passes through the same
// state hashes as the run that never went back and still meets every
// checkpoint of its script. The buffer stops at its oldest frame and stays
// within its memory however much each frame changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "kit/kit_harness.h"
#include "port/rewind_buffer.h"
#include "port/script_run.h"
#include "port/trace.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "test_support.h"
#include "world/world.h"

namespace {

struct RewoundReplay {
    const char* file;
    int stage; // the --stage it is played with
};

void PrintTo(const RewoundReplay& r, std::ostream* os) {
    *os << r.file;
}

const RewoundReplay REWOUND_REPLAYS[] = {
    {"stage1.txt", 1},  {"stage2.txt", 2},  {"stage3.txt", 3},  {"stage4.txt", 4},
    {"estage1.txt", 1}, {"estage2.txt", 2}, {"estage3.txt", 3}, {"estage4.txt", 4},
};

class RewoundReplays : public testing::TestWithParam<RewoundReplay> {};

TEST_P(RewoundReplays, PlayOnToTheSameHashes) {
    const RewoundReplay& r = GetParam();
    ScriptRun run;
    std::string error;
    ASSERT_TRUE(
        load_script_run(std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/" + r.file, run, error))
        << error;
    ASSERT_GT(run.last_frame, 2000);
    InDataDir data;
    ASSERT_EQ(start_script_session(run, r.stage), 0);
    // A whole buffer back in the middle of the stage, a few seconds early
    // on, and a single frame near the goal.
    const struct {
        long at;
        int back;
    } rewinds[] = {{run.last_frame / 4, 240},
                   {run.last_frame / 2, REWIND_FRAMES},
                   {run.last_frame * 3 / 4, 1}};
    std::vector<uint64_t> hashes(static_cast<size_t>(run.last_frame + 1));
    RewindBuffer buffer;
    size_t most_bytes = 0;
    size_t next_rewind = 0;
    SceneHash scene_hash;
    for (long frame = 1; frame <= run.last_frame; ++frame) {
        ASSERT_EQ(run_script_frame(run, frame, &scene_hash), FrameEnd::NEXT) << "frame " << frame;
        hashes[static_cast<size_t>(frame)] = state_hash();
        if (const HashCheckpoint* c = checkpoint_at(run.script, frame)) {
            ASSERT_EQ(scene_hash.hash, c->hash) << "checkpoint " << frame;
        }
        rewind_keep(buffer);
        most_bytes = std::max(most_bytes, rewind_bytes(buffer));
        if (next_rewind == std::size(rewinds) || frame != rewinds[next_rewind].at) continue;
        const int back = rewinds[next_rewind++].back;
        ASSERT_EQ(rewind_frames_held(buffer), std::min<long>(frame - 1, REWIND_FRAMES));
        ASSERT_EQ(rewind_back(buffer, back), back);
        EXPECT_EQ(state_hash(), hashes[static_cast<size_t>(frame - back)])
            << "rewound from " << frame;
        for (long again = frame - back + 1; again <= frame; ++again) {
            ASSERT_EQ(run_script_frame(run, again), FrameEnd::NEXT);
            ASSERT_EQ(state_hash(), hashes[static_cast<size_t>(again)])
                << "frame " << again << " played again after the rewind at " << frame;
            rewind_keep(buffer);
        }
    }
    EXPECT_EQ(next_rewind, std::size(rewinds));
    EXPECT_LE(most_bytes, REWIND_MAX_BYTES);
    kit_feed_keys(nullptr);
}

std::string rewound_replay_name(const testing::TestParamInfo<RewoundReplay>& info) {
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Scripts, RewoundReplays, testing::ValuesIn(REWOUND_REPLAYS),
                         rewound_replay_name);

} // namespace

// Past the buffer's length the oldest frames go: a rewind asked for more
// stops at the oldest kept, which is exactly REWIND_FRAMES frames back, and
// a rewind with nothing left stays where it is.
TEST(RewindBuffer, WrapsAroundAndStopsAtTheOldestFrame) {
    InDataDir data;
    SessionOptions options;
    options.stage = 2;
    ASSERT_EQ(start_session(options), 0);
    uint8_t keys[256] = {};
    RewindBuffer buffer;
    std::vector<uint64_t> hashes;
    for (int f = 0; f < 1000; ++f) {
        keys[KEY_SPACE] = f % 40 == 39;
        keys[KEY_RIGHT] = f > 300;
        keys[KEY_X] = f % 30 < 10;
        ASSERT_EQ(run_frame(keys, nullptr), FrameEnd::NEXT);
        hashes.push_back(state_hash());
        rewind_keep(buffer);
    }
    ASSERT_EQ(rewind_frames_held(buffer), REWIND_FRAMES);
    EXPECT_EQ(rewind_back(buffer, 700), REWIND_FRAMES);
    EXPECT_EQ(state_hash(), hashes[999 - REWIND_FRAMES]);
    EXPECT_EQ(rewind_frames_held(buffer), 0);
    EXPECT_EQ(rewind_back(buffer, 5), 0);
    EXPECT_EQ(state_hash(), hashes[999 - REWIND_FRAMES]);
    kit_feed_keys(nullptr);
}

// Frames that change the map's size cannot be patched in place and are kept
// whole (about a megabyte each): the buffer lets its oldest frames go to
// stay within REWIND_MAX_BYTES, and still goes back exactly.
TEST(RewindBuffer, StaysWithinItsMemoryWhenEveryFrameIsKeptWhole) {
    start_headless_game();
    RewindBuffer buffer;
    std::vector<uint64_t> hashes;
    for (int f = 0; f < 60; ++f) {
        map_width = f % 2 ? MAP_STRIDE : MAP_STRIDE - 1;
        map_height = MAP_ROWS;
        set_tile(f, f, 3);
        hashes.push_back(state_hash());
        rewind_keep(buffer);
        ASSERT_LE(rewind_bytes(buffer), REWIND_MAX_BYTES) << "frame " << f;
    }
    const int held = rewind_frames_held(buffer);
    EXPECT_GT(held, 5);
    EXPECT_LT(held, 59) << "every whole frame was kept";
    EXPECT_EQ(rewind_back(buffer, 100), held);
    EXPECT_EQ(state_hash(), hashes[static_cast<size_t>(59 - held)]);
}
