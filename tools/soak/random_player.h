// A careless player: random presses and holds of every key the game reads
// (and a few it does not), long idle stretches, give-ups, and on the title
// the long Z + X hold that switches EXPERT on. Escape is never pressed, so a
// run ends only when its frames are used up.
#pragma once

#include <cstdint>
#include <random>

struct RandomPlayer {
    std::mt19937 random;
    bool want_expert = false;
    bool idle = false;      // mostly stands still, so the stage clock runs out
    uint8_t held[256] = {}; // the keys of the current hold
    int hold_left = 0;      // frames the current hold still lasts
};

void start_random_player(RandomPlayer& player, unsigned seed, bool want_expert, bool idle);

// Fills keys with the keys held on the next frame, chosen from the scene
// the game is in now.
void next_keys(RandomPlayer& player, uint8_t keys[256]);
