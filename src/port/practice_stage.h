// The stages practice can start: 1 to 4, EXPERT 1 to 4 and the mini game,
// named on the command line and in the practice-times file as 1..4, E1..E4
// and MINI.
#pragma once

#include <string>

struct PracticeStage {
    int stage = 1; // 1..4; the mini game has one map and counts as 1
    bool expert = false;
    bool mini_game = false;
};

constexpr int PRACTICE_STAGE_COUNT = 9;
// In the menu's order: the stages, the EXPERT stages, the mini game.
PracticeStage practice_stage_at(int index);

// False when name is none of the nine.
bool parse_practice_stage(const std::string& name, PracticeStage& stage);
std::string practice_stage_name(const PracticeStage& stage);
