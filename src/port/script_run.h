// An input script played in this process the way the program plays it
// headless, with its keys for any frame in any order: a rewound or seeking
// run asks again for frames it has already played.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "port/input_script.h"
#include "shell/session.h"

using FrameKeys = std::array<uint8_t, 256>;

struct ScriptRun {
    InputScript script;
    std::vector<FrameKeys> keys; // frames 1..last_frame at index frame - 1
    long last_frame = 0;         // the last checkpoint: a recording ends with one
};

// Reads the script; false with the reason in error.
bool load_script_run(const std::string& path, ScriptRun& run, std::string& error);
void make_script_run(const InputScript& script, ScriptRun& run);

// Starts a headless session without pictures for the script (its seed, and
// the --stage it is played with). 0 when the frames may begin.
int start_script_session(const ScriptRun& run, int stage);

// One frame of the script (1..last_frame), with its keys and clock readings.
// hooks may be nullptr.
FrameEnd run_script_frame(const ScriptRun& run, long frame, FrameHooks* hooks = nullptr);

// The state hash after the scene, where the script's checkpoints are taken.
struct SceneHash final : FrameHooks {
    uint64_t hash = 0;
    void after_scene() override;
};
