// PLACEHOLDER until the enemies land; delete each function as its real one
// is written, and this file when it is empty.
#include "enemies/enemy.h"

const EnemyKind enemy_kinds[ENEMY_KINDS] = {};
void init_enemy(int, Enemy&, int8_t, int) {}
void update_enemy(Enemy&) {}
void draw_enemy(Enemy&) {}
void hit_enemy(Enemy&, int, int, int, int, int, int) {}
void spawn_targets() {}
void spawn_offspring(const Enemy&) {}
