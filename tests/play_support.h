// Helpers for the play tests: a headless game with its pictures and sounds,
// an open field of empty cells, enemies placed by hand, and the image draws
// and sound plays of a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "screens_support.h"

// A fresh headless game, the grid's top-left width x height cells empty
// (191) and the map that size. The player stands at pos (0, 0) drawn at
// screen (0, 0). Without assets every draw is recorded with a null file.
void start_play_test(int width = 40, int height = 15, unsigned seed = 1);
// Loads every picture and sound, so draws and plays name their files. A
// sound the data folder lacks is replaced by a short test tone whose file
// is named after it, so its plays can still be told apart.
void load_play_assets();

// Plays among calls of the sound whose file name contains name.
int plays_named(const KitCalls& calls, const std::string& name);

// Restarts kit_random's sequence from seed, so a test can draw the numbers
// the game is about to draw.
void reseed(unsigned seed);

// Writes code into every cell of the rectangle, edges included.
void fill_cells(int first_row, int last_row, int first_col, int last_col, uint8_t code);

// init_enemy on slot, returning the slot.
Enemy& place_enemy(int slot, int kind, int row, int col);

// One image draw as the kit recorded it.
struct Draw {
    std::string file;
    int tile;
    int x, y;
    bool mirrored;
};
// The image draws among calls from the file (suffix match), in call order.
std::vector<Draw> draws_from(const KitCalls& calls, const std::string& file);
// The tiles of the image draws from the file (suffix match), in call order.
std::vector<int> tiles_drawn(const KitCalls& calls, const std::string& file);
// The kit calls made since the last take.
KitCalls take_calls();

// File names of the sheets and sounds the play code uses.
extern const char* const ENEMY01_FILE;
extern const char* const ENEMY02_FILE;
extern const char* const PLAYER_FILE;
extern const char* const PLAYER2_FILE;
extern const char* const PLAYER3_FILE;
extern const char* const EFFECT_FILE;
