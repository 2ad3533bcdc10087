#include "shell/game_state.h"

#include <cstring>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "world/world.h"

GAME_STATE_LIST(STATE_DEFINE)
int64_t last_frame_us = 0;
int32_t key_hold[256] = {};

void reset_game_state() {
    const bool start_setting = mini_game; // a start-up setting, not game state
    GAME_STATE_LIST(STATE_RESET)
    mini_game = start_setting;
    SCREENS_STATE_LIST(STATE_RESET)
    last_frame_us = 0;
    std::memset(key_hold, 0, sizeof key_hold);
    for (MenuActor& actor : menu_actors)
        actor = MenuActor{};
    for (Enemy& enemy : enemies)
        enemy = Enemy{};
    reset_world();
    apply_start_setting();
    // The program starts fading in from black.
    kit_set_brightness(0, 0, 0);
}
