// Every block of state that decides what a frame does, listed once. The
// frame trace, the state hash, reset_game_state and the snapshots that tools
// rewind the game to are all generated from STATE_BLOCKS, so a block added
// here is traced, hashed, reset and saved, and one left out is none of these.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "shell/json_writer.h"
#include "world/world.h"

// The blocks in trace order. Each kind is expanded by a macro of the user's:
//   GLOBALS(LIST)                  game-wide variables of a state list
//   RECORD(name, FIELDS, start)    one record; start() gives it its start values
//   POOL(name, FIELDS)             an array of records with an active flag
//   BLOCK(name)                    anything else, through the name_block functions below
#define STATE_BLOCKS(GLOBALS, RECORD, POOL, BLOCK)                                                 \
    GLOBALS(GAME_STATE_LIST)                                                                       \
    BLOCK(brightness)                                                                              \
    GLOBALS(SCREENS_STATE_LIST)                                                                    \
    BLOCK(tile_map)                                                                                \
    BLOCK(key_hold)                                                                                \
    RECORD(player, PLAYER_FIELDS, apply_start_setting)                                             \
    POOL(enemies, ENEMY_FIELDS)                                                                    \
    POOL(platforms, MOVING_PLATFORM_FIELDS)                                                        \
    POOL(item_blocks, ITEM_BLOCK_FIELDS)                                                           \
    POOL(pickups, PICKUP_FIELDS)                                                                   \
    POOL(menu_actors, MENU_ACTOR_FIELDS)                                                           \
    BLOCK(pacing)                                                                                  \
    BLOCK(random)                                                                                  \
    BLOCK(clock)

// FNV-1a over each value in list order (values, never padding bytes).
struct StateHasher {
    uint64_t h = 1469598103934665603ULL;
    void bytes(const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ULL;
    }
    template <typename T> void value(const T& v) { bytes(&v, sizeof v); }
};

// A saved block is appended to a byte string and read back in the same order.
inline void save_bytes(std::string& out, const void* data, size_t n) {
    out.append(static_cast<const char*>(data), n);
}
inline void restore_bytes(const char*& in, void* data, size_t n) {
    std::memcpy(data, in, n);
    in += n;
}

// What every BLOCK provides: its trace members (none for blocks the trace
// leaves out), its hash, its start values, and its save and restore.
#define STATE_BLOCK_DECLARE(name)                                                                  \
    void trace_##name##_block(JsonWriter& w);                                                      \
    void hash_##name##_block(StateHasher& h);                                                      \
    void reset_##name##_block();                                                                   \
    void save_##name##_block(std::string& out);                                                    \
    void restore_##name##_block(const char*& in);
#define STATE_IGNORE_LIST(LIST)
#define STATE_IGNORE_RECORD(name, FIELDS, start)
#define STATE_IGNORE_POOL(name, FIELDS)
STATE_BLOCKS(STATE_IGNORE_LIST, STATE_IGNORE_RECORD, STATE_IGNORE_POOL, STATE_BLOCK_DECLARE)
