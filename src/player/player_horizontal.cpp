// Running, braking and walls: the horizontal half of the player's step.
#include "player/movement.h"
#include "shell/game_state.h"

namespace {

constexpr double RUN_LIMIT = 4.0;
constexpr int KNOCK_BACK_FRAMES = 35; // hurt_timer at or above this ignores the arrows

// The arrows accelerate (Left wins over Right); without them the player brakes
// toward rest in the facing direction, so a player facing left who still
// moves right stops at once. A knock-back keeps its speed.
void update_run_speed(PlayerState& p) {
    const bool free =
        !p.attacking && !p.stage_clear && !p.life_lost && p.hurt_timer < KNOCK_BACK_FRAMES;
    if (key_hold[KEY_LEFT] > 0 && free) {
        p.facing_right = 0;
        p.vel_x -= p.run_accel;
        p.run_frames = key_hold[KEY_LEFT];
    } else if (key_hold[KEY_RIGHT] > 0 && free) {
        p.facing_right = 1;
        p.vel_x += p.run_accel;
        p.run_frames = key_hold[KEY_RIGHT];
    } else if (p.hurt_timer >= KNOCK_BACK_FRAMES) {
        // knock-back: the speed is carried
    } else if (!p.facing_right) {
        p.vel_x += p.run_accel;
        if (p.vel_x > 0.0) p.vel_x = 0.0;
    } else {
        p.vel_x -= p.run_accel;
        if (p.vel_x < 0.0) p.vel_x = 0.0;
    }
    if (p.vel_x > RUN_LIMIT)
        p.vel_x = RUN_LIMIT;
    else if (p.vel_x < -RUN_LIMIT)
        p.vel_x = -RUN_LIMIT;
}

// Only the head and feet rows are tested, so a tile at the middle of the
// body does not stop the player. Below the map there are no walls.
void stop_at_walls(PlayerState& p) {
    if (p.pos_y + p.hit_bottom >= map_height * TILE_SIZE) return;
    const int head_row = (p.pos_y + p.hit_top) / TILE_SIZE;
    const int feet_row = (p.pos_y + p.hit_bottom) / TILE_SIZE;
    auto wall_in = [&](int col) {
        return is_solid(tile_at(head_row, col)) || is_solid(tile_at(feet_row, col));
    };
    const int left_edge = p.pos_x + p.hit_left;
    if (wall_in(left_edge / TILE_SIZE)) {
        p.vel_x = 0.0;
        const int into_tile = left_edge % TILE_SIZE;
        if (into_tile > 0) p.pos_x += TILE_SIZE - into_tile;
    }
    const int past_right_edge = p.pos_x + p.hit_right + 1;
    if (wall_in(past_right_edge / TILE_SIZE)) {
        p.vel_x = 0.0;
        const int into_tile = past_right_edge % TILE_SIZE;
        if (into_tile > 0) p.pos_x -= into_tile;
    }
}

void stop_at_map_sides(PlayerState& p) {
    if (p.pos_x + p.hit_left < 0) {
        p.vel_x = 0.0;
        p.pos_x = -p.hit_left;
    }
    if (p.pos_x + p.hit_right > map_width * TILE_SIZE) {
        p.vel_x = 0.0;
        p.pos_x = map_width * TILE_SIZE - p.hit_right;
    }
}

} // namespace

void move_player_horizontally() {
    PlayerState& p = player;
    update_run_speed(p);
    p.pos_x = moved(p.pos_x, p.vel_x);
    stop_at_walls(p);
    stop_at_map_sides(p);
}
