// The input of this run, kept in memory from its first frame on the title, so
// that a new best score is saved with the run that made it: hiscore.replay
// beside hiscore.dat (best_replay.h). Only changes of the held keys, the clock
// readings a headless run would not give and a hash every CHECKPOINT_EVERY
// frames are kept, in fixed buffers allocated once; a run that outgrows them
// keeps no replay (and leaves none that would not match its best score).
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit_harness.h"
#include "port/best_replay.h"

// Before frame 1: the run's seed and start-up options (start.best is taken
// from the title on frame 1).
void best_log_begin(uint32_t seed, const BestReplayStart& start);
// After the scene of each frame: its held keys and checkpoint, and on a frame
// whose scene wrote hiscore.dat, hiscore.replay beside it.
void best_log_after_scene(long frame);
// After the whole frame: its clock readings that a headless run would not give.
void best_log_clock(long frame, const std::vector<KitClockShift>& shifts);
// The run left its first game for practice: no replay from frame 1 can show
// a later best score, so none is kept (and an older one goes with the score).
void best_log_give_up();
