#include "enemies/enemy.h"

Enemy enemies[ENEMY_SLOTS];

Enemy* free_enemy_slot() {
    for (Enemy& enemy : enemies)
        if (!enemy.active) return &enemy;
    return nullptr;
}
