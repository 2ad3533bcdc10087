// The world: the tile grid, the object pools and their records, and the
// routines that load, draw and run them.
#pragma once

#include <cstdint>

#include "shell/state_list.h"
#include "world/tile_sheet.h"

constexpr int MAP_STRIDE = 2000; // cells per grid row
constexpr int MAP_ROWS = 500;    // grid rows
constexpr uint8_t TILE_EMPTY = 191;
constexpr uint8_t TILE_HIDDEN_BLOCK = 63;
constexpr uint8_t TILE_ITEM_BLOCK = 48;
constexpr uint8_t TILE_USED_BLOCK = 49;
constexpr uint8_t TILE_PLAYER_START = 128;

// Pickup kinds: 1..16 are the weapons that item blocks release, equipped at
// once; the rest come from the map. A map's pickup code c places kind
// c + PICKUP_KIND_OFFSET (64 is the coin), a block code c holds kind
// c - BLOCK_KIND_OFFSET (80 holds kind 1), and every kind is drawn with the
// picture of its code.
enum PickupKind : int {
    PICKUP_COIN = 100,
    PICKUP_GOAL = 101,
    PICKUP_HEART = 102,
    PICKUP_ONE_UP = 103,
    PICKUP_STAR = 104,
    PICKUP_NOTHING = 105,
};
constexpr int PICKUP_KIND_OFFSET = 36;
constexpr int BLOCK_KIND_OFFSET = 79;

constexpr int ENEMY_SLOTS = 100;
constexpr int PLATFORM_SLOTS = 100;
constexpr int ITEM_BLOCK_SLOTS = 100;
constexpr int PICKUP_SLOTS = 200;

// ---- records ----
// clang-format off
#define MOVING_PLATFORM_FIELDS(X)                                                              \
    X(int32_t, x, 0)          /* world x of the left end, px */                                \
    X(int32_t, y, 0)          /* world y of the top, px */                                     \
    X(double, vx, 0.0)        /* velocity of the first half of the period */                   \
    X(double, vy, 0.0)        /* vertical velocity of the first half, negative is up */        \
    X(bool, active, false)    /* slot in use */                                                \
    X(int32_t, box_left, 0)   /* landing zone offsets: 0, -1, width, 13 */                     \
    X(int32_t, box_top, 0)                                                                     \
    X(int32_t, box_right, 0)  /* also the width in px */                                       \
    X(int32_t, box_bottom, 0)                                                                  \
    X(int32_t, phase, 0)      /* frame within the period */                                    \
    X(int32_t, period, 0)     /* frames of one back-and-forth cycle */                         \
    X(bool, carrying, false)  /* the player stands on it and moves with it */

#define ITEM_BLOCK_FIELDS(X)                                                                   \
    X(int32_t, x, 0)          /* world x of the block's tile */                                \
    X(int32_t, y, 0)          /* world y of the block's tile */                                \
    X(int8_t, kind, 0)        /* pickup it releases: 100 coin (hidden block) or 1..16 */       \
    X(bool, used, false)      /* already bumped; never releases again */                       \
    X(bool, active, false)    /* slot in use */                                                \
    X(bool, hidden, false)    /* made from the hidden-block code 63 */

#define PICKUP_FIELDS(X)                                                                       \
    X(int32_t, kind, 0)       /* 1..16 weapons, 100 coin, 101 goal, 102 heart, 103 one-up, ... */ \
    X(int32_t, x, 0)          /* world x of its 32 x 32 image */                               \
    X(int32_t, y, 0)          /* world y of its image */                                       \
    X(bool, active, false)    /* slot in use; cleared when collected */                        \
    X(int32_t, box_left, 0)   /* collection box offsets, edges inclusive */                    \
    X(int32_t, box_top, 0)                                                                     \
    X(int32_t, box_right, 0)                                                                   \
    X(int32_t, box_bottom, 0)
// clang-format on

struct MovingPlatform {
    MOVING_PLATFORM_FIELDS(FIELD_DECLARE)
};
struct ItemBlock {
    ITEM_BLOCK_FIELDS(FIELD_DECLARE)
};
struct Pickup {
    PICKUP_FIELDS(FIELD_DECLARE)
};

// ---- world state ----
// The grid has two spare rows and one spare column, always 191, so reads
// just below or right of a map that fills the grid stay inside it.
extern uint8_t tile_map[MAP_ROWS + 2][MAP_STRIDE + 1];
extern int32_t map_width;  // tiles
extern int32_t map_height; // tiles
extern MovingPlatform platforms[PLATFORM_SLOTS];
extern ItemBlock item_blocks[ITEM_BLOCK_SLOTS];
extern Pickup pickups[PICKUP_SLOTS];

// The code at (row, col); cells outside the grid read as empty (191).
uint8_t tile_at(int row, int col);
// Writes a code; cells outside the grid are ignored.
void set_tile(int row, int col, uint8_t code);
inline bool is_solid(uint8_t code) {
    return code < SOLID_BELOW;
}
// Positions are whole pixels: a move adds the speed and truncates toward zero.
inline int32_t moved(int32_t position, double speed) {
    return static_cast<int32_t>(position + speed);
}
// Empties the grid (program start; reset_game_state empties the pools).
void reset_world();

// ---- stage maps (map_file.cpp, spawn.cpp) ----
// Reads the stage's map file into the grid and spawns its objects. A file
// that cannot be opened shuts the kit down (ending the frame loop), records
// its path in failed_map_path for the program's exit message, and returns false.
bool load_stage_map();
extern char failed_map_path[64]; // empty unless a stage map could not be opened
// Reads map text into the grid; returns the number of values read.
int read_map_text(const char* text, int length);
// Turns the object codes of the grid into records and the player's start.
void spawn_from_map();

// ---- view and tiles (view.cpp) ----
void draw_stage();             // visible tiles, then every platform moved and drawn
void update_screen_position(); // the player's screen_x, screen_y from pos_x, pos_y

// ---- moving platforms (platform.cpp) ----
void init_platform(MovingPlatform& platform, int kind, int x, int y, int width);
void move_platform(MovingPlatform& platform); // one motion step, carrying the player
void draw_platform(const MovingPlatform& platform);
void land_on_platforms(); // the platform landing inside move_player
void release_platforms(); // the player stands on tiles: no platform carries them

// ---- item blocks and pickups (pickup.cpp) ----
void init_pickup(Pickup& pickup, int kind, int x, int y);
void draw_pickup(const Pickup& pickup);
void reveal_hidden_block(); // rising head turns a hidden block into a used block
void bump_item_blocks();    // blocks above the head release their pickups
void collect_pickups();     // pickups touching the player take effect
