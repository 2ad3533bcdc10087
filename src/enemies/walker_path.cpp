#include <cstdlib>

#include "enemies/enemy_motion.h"
#include "kit/kit.h"
#include "player/player_state.h"

namespace {

constexpr double GRAVITY = 1.0;
constexpr double MAX_FALL = 10.0;
constexpr int JUMP_LIFT = 5; // px lifted at once on take-off
constexpr double JUMP_SPEED = -15.0;
constexpr double HEAD_BUMP_SPEED = 1.0;
constexpr int FALL_OUT_MARGIN = 10; // px above the map's bottom edge
constexpr int DASH_REACH_X = 48;    // the fake fish wakes when the player is this close
constexpr int DASH_REACH_Y = 32;
constexpr double DASH_SPEED = 10.0;

int column_of(int x) {
    return x / TILE_SIZE;
}
int row_of(int y) {
    return y / TILE_SIZE;
}
int left_column(const Enemy& e) {
    return column_of(e.x + e.box_left);
}
int right_column(const Enemy& e) {
    return column_of(e.x + e.box_right);
}
int floor_row(const Enemy& e) {
    return row_of(e.y + e.box_bottom + 1);
}
int head_row(const Enemy& e) {
    return row_of(e.y + e.box_top);
}

bool floor_below(const Enemy& e) {
    return solid_at(floor_row(e), left_column(e)) || solid_at(floor_row(e), right_column(e));
}

void count_offspring_cycle(Enemy& e) {
    if (e.action_timer == 0)
        e.action_timer = kit_random(100) + 100;
    else
        --e.action_timer;
}

// Jumpers wait out their timer, then take off from rest; the capacitor
// turns to the player as it leaves the ground.
void jump_when_rested(Enemy& e) {
    if (e.action_timer != 0) {
        --e.action_timer;
        if (e.action_timer < 0) e.action_timer = 0;
    }
    if (e.action_timer != 0 || e.vy != 0.0) return;
    e.y -= JUMP_LIFT;
    e.vy = JUMP_SPEED;
    e.action_timer = kit_random(50) + 50;
    e.airborne = true;
    if (e.kind == KIND_CAPACITOR) e.facing_right = player.pos_x >= e.x;
}

// The long neck mirrors the player's jump; the floor test marks it airborne.
void jump_with_player(Enemy& e) {
    if (player.jumping && !e.airborne && e.vy == 0.0) {
        e.y -= JUMP_LIFT;
        e.vy = JUMP_SPEED;
    }
}

void fall_and_land(Enemy& e) {
    if (!e.airborne) return;
    e.vy += GRAVITY;
    if (e.vy > MAX_FALL) e.vy = MAX_FALL;
    if (floor_below(e)) {
        e.vy = 0.0;
        e.airborne = false;
        while ((e.y + e.box_bottom + 1) % TILE_SIZE > 0)
            --e.y;
    }
}

void bump_head(Enemy& e) {
    if (!solid_at(head_row(e), left_column(e)) && !solid_at(head_row(e), right_column(e))) return;
    while ((e.y + e.box_top) % TILE_SIZE > 0)
        ++e.y;
    e.airborne = true;
    e.vy = HEAD_BUMP_SPEED;
}

void turn_at_random(Enemy& e) {
    if (e.action_timer > 0) {
        --e.action_timer;
        return;
    }
    e.action_timer = kit_random(200) + 50;
    e.facing_right = !e.facing_right;
}

// The fake fish hovers until the player comes close, then dashes at them for good.
void start_dash(Enemy& e) {
    if (e.action_timer != 0) return;
    const int dx = player.pos_x - e.x;
    const int dy = std::abs(player.pos_y - e.y);
    if (dy >= DASH_REACH_Y) return;
    if (dx >= 0 && dx < DASH_REACH_X) {
        e.vx = -DASH_SPEED;
        e.action_timer = 1;
    } else if (dx < 0 && dx > -DASH_REACH_X) {
        e.vx = DASH_SPEED;
        e.action_timer = 1;
    }
}

// Left side first, so with no floor on either side the enemy turns right.
void turn_at_ledges(Enemy& e) {
    if (e.kind == KIND_FACE || e.kind == KIND_AMMONITE) return; // they walk off ledges
    if (e.vy != 0.0 || e.airborne) return;
    const int row = floor_row(e);
    if (!solid_at(row, column_of(e.x + e.box_left - 1))) {
        if (e.kind == KIND_FAKE_FISH)
            e.vx = -e.vx;
        else
            e.facing_right = true;
    } else if (!solid_at(row, column_of(e.x + e.box_right + 1))) {
        if (e.kind == KIND_FAKE_FISH)
            e.vx = -e.vx;
        else
            e.facing_right = false;
    }
}

void move_sideways(Enemy& e) {
    if (e.kind == KIND_FAKE_FISH) {
        e.x = moved(e.x, -e.vx);
        return;
    }
    if (e.kind == KIND_CAPACITOR && !e.airborne) return; // it only travels while hopping
    e.x = e.facing_right ? moved(e.x, e.vx) : moved(e.x, -e.vx);
}

void stop_at_walls(Enemy& e) {
    const int top = head_row(e);
    const int bottom = row_of(e.y + e.box_bottom);
    const int left = left_column(e);
    if (solid_at(top, left) || solid_at(bottom, left)) {
        e.facing_right = true;
        while ((e.x + e.box_left) % TILE_SIZE > 0)
            ++e.x;
    }
    const int right = column_of(e.x + e.box_right + 1);
    if (solid_at(top, right) || solid_at(bottom, right)) {
        e.facing_right = false;
        while ((e.x + e.box_right + 1) % TILE_SIZE > 0)
            --e.x;
    }
}

void stop_at_map_sides(Enemy& e) {
    if (e.x + e.box_left < 0) {
        e.x = -e.box_left;
        e.facing_right = true;
    }
    if (e.x + e.box_right > map_width * TILE_SIZE) {
        e.x = map_width * TILE_SIZE - e.box_right;
        e.facing_right = false;
    }
}

} // namespace

void walk_enemy(Enemy& e) {
    if (buds_offspring(e)) count_offspring_cycle(e);
    if (e.kind == KIND_JUMP_WIRE || e.kind == KIND_CAPACITOR) jump_when_rested(e);
    if (e.kind == KIND_LONG_NECK) jump_with_player(e);
    if (e.kind != KIND_FAKE_FISH) e.y = moved(e.y, e.vy); // the fish hovers at its height
    fall_and_land(e);
    bump_head(e);
    if (e.y + e.box_bottom > map_height * TILE_SIZE - FALL_OUT_MARGIN) e.active = false;
    if (!floor_below(e)) e.airborne = true;
    if (e.y + e.box_top < 0) e.y = -e.box_top;
    if (e.kind == KIND_ISLAND || e.kind == KIND_ONE_EYED_BOMB) turn_at_random(e);
    if (e.kind == KIND_FAKE_FISH) start_dash(e);
    turn_at_ledges(e);
    if (e.kind == KIND_AMMONITE) e.facing_right = player.pos_x >= e.x;
    move_sideways(e);
    stop_at_walls(e);
    stop_at_map_sides(e);
    if (e.kind == KIND_FAKE_FISH) e.facing_right = false; // always drawn facing left
}
