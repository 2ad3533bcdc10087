// Pieces of one enemy's frame, shared by the files of the enemy update.
#pragma once

#include "enemies/enemy.h"
#include "world/world.h"

// Tile reads by row and column; outside the grid reads as empty.
inline bool solid_at(int row, int column) {
    return is_solid(tile_at(row, column));
}

// Every walking kind: gravity, jumps, turns, walls, map sides.
void walk_enemy(Enemy& enemy);
// The player loses a point of health and is knocked away on touching the enemy.
void hurt_player_on_contact(const Enemy& enemy);
