#include "enemies/enemy.h"
#include "kit/kit.h"

// A whole number from -3 to 3 other than 0, so a fresh target always moves.
static double draw_target_speed() {
    int speed = 0;
    while (speed == 0)
        speed = kit_random(6) - 3;
    return speed;
}

void init_enemy(int row, Enemy& enemy, int8_t kind, int column) {
    // Codes past the last kind have no sprite and no values: the slot stays free.
    if (!known_kind(kind)) {
        enemy.active = false;
        return;
    }
    const EnemyKind& values = enemy_kinds[kind];
    enemy.kind = kind;
    enemy.immune = values.immune;
    enemy.facing_right = false;
    enemy.box_left = values.box_left;
    enemy.box_top = values.box_top;
    enemy.box_right = values.box_right;
    enemy.box_bottom = values.box_bottom;
    enemy.vx = values.vx;
    enemy.vy = kind == KIND_TARGET ? draw_target_speed() : values.vy;
    enemy.hp_max = values.hp_max;
    enemy.hp = enemy.hp_max;
    enemy.x = column * TILE_SIZE;
    enemy.y = row * TILE_SIZE - enemy.box_top;
    enemy.active = true;
    enemy.dying = false;
    enemy.anim_counter = 0;
    enemy.stun_timer = 0;
    enemy.dying_timer = 0;
    enemy.action_timer = 0;
}
