// A copy of the whole game state that play can be rewound to, generated from
// STATE_BLOCKS: the game-wide variables, the map, the hold counters, the
// player, every pool, the pacing reading, the random generator and the
// clock. Restoring one puts the headless clock back too, so a rewound run is
// exactly the run that reached the saved frame.
#pragma once

#include <string>

struct GameSnapshot {
    std::string bytes; // the blocks one after another, in list order
};

void save_snapshot(GameSnapshot& snapshot);
void restore_snapshot(const GameSnapshot& snapshot);
