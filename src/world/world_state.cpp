/*
 * Holds the grid and object pools in static storage and bounds-checks grid access; reads may reach
 * the spare cells, writes may not.
 */
#include <cstring>

#include "world/world.h"

uint8_t tile_map[MAP_ROWS + 2][MAP_STRIDE + 1];
int32_t map_width = 0;
int32_t map_height = 0;
MovingPlatform platforms[PLATFORM_SLOTS];
ItemBlock item_blocks[ITEM_BLOCK_SLOTS];
Pickup pickups[PICKUP_SLOTS];
char failed_map_path[64] = "";

namespace {
// Marks the spare row pair and column as empty; the real grid starts at 0.
struct GridSetUp {
    GridSetUp() { reset_world(); }
} grid_set_up;
} // namespace

uint8_t tile_at(int row, int col) {
    // Row 500 reads a stored spare cell, while row 502 yields 191 without touching the array.
    if (row < 0 || col < 0 || row >= MAP_ROWS + 2 || col >= MAP_STRIDE + 1) return TILE_EMPTY;
    return tile_map[row][col];
}

void set_tile(int row, int col, uint8_t code) {
    // Tighter limits than in tile_at keep the spare cells at 191.
    if (row < 0 || col < 0 || row >= MAP_ROWS || col >= MAP_STRIDE) return;
    tile_map[row][col] = code;
}

void reset_world() {
    // This zeroes the spare cells too, so it must run before they are filled with 191.
    std::memset(tile_map, 0, sizeof tile_map);
    for (int row = 0; row < MAP_ROWS + 2; ++row)
        tile_map[row][MAP_STRIDE] = TILE_EMPTY;
    std::memset(tile_map[MAP_ROWS], TILE_EMPTY, sizeof tile_map[MAP_ROWS]);
    std::memset(tile_map[MAP_ROWS + 1], TILE_EMPTY, sizeof tile_map[MAP_ROWS + 1]);
    map_width = 0;
    map_height = 0;
    failed_map_path[0] = '\0';
}
