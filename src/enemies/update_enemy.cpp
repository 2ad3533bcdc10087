/*
 * Moves one enemy by one frame. update_enemy first turns away stunned, dying and distant enemies,
 * returning false with their state unchanged. In the mini game the enemy only bounces; otherwise
 * its motion kind picks flying, homing or walking, and contact with the player is tested at the
 * new position.
 */
#include <cstdlib>

#include "enemies/enemy_motion.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/game_state.h"

namespace {

constexpr int GATE_X = 640; // farther than a screen away an enemy waits
constexpr int GATE_Y = 480;

// Targets bounce between the map's top, its bottom and any floor below them.
void move_in_mini_game(Enemy& e) {
    const int map_bottom = map_height * TILE_SIZE;
    e.y = moved(e.y, e.vy);
    if (e.y + e.box_top < 0) {
        e.y = -e.box_top;
        e.vy = -e.vy;
    }
    if (e.y + e.box_bottom > map_bottom) {
        e.y = map_bottom - e.box_bottom;
        e.vy = -e.vy;
    }
    const int floor_row = (e.y + e.box_bottom + 1) / TILE_SIZE;
    const int left = (e.x + e.box_left) / TILE_SIZE;
    const int right = (e.x + e.box_right) / TILE_SIZE;
    if (solid_at(floor_row, left) || solid_at(floor_row, right)) {
        // Lifts the box until the pixel just below it starts a tile row, so it rests on the floor
        // instead of inside it.
        while ((e.y + e.box_bottom + 1) % TILE_SIZE > 0)
            --e.y;
        e.vy = -e.vy;
    }
    if (e.x + e.box_left < 0) {
        e.x = -e.box_left;
        e.vx = -e.vx;
    }
    if (e.x + e.box_right > map_width * TILE_SIZE) {
        e.x = map_width * TILE_SIZE - e.box_right;
        e.vx = -e.vx;
    }
}

// Fliers and homers ignore tiles; only the map's edges hold them.
void clamp_to_map(Enemy& e) {
    if (e.y + e.box_top < 0) e.y = -e.box_top;
    if (e.y + e.box_bottom > map_height * TILE_SIZE) e.y = map_height * TILE_SIZE - e.box_bottom;
    if (e.x + e.box_left < 0) e.x = -e.box_left;
    if (e.x + e.box_right > map_width * TILE_SIZE) e.x = map_width * TILE_SIZE - e.box_right;
}

void fly(Enemy& e) {
    // A velocity is kept until the timer runs down to 0, then both axes are drawn again; a vx of 0
    // faces left.
    if (e.action_timer == 0) {
        e.vy = kit_random(4) - 2;
        e.vx = kit_random(4) - 2;
        e.action_timer = kit_random(50) + 50;
        e.facing_right = e.vx > 0;
    } else if (e.action_timer > 0) {
        --e.action_timer;
    }
    e.x = moved(e.x, e.vx);
    e.y = moved(e.y, e.vy);
    clamp_to_map(e);
}

void home_in(Enemy& e) {
    const int player_x = player.pos_x;
    const int player_y = player.pos_y;
    if (player_x > e.x) {
        e.x = moved(e.x, e.vx);
        e.facing_right = true;
    } else {
        e.x = moved(e.x, -e.vx);
        e.facing_right = false;
    }
    // There is no standing still: a player level with the enemy counts as above it, and one in the
    // same column as to its left.
    e.y = player_y > e.y ? moved(e.y, e.vy) : moved(e.y, -e.vy);
    clamp_to_map(e);
}

bool beyond_gate(const Enemy& e) {
    // The subtraction is done in 64 bits so that it cannot overflow. Either axis alone is enough,
    // and a distance of exactly 640 or 480 still moves.
    return std::llabs(static_cast<long long>(player.pos_x) - e.x) > GATE_X ||
           std::llabs(static_cast<long long>(player.pos_y) - e.y) > GATE_Y;
}

} // namespace

bool update_enemy(Enemy& enemy) {
    if (enemy.stun_timer > 0 || enemy.dying) return false;
    if (beyond_gate(enemy)) return false;
    if (mini_game) {
        move_in_mini_game(enemy);
        return true;
    }
    switch (motion_of(enemy)) {
    case MOTION_FLY:
        fly(enemy);
        break;
    case MOTION_HOME:
        home_in(enemy);
        break;
    case MOTION_WALK:
        walk_enemy(enemy);
        break;
    }
    hurt_player_on_contact(enemy);
    return true;
}
