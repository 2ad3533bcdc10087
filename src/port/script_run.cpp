/*
 * Expands an input script into a table with the full keyboard for each frame, starts a session
 * with the script's seed, and plays single frames from that table. Looking up keys in any order is
 * possible because no entry depends on having read the one before it.
 */
#include "port/script_run.h"

#include <cstring>

#include "port/trace.h"

bool load_script_run(const std::string& path, ScriptRun& run, std::string& error) {
    InputScript script;
    if (!load_input_script(path, script, error)) return false;
    make_script_run(script, run);
    return true;
}

void make_script_run(const InputScript& script, ScriptRun& run) {
    run.script = script;
    // Key changes after the last checkpoint are left out; a script with no checkpoints gives no
    // frames.
    run.last_frame = script.checkpoints.empty() ? 0 : script.checkpoints.back().frame;
    run.keys.assign(static_cast<size_t>(run.last_frame), FrameKeys{});
    FrameKeys held{};
    size_t next = 0;
    for (long frame = 1; frame <= run.last_frame; ++frame) {
        // Several changes on one frame apply in turn, the last winning; one at frame 3 first shows
        // in keys[2].
        while (next < script.changes.size() && script.changes[next].frame <= frame) {
            std::memcpy(held.data(), script.changes[next].keys, held.size());
            ++next;
        }
        run.keys[static_cast<size_t>(frame - 1)] = held;
    }
}

int start_script_session(const ScriptRun& run, int stage) {
    SessionOptions options;
    options.stage = stage;
    if (run.script.has_seed) options.seed = static_cast<uint32_t>(run.script.seed);
    return start_session(options);
}

FrameEnd run_script_frame(const ScriptRun& run, long frame, FrameHooks* hooks) {
    const ClockLine* line = clock_line_at(run.script, frame);
    return run_frame(run.keys[static_cast<size_t>(frame - 1)].data(), hooks,
                     line ? &line->shifts : nullptr);
}

void SceneHash::after_scene() {
    hash = state_hash();
}
