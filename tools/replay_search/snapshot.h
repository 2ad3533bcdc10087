// A copy of the whole game state that play can be rewound to: every state
// list of the subsystem headers, the pools, the map's cells, the random
// generator, and the clock reading it was taken at.
#pragma once

#include <cstdint>
#include <vector>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "world/world.h"

#define SNAPSHOT_FIELD(type, name, start) type name;

struct GameSnapshot {
    struct {
        GAME_STATE_LIST(SNAPSHOT_FIELD)
        SCREENS_STATE_LIST(SNAPSHOT_FIELD)
    } globals;
    int64_t last_frame_us;
    int32_t key_hold[256];
    MenuActor menu_actors[MENU_ACTOR_SLOTS];
    Enemy enemies[ENEMY_SLOTS];
    PlayerState player;
    int32_t map_width, map_height;
    MovingPlatform platforms[PLATFORM_SLOTS];
    ItemBlock item_blocks[ITEM_BLOCK_SLOTS];
    Pickup pickups[PICKUP_SLOTS];
    std::vector<uint8_t> cells; // rows 0 .. map_height + 1, columns 0 .. map_width
    uint64_t random_state;
    int64_t clock_us;
};

void save_snapshot(GameSnapshot& snapshot);
// Back to the saved state. The kit's clock cannot run backwards, so the
// game's own clock readings are moved forward by the time since the save
// instead; the game only ever looks at differences of them.
void restore_snapshot(const GameSnapshot& snapshot);
