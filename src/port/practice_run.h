// A practice run: the chosen stage played by the normal rules, entered
// straight from the title, with lives that never run out and a clock of the
// frames played. The port does it all around the frames: it presses Space
// on the title for the player and gives back a lost life after each frame,
// so the game itself never knows it is practice.
#pragma once

#include <cstdint>

#include "port/practice_stage.h"
#include "shell/session.h"

struct PracticeRun {
    PracticeStage stage;
    int32_t lives = 0;     // the most lives play has had: a lost one is given back
    long timer_frames = 0; // frames of play from the stage's start to its clear
    long frames = 0;       // frames of the run that led to this one, none taken back
    bool playing = false;  // the stage has begun
    bool cleared = false;  // its goal was taken; the timer stopped
    // The music the game's calls want after this frame: frames played again
    // under a rewind start and stop none, so it goes back with the frame.
    int32_t music = -1;
};

// Before the session starts: the stage and mode it opens on.
void practice_session_options(const PracticeStage& stage, SessionOptions& options);

// After the session started: the modes the title would switch on.
void begin_practice(PracticeRun& run, const PracticeStage& stage);

// The keys for the next frame: the player's (keys, 256 bytes), with Space
// pressed on the title as soon as it would start the game.
void practice_keys(const uint8_t* keys, uint8_t out[256]);

// After each whole frame: a lost life given back, the timer moved on, the clear
// noticed (true on the frame the goal is taken).
bool practice_after_frame(PracticeRun& run);
