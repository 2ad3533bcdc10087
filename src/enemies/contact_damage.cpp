/*
 * Takes a hit point from the player when an enemy's hitbox meets theirs, then knocks them up and
 * away from it. The hurt timer set by one hit blocks further ones until it is back at 0.
 */
#include "enemies/enemy_motion.h"
#include "player/player_state.h"
#include "shell/assets.h"

namespace {
constexpr int HURT_FRAMES = 60;
constexpr double KNOCK_UP = -13.0;
constexpr double KNOCK_SIDE = 5.0;

// Boxes that share only an edge still touch, as the comparisons are strict.
bool touches_player(const Enemy& e) {
    return !(e.x + e.box_left > player.pos_x + player.hit_right ||
             e.y + e.box_top > player.pos_y + player.hit_bottom ||
             e.x + e.box_right < player.pos_x + player.hit_left ||
             e.y + e.box_bottom < player.pos_y + player.hit_top);
}

bool player_open_to_harm() {
    return player.hurt_timer == 0 && !player.stage_clear && player.star_timer == 0 &&
           !player.give_up;
}
} // namespace

void hurt_player_on_contact(const Enemy& e) {
    if (!touches_player(e) || !player_open_to_harm()) return;
    // At 0 hp the knock and the hurt timer still apply.
    if (player.hp > 0) --player.hp;
    player.vel_y = KNOCK_UP;
    // A dead-centre touch pushes the player left.
    const int player_centre = player.pos_x + (player.hit_left + player.hit_right) / 2;
    const int enemy_centre = e.x + (e.box_left + e.box_right) / 2;
    player.vel_x = player_centre > enemy_centre ? KNOCK_SIDE : -KNOCK_SIDE;
    player.hurt_timer = HURT_FRAMES;
    player.attacking = false;
    player.airborne = true;
    play_once(se_zugyan);
}
