// The kinds' fixed values in a file of their own: the asset generator draws
// their hitboxes and links only this, so a change elsewhere in the game
// neither relinks it nor draws the data again.
#include "enemies/enemy.h"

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
