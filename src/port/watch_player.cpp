#include "port/watch_player.h"

#include <algorithm>
#include <utility>

#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/quiet_frames.h"
#include "port/trace.h"
#include "shell/game_state.h"

namespace {

void keep_snapshot(WatchPlayer& watch) {
    watch.snapshots.emplace_back();
    save_snapshot(watch.snapshots.back());
    watch.music.push_back(kit_music().wanted);
}

// The game after frame `kept` * WATCH_SNAPSHOT_EVERY, with the music it wants.
void restore_kept(WatchPlayer& watch, long kept) {
    restore_snapshot(watch.snapshots[static_cast<size_t>(kept)]);
    kit_want_music(watch.music[static_cast<size_t>(kept)]);
    watch.frame = kept * WATCH_SNAPSHOT_EVERY;
    watch.ended = false;
}

// The back buffer keeps each frame's wanted music beside its state.
void keep_back(WatchPlayer& watch) {
    const int wanted = kit_music().wanted;
    rewind_keep(watch.back, &wanted, sizeof wanted);
}

} // namespace

bool open_watch(WatchPlayer& watch, const std::string& path, SessionOptions options,
                std::string& error) {
    ScriptRun run;
    if (!load_script_run(path, run, error)) return false;
    return open_watch(watch, std::move(run), options, error);
}

bool open_watch(WatchPlayer& watch, ScriptRun run, SessionOptions options, std::string& error) {
    watch = WatchPlayer{};
    watch.run = std::move(run);
    if (watch.run.script.has_seed) options.seed = static_cast<uint32_t>(watch.run.script.seed);
    if (start_session(options) != 0) {
        error = "the game cannot start";
        return false;
    }
    keep_snapshot(watch);
    return true;
}

bool open_practice_watch(WatchPlayer& watch, ScriptRun run, const GameSnapshot& start,
                         SessionOptions options, std::string& error) {
    if (!open_watch(watch, std::move(run), options, error)) return false;
    restore_snapshot(start);
    save_snapshot(watch.snapshots.front());
    watch.practice = true;
    return true;
}

namespace {

// Practice gives back a life lost after the frame on which play began.
struct PracticeLives {
    bool on = false;
    int32_t lives = player.lives;
    void keep() const {
        if (on && player.lives < lives) player.lives = lives;
    }
};

} // namespace

bool watch_step(WatchPlayer& watch) {
    if (watch.ended || watch.frame >= watch.run.last_frame) return false;
    const long frame = watch.frame + 1;
    const bool was_playing = scene == SCENE_PLAY;
    PracticeLives lives;
    lives.on = watch.practice && watch.stage_starts.size() > 1 && watch.stage_starts[1] < frame;
    SceneHash after_scene;
    if (run_script_frame(watch.run, frame, &after_scene) != FrameEnd::NEXT) watch.ended = true;
    lives.keep();
    if (watch.practice && checkpoint_at(watch.run.script, frame)) after_scene.hash = state_hash();
    watch.frame = frame;
    ++watch.played;
    if (frame <= watch.reached) return true;
    watch.reached = frame;
    if (!was_playing && scene == SCENE_PLAY) watch.stage_starts.push_back(frame);
    const HashCheckpoint* checkpoint = checkpoint_at(watch.run.script, frame);
    if (checkpoint && checkpoint->hash != after_scene.hash && watch.mismatch == 0)
        watch.mismatch = frame;
    if (frame % WATCH_SNAPSHOT_EVERY == 0) keep_snapshot(watch);
    return true;
}

void watch_seek(WatchPlayer& watch, long frame) {
    const QuietFrames quiet;
    frame = std::clamp(frame, 0L, watch.run.last_frame);
    // Back, or further on than the next kept state: from the last kept state
    // at or before the target (or the furthest one reached).
    if (frame < watch.frame || frame - watch.frame > WATCH_SNAPSHOT_EVERY) {
        const long kept = std::min(frame, watch.reached) / WATCH_SNAPSHOT_EVERY;
        if (frame < watch.frame || kept * WATCH_SNAPSHOT_EVERY > watch.frame)
            restore_kept(watch, kept);
    }
    while (watch.frame < frame && watch_step(watch)) {
    }
}

void watch_show(WatchPlayer& watch, long frame) {
    watch_seek(watch, frame - 1);
    if (frame > 0) watch_step(watch);
    kit_sync_music();
}

namespace {

// Fills `back` with the frames from the kept state at or before `frame` up to it.
void keep_frames_up_to(WatchPlayer& watch, long frame) {
    const QuietFrames quiet;
    restore_kept(watch, frame / WATCH_SNAPSHOT_EVERY);
    rewind_clear(watch.back);
    keep_back(watch);
    while (watch.frame < frame && watch_step(watch))
        keep_back(watch);
    watch.back_newest = watch.frame;
}

} // namespace

bool watch_step_back(WatchPlayer& watch) {
    if (watch.frame <= 0) return false;
    if (watch.frame == 1) {
        watch_seek(watch, 0);
        return true;
    }
    // The state after the frame before the one to show, then that frame played.
    const long before = watch.frame - 2;
    if (watch.back_newest == before + 1 && rewind_frames_held(watch.back) > 0) {
        int wanted = -1;
        rewind_back(watch.back, 1, &wanted, sizeof wanted);
        kit_want_music(wanted);
        watch.back_newest = before;
        watch.frame = before;
        watch.ended = false;
    } else {
        keep_frames_up_to(watch, before);
    }
    watch_step(watch);
    return true;
}

bool watch_pass_slice(WatchPlayer& watch, long frames) {
    if (watch.passed) return false;
    const QuietFrames quiet;
    const long view = watch.frame;
    const bool view_ended = watch.ended;
    const int view_music = kit_music().wanted;
    save_snapshot(watch.view);
    // It stops on a kept state, where the next slice starts without replaying.
    const long slices = std::max(1L, frames / WATCH_SNAPSHOT_EVERY);
    const long target =
        std::min(watch.run.last_frame,
                 (watch.reached / WATCH_SNAPSHOT_EVERY + slices) * WATCH_SNAPSHOT_EVERY);
    watch_seek(watch, target);
    watch.passed = watch.ended || watch.reached >= watch.run.last_frame;
    restore_snapshot(watch.view);
    kit_want_music(view_music);
    watch.frame = view;
    watch.ended = view_ended;
    return !watch.passed;
}

bool watch_pass_until(WatchPlayer& watch, std::chrono::steady_clock::time_point until) {
    using clock = std::chrono::steady_clock;
    for (;;) {
        const clock::time_point start = clock::now();
        if (start + watch.slice_time >= until) {
            // One slow slice must not keep the pass waiting for ever.
            watch.slice_time /= 2;
            return !watch.passed;
        }
        if (!watch_pass_slice(watch, WATCH_SNAPSHOT_EVERY)) return false;
        watch.slice_time = clock::now() - start;
    }
}
