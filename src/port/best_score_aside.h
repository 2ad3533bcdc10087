// A run of hiscore.replay reads and writes its best score in a folder of its
// own, which starts with the best score the recorded run read: the player's
// hiscore.dat is never touched by checking or watching it.
#pragma once

#include <cstdint>
#include <string>

#include "port/best_replay.h"

struct BestScoreAside {
    std::string home;   // the best-score folder to go back to
    std::string folder; // empty: none was made
};

// Makes the folder with hiscore.dat holding `best` and makes it the
// best-score folder; false (said on standard error) when it cannot.
bool enter_best_score_aside(int32_t best, BestScoreAside& aside);

// Removes the folder and goes back to the player's best-score folder.
void leave_best_score_aside(BestScoreAside& aside);

// Reads hiscore.replay from the best-score folder; false (said on standard
// error) when it is missing or malformed.
bool read_best_replay(BestReplay& replay, std::string& path);
