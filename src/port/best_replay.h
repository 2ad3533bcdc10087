// hiscore.replay: the run that made the best score, kept beside hiscore.dat
// so that the score can be watched and checked again (nupurika --check-best).
// It is an input script from the run's first frame on the title: the seed,
// the keys, the clock lines and hash checkpoints, with three lines that say
// how the run started and what it scored:
//   # score N        the best score, saved on frame F
//   # frames F       the frame whose scene saved it (a checkpoint is on it)
//   # start stage S lives L score C mini-game M best B
//                    the start-up options, and the best score read on frame 1
#pragma once

#include <cstdint>
#include <string>

#include "port/input_script.h"

constexpr const char* BEST_REPLAY_NAME = "hiscore.replay";

struct BestReplayStart {
    int stage = 1;
    int lives = 0; // 0: the start value
    int32_t score = 0;
    bool mini_game = false;
    int32_t best = 0; // the best score the title read on frame 1
};

struct BestReplay {
    BestReplayStart start;
    int32_t score = 0; // the best score saved ...
    long frames = 0;   // ... on this frame
    InputScript script;
};

// Reads a replay; false with "NAME:LINE: reason" (or "NAME: reason" for a
// line that is missing) when it is malformed.
bool parse_best_replay(const std::string& text, const std::string& name, BestReplay& replay,
                       std::string& error);

// The text of a replay, which reads back as the same replay.
std::string best_replay_text(const BestReplay& replay);
