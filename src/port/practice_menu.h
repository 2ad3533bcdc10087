// The practice menu, between practice runs: the nine stages with the best
// time of each, chosen with the arrows and Space (or Enter), left with
// Escape. It is drawn in the game's picture with the game's fonts over the
// title picture, and runs no frame of the game.
#pragma once

#include <cstdint>
#include <string>

#include "port/practice_times.h"
#include "shell/session.h"

struct PracticeMenu {
    int choice = 0; // menu index (practice_stage_at)
    PracticeTimes times;
    std::string said;       // a line under the list: how the last run ended
    uint8_t last[256] = {}; // the keys of the last frame: a press is a key going down
    bool leaving = false;   // Escape went down; the menu is left when it comes up
};

enum class MenuOutcome { STAY, START, LEAVE };

// Opens the menu with the saved times (a bad line is reported) and the keys
// held now, which count as no press.
void open_practice_menu(PracticeMenu& menu, const std::string& said, const uint8_t keys[256]);

// The menu's answer to this frame's keys.
MenuOutcome practice_menu_keys(PracticeMenu& menu, const uint8_t keys[256]);

// One frame of the menu: its picture, presented, and the frame's pacing.
FrameEnd run_practice_menu_frame(PracticeMenu& menu, const uint8_t keys[256], MenuOutcome& outcome);
