// Helpers of the world and movement tests: maps drawn as character art, the
// play-frame steps driven by held keys, and the recorded draws and sounds.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Map text from rows of characters, one cell each:
//   '.' empty (191)  '#' solid (1)     'P' player start (128)
//   'h' hidden block  'B' item block of the sword (80)  'G' item block of the gun (81)
//   'o' coin  'g' goal  'v' heart  'u' one-up  '*' star  'n' kind 105  'w' kind 132
//   '=' platform kind 0  '^' kind 3  '|' kind 4  '/' kind 6  '~' kind 1 (no motion)
//   'e' enemy kind 0
std::string map_art(const std::vector<std::string>& rows);

// A fresh headless game (optionally with every asset loaded from the data
// folder, so recorded draws and sounds name their files), then the map.
void start_with_map(const std::vector<std::string>& rows, bool with_assets = false);

// The same on the running kit, keeping what it has loaded: fresh game state,
// then the map.
void restart_with_map(const std::vector<std::string>& rows);

// Updates the hold counters as the keyboard does: exactly these keys are down.
void hold_keys(std::initializer_list<int> held);

// One play frame of the world and the player: platforms move, the player
// moves, the view follows.
void play_frame(std::initializer_list<int> held = {});

struct ImageDraw {
    std::string file; // empty for an invalid handle
    int tile;         // -1 for a whole picture or an invalid handle
    int x, y;
};
// Image draws and played sound files among the kit calls recorded since the
// last take.
std::vector<ImageDraw> take_image_draws();
std::vector<std::string> take_played_sounds();

// Feet line of the player (lowest pixel row of the hitbox).
int feet_y();
