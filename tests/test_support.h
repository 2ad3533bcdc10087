// Shared set-up for in-process tests: a fresh game on the headless kit.
#pragma once

#include <string>

// Program start values everywhere, a headless kit without pixel work (or
// with it when render is true), kit-call recording on, and the random seed.
void start_headless_game(bool render = false, unsigned seed = 1);

// Runs the game from the generated data folder (image/, sound/, map/), so
// load_assets finds real files; restores the previous folder on scope exit.
struct InDataDir {
    explicit InDataDir(const std::string& dir = NUPURIKA_DATA_DIR);
    ~InDataDir();
    std::string previous;
};

// Puts map text (the stage-map file format) into the grid and spawns its
// objects, as a stage start does after the player reset.
void load_map_for_test(const std::string& text);

// The kit calls recorded since the last call, as one JSON array text.
std::string take_kit_calls();
