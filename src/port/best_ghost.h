// The best score's run as the ghost of a stage that has no practice run kept:
// hiscore.replay is played from the state a fresh session starts with
// (session_start.h), quietly and once, to its first frame of play in the
// stage, and the ghost goes on from there until the run leaves the stage.
#pragma once

#include "port/ghost.h"

// False, the ghost left off, when there is no replay, it does not reach the
// stage, or it is not this game's (said on standard error) or does not hold
// its checkpoints on the way (said too).
bool begin_best_ghost(Ghost& ghost, const PracticeStage& stage);

// The game is in the stage practised (in play or between its lives).
bool in_practised_stage(const PracticeStage& stage);
