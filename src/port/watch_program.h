// nupurika --watch FILE: a recording played in the window with the clock
// readings it holds, with pause, a step, speeds from a quarter to eight
// times, seeks of five seconds and to the start of each stage, and a bar of
// the position in the corner line; headless, the positions are printed.
#pragma once

#include "port/options.h"

// The program's exit status: 0, 2 for a file that cannot be read, 3 when a
// checkpoint of the recording did not hold, 4 (ANOTHER_GAME_STATUS) for a
// recording made by another version of the game.
int run_watch(const Options& options);

// nupurika --watch-best: hiscore.replay watched the same way, in a best-score
// folder of its own that starts with the best score its title read. 2 for a
// missing or malformed replay, 1 when the game or that folder cannot start.
int run_watch_best(const Options& options);
