// Where the program's frames go: the game as it was started, a practice
// run, or the practice menu between runs; the options screen opens over any
// of them from a pause, and over the title. Tab on the title opens the menu;
// Escape in practice goes back to it, and Escape in the menu back to a fresh
// title. A headless --practice run ends at its clear instead, for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit_harness.h"
#include "kit/kit_scan_codes.h"
#include "port/options_screen.h"
#include "port/practice_menu.h"
#include "port/practice_session.h"
#include "shell/session.h"

constexpr uint8_t PRACTICE_MENU_KEY = SCAN_TAB;

enum class FlowMode { GAME, PRACTICE, MENU };

struct PracticeFlow {
    FlowMode mode = FlowMode::GAME;
    SessionOptions game;         // the program's own start: the title it goes back to
    bool clear_ends_run = false; // a headless --practice run
    PracticeSession practice;
    PracticeMenu menu;
    OptionsScreen options;         // opened after a frame, run before the next one
    bool options_on_title = false; // --options: opened once the title has faded in
    bool pad_prompts = false;      // --prompts pad: prompts name the pad's buttons
};

// The session options for the program's start: the game's, or the stage's
// when it starts in practice.
SessionOptions flow_session_options(const SessionOptions& game, const PracticeStage* practice);

// After the session started, before its first frame.
void begin_practice_flow(PracticeFlow& flow, const SessionOptions& game,
                         const PracticeStage* practice, bool clear_ends_run);

// One frame in whichever mode the flow is, with the player's keys (nullptr:
// the keyboard, as run_frame takes them). run_ended is set when a headless
// practice run has cleared its stage.
FrameEnd run_flow_frame(PracticeFlow& flow, const uint8_t* keys, FrameHooks* hooks,
                        const std::vector<KitClockShift>* clock, bool& run_ended);
