/*
 * Plays one practice stage in-process and records, after every frame, the state hash, traced calls
 * and wanted music, so that runs with and without a ghost can be compared entry by entry.
 */
#include "ghost_support.h"

#include <gtest/gtest.h>

#include <chrono>

#include "player/player_state.h"
#include "port/session_start.h"
#include "port/trace.h"
#include "shell/game_state.h"

Practised practise_stage(PracticeSession& session, const PracticeStage& stage,
                         const PractiseKeys& keys, long frames, const SeeGhost& see) {
    SessionOptions options;
    options.trace = true;
    practice_session_options(stage, options);
    EXPECT_EQ(start_session(options), 0);
    keep_session_start();
    Practised out;
    const auto start = std::chrono::steady_clock::now();
    begin_practice_session(session, stage);
    out.begin_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Calls traced while the session began are thrown away; otherwise they would be counted in
    // frame 1's entry.
    kit_trace_take();
    for (long frame = 1; frame <= frames && !out.cleared; ++frame) {
        EXPECT_EQ(run_practice_frame(session, keys(frame), nullptr, nullptr, out.cleared),
                  FrameEnd::NEXT);
        out.hashes.push_back(state_hash());
        out.calls.push_back(kit_trace_take());
        out.music.push_back(kit_music().wanted);
        const KitGhost* ghost = kit_ghost();
        // The three lists are already filled here, so they keep one entry per frame whether or not
        // a ghost shows.
        if (!ghost) continue;
        EXPECT_EQ(scene, SCENE_PLAY) << "a ghost outside play, frame " << frame;
        ++out.ghost_frames;
        out.ghost_on_player +=
            ghost->count > 0 && stands_on(ghost->draws[0], player.screen_x, player.screen_y);
        if (see) see(frame, *ghost);
    }
    kit_feed_keys(nullptr);
    return out;
}

bool stands_on(const KitDraw& d, int x, int y) {
    // For a player at x 100, pictures at 100 and 68 both match.
    return d.y == y && (d.x == x || d.x == x - 32);
}

// Changes a copy of the current settings, leaving the others as they were.
void want_ghost(bool on) {
    KitPrefs prefs = kit_prefs();
    prefs.ghost = on;
    kit_set_prefs(prefs);
}
