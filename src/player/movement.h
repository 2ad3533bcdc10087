// The steps of move_player, shared by its files. Each works on the static
// player record against the tile grid.
#pragma once

#include "player/player_state.h"
#include "world/world.h"

// Tiles under the left and right edges of the hitbox; the head uses the same
// columns as the feet.
inline int left_foot_column(const PlayerState& p) {
    return (p.pos_x + p.hit_left) / TILE_SIZE;
}
inline int right_foot_column(const PlayerState& p) {
    return (p.pos_x + p.hit_right) / TILE_SIZE;
}

// True when either foot column of the given row holds a solid tile.
inline bool solid_under_columns(const PlayerState& p, int row) {
    return is_solid(tile_at(row, left_foot_column(p))) ||
           is_solid(tile_at(row, right_foot_column(p)));
}

// The vertical half of the step: jump boost and its end, ground test, the
// vertical move with fall-out, hidden blocks, ceiling, gravity and landing.
void move_player_vertically();

// The horizontal half: speed from the arrows or braking, the move, walls and
// the map's side edges.
void move_player_horizontally();
