// Practice around the frames: the run (practice_run.h), a held key that
// walks back through the last ten seconds, one save state, and the corner
// line with the timer. The practice keys never reach the game, so its hold
// counters, traces and hashes are those of the keys the player plays with.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit_harness.h"
#include "kit/kit_scan_codes.h"
#include "port/ghost.h"
#include "port/practice_recording.h"
#include "port/practice_run.h"
#include "port/rewind_buffer.h"
#include "port/save_slot.h"
#include "shell/session.h"

// Held: play runs backwards a frame at a time. Pressed: save, load.
constexpr uint8_t PRACTICE_REWIND_KEY = SCAN_BACKSPACE;
constexpr uint8_t PRACTICE_SAVE_KEY = SCAN_F5;
constexpr uint8_t PRACTICE_LOAD_KEY = SCAN_F9;

struct PracticeSession {
    PracticeRun run;
    RewindBuffer rewind;
    SaveSlot slot;
    bool save_down = false, load_down = false; // on the last frame
    bool rewinding = false;                    // the last frame went back
    PracticeRecording recording;               // the frames that led to this one
    long slot_frames = 0;                      // the run's frames when the slot was saved
    Ghost ghost;
};

// Before the session's first frame.
void begin_practice_session(PracticeSession& session, const PracticeStage& stage);

// One whole frame of practice with the player's keys (256 bytes; nullptr:
// none): play forward, or back one frame while the rewind key is held,
// after a save or load the keys asked for. cleared is set on the frame the
// goal is taken.
FrameEnd run_practice_frame(PracticeSession& session, const uint8_t* keys, FrameHooks* hooks,
                            const std::vector<KitClockShift>* clock, bool& cleared);

// The run that just cleared, kept as the stage's best run (the ghost of
// later runs); false, said on standard error, when it cannot be written.
bool keep_best_practice_run(const PracticeSession& session);

// "PRACTICE 12.34": the corner line the window shows.
std::string practice_corner_text(const PracticeRun& run);
