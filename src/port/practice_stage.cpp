/*
 * Turns a menu index into a stage and a stage into its name; parsing searches those same names, so
 * both directions agree.
 */
#include "port/practice_stage.h"

PracticeStage practice_stage_at(int index) {
    PracticeStage s;
    if (index >= 2 * 4) {
        s.mini_game = true;
        return s;
    }
    // Index 6 is EXPERT 3: 6 >= 4, and 6 % 4 + 1 = 3.
    s.expert = index >= 4;
    s.stage = index % 4 + 1;
    return s;
}

bool parse_practice_stage(const std::string& name, PracticeStage& stage) {
    for (int i = 0; i < PRACTICE_STAGE_COUNT; ++i)
        if (practice_stage_name(practice_stage_at(i)) == name) {
            stage = practice_stage_at(i);
            return true;
        }
    return false;
}

std::string practice_stage_name(const PracticeStage& stage) {
    if (stage.mini_game) return "MINI";
    return (stage.expert ? "E" : "") + std::to_string(stage.stage);
}
