// One session of the game and one whole frame of it. The program, the soak,
// the replay search, the tests and the fuzz targets all start and step the
// game through these two, so a run in any of them is a run of the program:
// a replay found by the search plays the same in the program.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit_harness.h"

struct SessionOptions {
    bool headless = true;   // false: the window, the sound card and the keyboard
    bool render = false;    // composite pictures headless (the window always does)
    uint32_t seed = 1;      // seed of kit_random
    bool trace = false;     // record the kit calls for the frame trace
    bool mini_game = false; // the start-up setting
    int stage = 1;          // the stage the title leads to
    int lives = 0;          // lives at the start; 0 keeps the start value
    int32_t score = 0;      // the score the first game starts with
    bool assets = true;     // false: open the kit only (tests that load what they need)
    uint32_t max_picture_pixels = KitOptions{}.max_picture_pixels; // the fuzzers lower it
};

// Sets the kit up, gives every game variable its start value, applies the
// options and starts up: window, draw target, assets and the opening fade.
// 0 when the frame loop may begin, -1 when the kit cannot start, 1 when the
// window was closed before the first frame.
int start_session(const SessionOptions& options);

// The game's start values with the options' start-up settings, as
// start_session gives them before it opens the kit.
void apply_start_options(const SessionOptions& options);

// What the program and the tools do around the steps of a frame.
struct FrameHooks {
    virtual void after_scene() {}   // the state is the frame's: trace it, record it
    virtual void after_present() {} // the picture is the frame's: screenshots

  protected:
    ~FrameHooks() = default;
};

enum class FrameEnd {
    NEXT,       // the loop goes on
    QUIT,       // Escape or a clearing failure ended the loop before the scene
    LOOP_ENDED, // after the frame: the window was closed or the kit shut down
};

// One whole frame: clear, keys, Escape, fade, one scene, present, pacing and
// window messages. keys: the 256 key states to play with (nullptr: the
// keyboard, or whatever was fed before). hooks may be nullptr. clock: the
// frame's clock readings from a recording, which a headless run gives back.
FrameEnd run_frame(const uint8_t* keys, FrameHooks* hooks,
                   const std::vector<KitClockShift>* clock = nullptr);
