#include "play_support.h"

#include <cstdlib>

#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "test_support.h"
#include "world/world.h"

const char* const ENEMY01_FILE = "enemy01.png";
const char* const ENEMY02_FILE = "enemy02.png";
const char* const PLAYER_FILE = "player.PNG";
const char* const PLAYER2_FILE = "player2.PNG";
const char* const PLAYER3_FILE = "player3.PNG";
const char* const EFFECT_FILE = "エフェクト.png";

void start_play_test(int width, int height, unsigned seed) {
    start_headless_game(false, seed);
    fill_cells(0, height - 1, 0, width - 1, TILE_EMPTY);
    map_width = width;
    map_height = height;
    take_kit_calls();
}

void load_play_assets() {
    InDataDir data;
    load_assets();
    take_kit_calls();
}

void reseed(unsigned seed) {
    KitOptions options;
    options.headless = true;
    options.render = false;
    options.seed = seed;
    kit_configure(options);
}

void fill_cells(int first_row, int last_row, int first_col, int last_col, uint8_t code) {
    for (int row = first_row; row <= last_row; ++row)
        for (int col = first_col; col <= last_col; ++col)
            set_tile(row, col, code);
}

Enemy& place_enemy(int slot, int kind, int row, int col) {
    init_enemy(row, enemies[slot], static_cast<int8_t>(kind), col);
    return enemies[slot];
}

std::vector<Draw> draws_from(const KitCalls& calls, const std::string& file) {
    std::vector<Draw> draws;
    for (const KitCall& call : calls_of(calls, "image", file))
        draws.push_back({call.get("file"), call.num("tile"), call.num("x"), call.num("y"),
                         call.get("mirrored") == "true"});
    return draws;
}

KitCalls take_calls() {
    return parse_kit_calls(take_kit_calls());
}
