#include "port/watch_player.h"

#include <algorithm>

bool open_watch(WatchPlayer& watch, const std::string& path, int stage, std::string& error) {
    watch = WatchPlayer{};
    if (!load_script_run(path, watch.run, error)) return false;
    if (start_script_session(watch.run, stage) != 0) {
        error = "the game cannot start";
        return false;
    }
    watch.snapshots.emplace_back();
    save_snapshot(watch.snapshots.back());
    return true;
}

bool watch_step(WatchPlayer& watch) {
    if (watch.ended || watch.frame >= watch.run.last_frame) return false;
    const long frame = watch.frame + 1;
    SceneHash scene;
    if (run_script_frame(watch.run, frame, &scene) != FrameEnd::NEXT) watch.ended = true;
    watch.frame = frame;
    if (frame <= watch.reached) return true;
    watch.reached = frame;
    const HashCheckpoint* checkpoint = checkpoint_at(watch.run.script, frame);
    if (checkpoint && checkpoint->hash != scene.hash && watch.mismatch == 0) watch.mismatch = frame;
    if (frame % WATCH_SNAPSHOT_EVERY == 0) {
        watch.snapshots.emplace_back();
        save_snapshot(watch.snapshots.back());
    }
    return true;
}

void watch_seek(WatchPlayer& watch, long frame) {
    frame = std::clamp(frame, 0L, watch.run.last_frame);
    // Back, or further on than the next kept state: from the last kept state
    // at or before the target (or the furthest one reached).
    if (frame < watch.frame || frame - watch.frame > WATCH_SNAPSHOT_EVERY) {
        const long kept = std::min(frame, watch.reached) / WATCH_SNAPSHOT_EVERY;
        if (frame < watch.frame || kept * WATCH_SNAPSHOT_EVERY > watch.frame) {
            restore_snapshot(watch.snapshots[static_cast<size_t>(kept)]);
            watch.frame = kept * WATCH_SNAPSHOT_EVERY;
            watch.ended = false;
        }
    }
    while (watch.frame < frame && watch_step(watch)) {
    }
}
