// Jumping, falling and landing: the vertical half of the player's step.
#include "player/movement.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr double JUMP_BOOST = 2.44; // px/frame taken off vel_y per boost frame
constexpr int BOOST_FRAMES = 9;
constexpr double GRAVITY = 1.0;
constexpr double FALL_LIMIT = 10.0;
constexpr int FALL_OUT_MARGIN = 48; // px below the map where the feet stop
constexpr int FALL_OUT_DAMAGE = 100;
constexpr int FALL_OUT_HURT_FRAMES = 10;

// Adds the boost while X is held on the ground, and ends the boost when X is
// released or has been held for all its frames. Returns whether the ground
// test runs this frame.
bool run_jump(PlayerState& p) {
    int held = key_hold[KEY_X];
    if (held >= 1 && held <= BOOST_FRAMES && !p.airborne && !p.stage_clear && !p.life_lost) {
        if (!p.jumping) {
            // Counting from 1 again gives a key pressed just before landing
            // a full jump.
            key_hold[KEY_X] = held = 1;
            play_once(se_pow);
        }
        p.vel_y -= JUMP_BOOST;
        p.jumping = true;
    }
    if (!p.jumping) return true;
    if ((held >= 1 && held < BOOST_FRAMES) || p.stage_clear || p.life_lost) return false;
    p.jumping = false;
    p.airborne = true;
    return true;
}

// Judged from last frame's position; it only ever lifts the player off.
void test_ground(PlayerState& p) {
    const int row = (p.pos_y + p.hit_bottom + 1) / TILE_SIZE;
    if (solid_under_columns(p, row))
        release_platforms(); // standing on tiles: a platform left behind no longer carries
    else
        p.airborne = true;
}

void fall_out_below_map(PlayerState& p) {
    const int line = map_height * TILE_SIZE + FALL_OUT_MARGIN;
    if (p.pos_y + p.hit_bottom <= line) return;
    p.pos_y = line - p.hit_bottom;
    p.hp -= FALL_OUT_DAMAGE;
    if (p.hp < 0) p.hp = 0;
    p.airborne = true;
    p.attacking = false;
    p.hurt_timer = FALL_OUT_HURT_FRAMES;
}

void move_vertically(PlayerState& p) {
    p.pos_y = moved(p.pos_y, p.vel_y);
    if (p.pos_y + p.hit_top < 0) p.pos_y = -p.hit_top;
    fall_out_below_map(p);
}

// Runs whatever the direction of travel; the head is pushed down to the lower
// edge of the ceiling tile.
void hit_ceiling(PlayerState& p) {
    const int head = p.pos_y + p.hit_top;
    if (!solid_under_columns(p, head / TILE_SIZE)) return;
    bump_item_blocks();
    const int into_tile = (p.pos_y + p.hit_top) % TILE_SIZE;
    if (into_tile > 0) p.pos_y += TILE_SIZE - into_tile;
    p.vel_y = 0.0;
}

void fall(PlayerState& p) {
    p.vel_y += GRAVITY;
    if (p.vel_y > FALL_LIMIT) p.vel_y = FALL_LIMIT;
}

// Lands on a solid tile under the feet; the feet then rest on its top edge.
bool land_on_tiles(PlayerState& p) {
    const int below_feet = p.pos_y + p.hit_bottom + 1;
    if (!p.airborne || below_feet >= map_height * TILE_SIZE) return false;
    if (!solid_under_columns(p, below_feet / TILE_SIZE)) return false;
    p.vel_y = 0.0;
    p.airborne = false;
    const int into_tile = below_feet % TILE_SIZE;
    if (into_tile > 0) p.pos_y -= into_tile;
    return true;
}

} // namespace

void move_player_vertically() {
    PlayerState& p = player;
    if (run_jump(p)) test_ground(p);
    move_vertically(p);
    reveal_hidden_block();
    hit_ceiling(p);
    // A player standing on tiles neither falls nor lands.
    if (!p.jumping && !p.airborne) return;
    fall(p);
    const bool on_tile = land_on_tiles(p);
    if (on_tile || p.vel_y >= 0.0) land_on_platforms();
}
