// Turns the object codes of a freshly loaded grid into pool records and the
// player's start position.
#include "enemies/enemy.h"
#include "player/player_state.h"
#include "world/pool.h"
#include "world/world.h"

namespace {

constexpr uint8_t FIRST_ENEMY_CODE = 129;
constexpr uint8_t LAST_ENEMY_CODE = 158;
constexpr uint8_t FIRST_PLATFORM_CODE = 160;
constexpr uint8_t LAST_PLATFORM_CODE = 175;
constexpr uint8_t FIRST_BLOCK_CODE = 80;
constexpr uint8_t LAST_BLOCK_CODE = 95;
constexpr uint8_t FIRST_PICKUP_CODE = 64;
constexpr uint8_t LAST_PICKUP_CODE = 159;
constexpr int HIDDEN_BLOCK_KIND = PICKUP_COIN; // a hidden block always holds a coin

bool in_range(uint8_t code, uint8_t first, uint8_t last) {
    return code >= first && code <= last;
}

// Every object code lies in 63..175; most cells hold tiles outside it, and a
// map as large as the grid has a million cells, so they are passed over with
// one test each.
constexpr uint8_t FIRST_OBJECT_CODE = TILE_HIDDEN_BLOCK;
constexpr uint8_t LAST_OBJECT_CODE = LAST_PLATFORM_CODE;
static_assert(FIRST_OBJECT_CODE <= FIRST_PICKUP_CODE && FIRST_OBJECT_CODE <= FIRST_BLOCK_CODE);
static_assert(LAST_OBJECT_CODE >= LAST_ENEMY_CODE && LAST_OBJECT_CODE >= LAST_PICKUP_CODE);
static_assert(TILE_PLAYER_START >= FIRST_OBJECT_CODE && TILE_PLAYER_START <= LAST_OBJECT_CODE);

void spawn_platform(int row, int col, uint8_t code) {
    MovingPlatform* slot = first_free_slot(platforms);
    if (slot) {
        // A run of equal codes is one platform; the run may go on past the
        // map's right edge, as far as the grid holds the same code.
        int cells = 1;
        while (tile_at(row, col + cells) == code) {
            set_tile(row, col + cells, TILE_EMPTY);
            ++cells;
        }
        init_platform(*slot, code - FIRST_PLATFORM_CODE, col * TILE_SIZE, row * TILE_SIZE,
                      cells * TILE_SIZE);
    }
    set_tile(row, col, TILE_EMPTY);
}

void spawn_item_block(int row, int col, uint8_t code) {
    ItemBlock* block = first_free_slot(item_blocks);
    if (!block) return; // the code stays in the grid as a plain tile
    block->x = col * TILE_SIZE;
    block->y = row * TILE_SIZE;
    block->active = true;
    block->used = false;
    if (code == TILE_HIDDEN_BLOCK) {
        block->kind = HIDDEN_BLOCK_KIND;
        block->hidden = true;
    } else {
        block->kind = static_cast<int8_t>(code - BLOCK_KIND_OFFSET);
        block->hidden = false;
        set_tile(row, col, TILE_ITEM_BLOCK);
    }
}

void spawn_cell(int row, int col, uint8_t code) {
    if (code == TILE_PLAYER_START) {
        player.pos_x = col * TILE_SIZE;
        player.pos_y = row * TILE_SIZE - 16;
        set_tile(row, col, TILE_EMPTY);
    } else if (in_range(code, FIRST_ENEMY_CODE, LAST_ENEMY_CODE)) {
        if (Enemy* slot = first_free_slot(enemies))
            init_enemy(row, *slot, static_cast<int8_t>(code - FIRST_ENEMY_CODE), col);
        set_tile(row, col, TILE_EMPTY);
    } else if (in_range(code, FIRST_PLATFORM_CODE, LAST_PLATFORM_CODE)) {
        spawn_platform(row, col, code);
    } else if (code == TILE_HIDDEN_BLOCK || in_range(code, FIRST_BLOCK_CODE, LAST_BLOCK_CODE)) {
        spawn_item_block(row, col, code);
    } else if (in_range(code, FIRST_PICKUP_CODE, LAST_PICKUP_CODE)) {
        if (Pickup* slot = first_free_slot(pickups))
            init_pickup(*slot, code + PICKUP_KIND_OFFSET, col * TILE_SIZE, row * TILE_SIZE);
        set_tile(row, col, TILE_EMPTY);
    }
}

} // namespace

void spawn_from_map() {
    for (MovingPlatform& platform : platforms)
        platform.active = false;
    for (ItemBlock& block : item_blocks)
        block.active = false;
    // The map never exceeds the grid, so its rows are read directly; a cell is
    // read as the walk reaches it, after any platform to its left has cleared it.
    for (int row = 0; row < map_height; ++row) {
        const uint8_t* cells = tile_map[row];
        for (int col = 0; col < map_width; ++col)
            if (static_cast<uint8_t>(cells[col] - FIRST_OBJECT_CODE) <=
                LAST_OBJECT_CODE - FIRST_OBJECT_CODE)
                spawn_cell(row, col, cells[col]);
    }
}
