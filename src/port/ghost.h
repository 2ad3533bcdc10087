// The ghost of practice: the stage's best practice run played beside the
// player's, drawn see-through over the picture (the window's overlay, never
// the game's picture). Its game is its own snapshot: for each of its frames
// the live game is saved, the ghost's put in its place and played one frame
// quietly from its recording, and the live game put back, so the live
// game's state, traces and hashes are those it has without a ghost. Where
// the ghost stood after each of its frames is kept, so a rewind or a loaded
// save state shows it where it was on that frame without playing it again.
#pragma once

#include <vector>

#include "kit/kit_port.h"
#include "port/ghost_frame.h"
#include "port/practice_recording.h"
#include "port/practice_run.h"
#include "port/script_run.h"

// The player's pictures of a frame, in the world's pixels.
struct GhostPose {
    KitDraw draws[KIT_GHOST_DRAWS];
    int count = 0;
};

struct Ghost {
    bool on = false;
    bool from_best = false;       // hiscore.replay's run, not a practice run
    bool ended = false;           // the best score's run has left the stage
    PracticeStage stage;          // the stage practised
    long first = 0;               // the run's frame the ghost's frame 1 follows
    long lead = 0;                // live frames before the ghost's frame 1 (-1: until play)
    ScriptRun run;                // the best run's keys and clock readings
    GameSnapshot state;           // the ghost's game after its last frame played
    GameSnapshot live;            // the live game, while the ghost's frame runs
    PracticeRun practice;         // its lives given back, as the live run's are
    std::vector<GhostPose> poses; // [i]: after its frame i + 1
    std::vector<KitDraw> draws;   // what its frame would have drawn
    GhostFiles files;
};

// Reads the stage's best practice run, or without one the best score's run
// (hiscore.replay) when it plays the stage, when the player's settings want
// a ghost and the run was recorded by this game; the ghost is off otherwise
// (problems with the file on standard error). The practice run wins: it is
// the player's best at that stage.
void begin_ghost(Ghost& ghost, const PracticeStage& stage);

// After the live run's frame `frame` (from 1): the ghost's frame of the same
// number is played if it has not been yet, and shown where it stood then,
// over the live game's view of the world while both are in play. The best
// score's run is counted from the live run's first frame of play.
void follow_ghost(Ghost& ghost, long frame);

// Plays the ghost's next frame beside the live game. False at its end.
bool step_ghost(Ghost& ghost);

void end_ghost(Ghost& ghost);
