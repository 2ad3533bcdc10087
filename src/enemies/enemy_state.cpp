/*
 * Storage for the fixed enemy slots that the spawners fill.
 */
#include "enemies/enemy.h"

Enemy enemies[ENEMY_SLOTS];
