#include "shell/game_state.h"

#include "shell/state_blocks.h"

GAME_STATE_LIST(STATE_DEFINE)
int64_t last_frame_us = 0;
int32_t key_hold[256] = {};

void reset_game_state() {
    // mini_game is a start-up setting, not game state: it survives, and the
    // player's start values follow it.
    const bool start_setting = mini_game;
#define RESET_GLOBALS(LIST) LIST(STATE_RESET) mini_game = start_setting;
#define RESET_RECORD(name, FIELDS, start) start();
#define RESET_POOL(name, FIELDS)                                                                   \
    for (auto& record : name)                                                                      \
        record = {};
#define RESET_BLOCK(name) reset_##name##_block();
    STATE_BLOCKS(RESET_GLOBALS, RESET_RECORD, RESET_POOL, RESET_BLOCK)
}
