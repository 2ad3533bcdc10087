#include "enemies/enemy.h"
#include "kit/kit.h"

// Hitboxes sit inside the sprite box: 32 x 48 for the small kinds, 64 x 64 for the large.
const EnemyKind enemy_kinds[ENEMY_KINDS] = {
    // name                   left top right bottom  vx   vy  hp  immune motion  buds
    {"カピ花", 1, 16, 26, 43, 2.0, 0.0, 2, false, MOTION_WALK, false},
    {"無人島", 1, 16, 26, 43, 2.0, 0.0, 2, false, MOTION_WALK, false},
    {"顔面", 3, 23, 28, 43, 2.0, 0.0, 3, false, MOTION_WALK, false},
    {"ジャンプワイヤー", 4, 18, 28, 43, 3.0, 0.0, 1, false, MOTION_WALK, false},
    {"コンデンサー", 10, 14, 20, 40, 4.0, 0.0, 1, false, MOTION_WALK, false},
    {"ガンモナイト", 4, 11, 26, 42, 2.0, 0.0, 2, false, MOTION_WALK, false},
    {"メタリックアルパカ", 3, 16, 26, 43, 4.0, 0.0, 1, true, MOTION_WALK, false},
    {"首恐竜", 4, 18, 25, 43, 4.0, 0.0, 2, false, MOTION_WALK, false},
    {"ニセししゃも", 3, 26, 28, 47, 0.0, 0.0, 1, false, MOTION_WALK, false},
    {"トゲ", 0, 23, 31, 46, 0.0, 0.0, 1, true, MOTION_WALK, false},
    {"布", 17, 13, 54, 50, 1.0, 1.0, 3, false, MOTION_FLY, false},
    {"炊飯器", 12, 20, 51, 60, 0.0, 0.0, 5, false, MOTION_WALK, true},
    {"ミドリムシ", 4, 16, 55, 41, 1.0, 1.0, 2, false, MOTION_HOME, false},
    {"一つ目爆弾", 15, 23, 46, 58, 3.0, 3.0, 3, false, MOTION_WALK, false},
    {"", 19, 5, 45, 58, 0.0, 0.0, 1, false, MOTION_WALK, false}, // its vy is drawn per target
};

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
