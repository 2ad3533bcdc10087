/*
 * Turns the kit's key states into counts of consecutive frames held.
 */
#include "kit/kit.h"
#include "shell/game_state.h"

int read_keyboard(int32_t hold[256]) {
    uint8_t down[256];
    kit_get_key_states(down);
    for (int k = 0; k < 256; ++k)
        hold[k] = down[k] ? hold[k] + 1 : 0;
    return 0;
}
