// A practice run as it stands: the state it started from and every frame
// that led to the state on screen, its keys and its clock readings. A
// rewind or a loaded save state takes back the frames after the one it
// goes to, so the run always replays to where the player is. The best run
// of each stage is kept as practice-run-NAME.txt beside practice-times.txt,
// an input script with the game's version line and one more comment line,
// "# start BASE64", the state it starts from (a practice run may start from
// a title that play has already passed through).
#pragma once

#include <string>
#include <vector>

#include "kit/kit_harness.h"
#include "port/practice_stage.h"
#include "port/script_run.h"
#include "shell/snapshot.h"

struct PracticeFrame {
    FrameKeys keys{};
    std::vector<KitClockShift> clock;
    uint64_t hash = 0; // the state hash after the frame, on checkpoint frames
};

struct PracticeRecording {
    GameSnapshot start;
    std::vector<PracticeFrame> frames; // [i]: the run's frame i + 1
};

// Before the run's first frame: the state it starts from.
void begin_practice_recording(PracticeRecording& recording);

// After the run's frame `frame` (from 1; earlier frames are kept, later ones
// dropped), played with `keys` (256 bytes).
void record_practice_frame(PracticeRecording& recording, long frame, const uint8_t* keys);

// Goes back to the run's first `frames` frames (a loaded save state).
void cut_practice_recording(PracticeRecording& recording, long frames);

// $XDG_DATA_HOME/nupurika/practice-run-NAME.txt (user_dirs.h).
std::string practice_run_path(const PracticeStage& stage);

// The recording as a file's text, and back; false with the reason in error.
std::string practice_recording_text(const PracticeRecording& recording, const PracticeStage& stage,
                                    long timer_frames);
bool read_practice_recording(const std::string& path, PracticeRecording& recording, ScriptRun& run,
                             std::string& error);

// The state a kept practice run starts from, read from its file; false when
// the file has no such line (a recording of a run from its session's start).
bool read_practice_start(const std::string& path, GameSnapshot& start);
