/*
 * Tests the game's global state against the ranges it must keep and describes the first value
 * found outside them. Each check function covers one part of the state and returns an empty string
 * when it holds; broken_invariant() runs them in turn and passes on the first message. The checks
 * read the game's globals without changing them, so they can run between frames without altering
 * play. Pool slots that are not active are skipped, whatever values they hold.
 */
#include "invariants.h"

#include <cmath>
#include <cstring>
#include <string>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// Far enough outside the largest grid that only a runaway value gets there;
// a player falling into a pit drops a few screens at most before the miss.
constexpr int WORLD_MARGIN = 64 * 1024;
constexpr int WORLD_RIGHT = MAP_STRIDE * TILE_SIZE + WORLD_MARGIN;
constexpr int WORLD_BOTTOM = MAP_ROWS * TILE_SIZE + WORLD_MARGIN;
// Counters run from 0 to 39; enemies and menu actors share this limit.
constexpr int WALK_CYCLE = 40;
constexpr int LAST_FADE_STEP = 18;

std::string where(const char* pool, int slot) {
    return std::string(pool) + "[" + std::to_string(slot) + "]";
}

// Both bounds are exclusive, so x = -65536 already fails, while a point moderately outside the
// grid passes.
bool sane_point(int x, int y) {
    return x > -WORLD_MARGIN && x < WORLD_RIGHT && y > -WORLD_MARGIN && y < WORLD_BOTTOM;
}

// The signs are tested first because integer division rounds toward zero: -1 / TILE_SIZE is 0 and
// would pass for the first column. The limits are those of the full array, not of the loaded map's
// size.
bool inside_grid(int x, int y) {
    return x >= 0 && y >= 0 && x / TILE_SIZE < MAP_STRIDE && y / TILE_SIZE < MAP_ROWS;
}

// A NaN makes every ordered comparison false, so a test such as v < 0 || v > most would let it
// through; isfinite rejects both NaN and the infinities.
bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

std::string check_shell() {
    if (scene != SCENE_TITLE && scene != SCENE_INTERLUDE && scene != SCENE_PLAY)
        return "scene is " + std::to_string(scene);
    // Clearing stage 4 moves the counter on to 5, so 5 is a valid value although the last stage
    // played is 4.
    if (stage < 1 || stage > 5) return "stage is " + std::to_string(stage);
    if (fade_state != FADE_IN && fade_state != FADE_OUT && fade_state != FADE_IDLE)
        return "fade_state is " + std::to_string(fade_state);
    if (fade_step < 0 || fade_step > LAST_FADE_STEP)
        return "fade_step is " + std::to_string(fade_step);
    for (int code = 0; code < 256; ++code)
        if (key_hold[code] < 0) return "key_hold[" + std::to_string(code) + "] is negative";
    return "";
}

std::string check_grid() {
    if (map_width < 0 || map_width > MAP_STRIDE) return "map_width is " + std::to_string(map_width);
    if (map_height < 0 || map_height > MAP_ROWS)
        return "map_height is " + std::to_string(map_height);
    // Column MAP_STRIDE lies one past the widest map allowed, so a tile there means that a write
    // ran over the end of a row. The spare rows are included.
    for (int row = 0; row < MAP_ROWS + 2; ++row)
        if (tile_map[row][MAP_STRIDE] != TILE_EMPTY)
            return "spare column written in row " + std::to_string(row);
    // Whole rows at once: the check runs after every frame of every soak and
    // fuzz run.
    static uint8_t empty_row[MAP_STRIDE + 1];
    // A static array starts as zeros, so the fill is needed just when TILE_EMPTY is not zero, and
    // then on the first call alone.
    if (empty_row[0] != TILE_EMPTY) std::memset(empty_row, TILE_EMPTY, sizeof empty_row);
    for (int row = MAP_ROWS; row < MAP_ROWS + 2; ++row) {
        if (std::memcmp(tile_map[row], empty_row, sizeof empty_row) == 0) continue;
        // Reached when the row is known to differ; this slower pass finds the column to name in
        // the message.
        for (int col = 0; col <= MAP_STRIDE; ++col)
            if (tile_map[row][col] != TILE_EMPTY)
                return "spare row " + std::to_string(row) + " written at column " +
                       std::to_string(col);
    }
    return "";
}

std::string check_player() {
    const PlayerState& p = player;
    if (p.hp < 0) return "hp is " + std::to_string(p.hp);
    if (p.star_timer < 0) return "star_timer is " + std::to_string(p.star_timer);
    if (p.hurt_timer < 0) return "hurt_timer is " + std::to_string(p.hurt_timer);
    // MAX_LIVES itself is allowed.
    if (p.lives < 0 || p.lives > MAX_LIVES) return "lives is " + std::to_string(p.lives);
    if (p.action_frame < 0) return "action_frame is " + std::to_string(p.action_frame);
    if (!sane_point(p.pos_x, p.pos_y))
        return "player at " + std::to_string(p.pos_x) + "," + std::to_string(p.pos_y);
    if (!finite(p.vel_x, p.vel_y)) return "player velocity is not finite";
    return "";
}

std::string check_enemies() {
    for (int slot = 0; slot < ENEMY_SLOTS; ++slot) {
        const Enemy& e = enemies[slot];
        if (!e.active) continue;
        if (e.kind < 0 || e.kind >= ENEMY_KINDS)
            return where("enemies", slot) + " has kind " + std::to_string(e.kind);
        // Just the upper side is tested: hp below zero passes here, unlike the player's.
        if (e.hp > e.hp_max) return where("enemies", slot) + " has hp above hp_max";
        if (e.anim_counter < 0 || e.anim_counter >= WALK_CYCLE)
            return where("enemies", slot) + " anim_counter " + std::to_string(e.anim_counter);
        if (e.stun_timer < 0 || e.dying_timer < 0)
            return where("enemies", slot) + " has a negative timer";
        if (!sane_point(e.x, e.y))
            return where("enemies", slot) + " at " + std::to_string(e.x) + "," +
                   std::to_string(e.y);
        if (!finite(e.vx, e.vy)) return where("enemies", slot) + " velocity is not finite";
    }
    return "";
}

std::string check_objects() {
    for (int slot = 0; slot < PLATFORM_SLOTS; ++slot) {
        const MovingPlatform& m = platforms[slot];
        if (!m.active) continue;
        // box_right is a width counted from x, so an active platform needs at least one pixel, and
        // may be one tile wider than the full grid.
        if (m.box_right <= 0 || m.box_right > (MAP_STRIDE + 1) * TILE_SIZE)
            return where("platforms", slot) + " width " + std::to_string(m.box_right);
        // A period of 0 is accepted.
        if (m.phase < 0 || m.period < 0) return where("platforms", slot) + " phase or period";
        if (!sane_point(m.x, m.y)) return where("platforms", slot) + " is far outside the world";
        if (!finite(m.vx, m.vy)) return where("platforms", slot) + " velocity is not finite";
    }
    for (int slot = 0; slot < ITEM_BLOCK_SLOTS; ++slot) {
        const ItemBlock& b = item_blocks[slot];
        if (!b.active) continue;
        // Blocks must lie in a grid cell, a stricter rule than for platforms and pickups: x = -1
        // fails here but passes sane_point().
        if (!inside_grid(b.x, b.y)) return where("item_blocks", slot) + " lies outside the grid";
        // Valid kinds are 1 to 16 and 100, so 17 or 99 is reported.
        if (b.kind != 100 && (b.kind < 1 || b.kind > 16))
            return where("item_blocks", slot) + " kind " + std::to_string(b.kind);
    }
    for (int slot = 0; slot < PICKUP_SLOTS; ++slot) {
        const Pickup& k = pickups[slot];
        if (!k.active) continue;
        if (!sane_point(k.x, k.y)) return where("pickups", slot) + " is far outside the world";
        if (k.kind < 1 || k.kind > 255)
            return where("pickups", slot) + " kind " + std::to_string(k.kind);
    }
    for (int slot = 0; slot < MENU_ACTOR_SLOTS; ++slot) {
        const MenuActor& a = menu_actors[slot];
        if (!a.active) continue;
        // This relies on ACTOR_IDLE and ACTOR_SLIDE_RIGHT being the lowest and highest states; a
        // state added outside them would be reported as broken.
        if (a.state < ACTOR_IDLE || a.state > ACTOR_SLIDE_RIGHT)
            return where("menu_actors", slot) + " state " + std::to_string(a.state);
        if (a.anim_count < 0 || a.anim_count >= WALK_CYCLE)
            return where("menu_actors", slot) + " anim_count " + std::to_string(a.anim_count);
    }
    return "";
}

} // namespace

std::string broken_invariant() {
    // A new check needs the same signature, no arguments and a std::string result, and a place in
    // this list. When several parts are broken at once, the earliest in the list is the one
    // reported.
    for (auto check : {check_shell, check_grid, check_player, check_enemies, check_objects}) {
        std::string broken = check();
        if (!broken.empty()) return broken;
    }
    return "";
}
