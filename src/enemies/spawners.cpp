/*
 * Fills free slots of the shared enemy array through init_enemy. spawn_targets first updates and
 * draws each active enemy, then adds at most one target per call. spawn_offspring adds one enemy
 * at the parent's tile. Both do nothing when no slot is free.
 */
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "world/pool.h"

namespace {
constexpr int TARGET_LIMIT = 6;
constexpr int TARGET_ROWS = 11;        // rows 0..11
constexpr int TARGET_FIRST_COLUMN = 5; // columns 5..12
constexpr int TARGET_COLUMNS = 7;

int8_t offspring_kind() {
    if (stage == 3) return KIND_EUGLENA;
    if (stage == 4) return KIND_CAPACITOR;
    return -1;
}
} // namespace

void spawn_targets() {
    int count = 0;
    for (Enemy& enemy : enemies) {
        if (!enemy.active) continue;
        update_enemy(enemy);
        draw_enemy(enemy);
        ++count; // one freed by its own draw still holds its place this frame
    }
    if (count >= TARGET_LIMIT) return;
    Enemy* slot = first_free_slot(enemies);
    if (!slot) return;
    const int row = kit_random(TARGET_ROWS);
    const int column = kit_random(TARGET_COLUMNS) + TARGET_FIRST_COLUMN;
    init_enemy(row, *slot, KIND_TARGET, column);
}

void spawn_offspring(const Enemy& parent) {
    // count_offspring_cycle steps through 1 once per countdown, just before the 0 at which it
    // draws a new length.
    if (!buds_offspring(parent) || parent.action_timer != 1) return;
    const int8_t kind = offspring_kind();
    if (kind < 0) return;
    Enemy* slot = first_free_slot(enemies);
    if (!slot) return;
    init_enemy(parent.y / TILE_SIZE, *slot, kind, parent.x / TILE_SIZE);
}
