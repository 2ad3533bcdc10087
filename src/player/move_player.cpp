// The player's physics step, once per play frame.
#include "player/movement.h"
#include "shell/game_state.h"

namespace {

// Z starts an attack and K gives up, only from the normal state and never
// during the knock-back and grace after damage. Z wins when both go down.
void start_actions_from_keys(PlayerState& p) {
    if (p.attacking || p.stage_clear || p.life_lost || p.give_up || p.hurt_timer != 0) return;
    if (key_hold[KEY_Z] == 1) {
        p.attacking = true;
        p.action_frame = 0;
    } else if (key_hold[KEY_K] == 1) {
        p.give_up = true;
        p.action_frame = 0;
    }
}

void count_down_star(PlayerState& p) {
    if (--p.star_timer <= 0) p.star_timer = 0;
}

} // namespace

void move_player() {
    start_actions_from_keys(player);
    move_player_vertically();
    move_player_horizontally();
    collect_pickups();
    count_down_star(player);
}
