// A player who knows the way: the keys of a proof replay up to a branch
// frame, then a detour of its own: a jump more or one let go early, a pause,
// an attack, a step back, and between them the keys the replay pressed where
// the player now stands (found on the replay's path), so most runs reach the
// goal by a path no test has walked. A detour that loses a life or falls too
// far behind is rewound to its branch and the replay is followed exactly from
// there, so every run clears its stage. After the clear it plays on
// carelessly, or gives up every life so that the game ends after a clear.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "port/input_script.h"
#include "random_player.h"
#include "shell/snapshot.h"

enum class ReplayPhase {
    FOLLOW,      // the replay's own keys
    DETOUR,      // the replay's keys with variations
    AFTER_CLEAR, // the stage moved on: careless keys or give-ups
};

// Where the replay's player stood after a frame.
struct PathPoint {
    int32_t x, y;
    bool airborne;
};

struct ReplayPlayer {
    InputScript script;
    std::vector<PathPoint> path; // by frame, from 0 (before the first) to the goal
    unsigned long seed = 1;      // the replay's seed: the session must start with it
    long goal_frame = 0;         // the replay's last key change, by its goal
    long branch = 0;             // where the detour leaves the replay
    long frame = 1;              // the session frame the next keys are for
    ReplayPhase phase = ReplayPhase::FOLLOW;
    bool detoured = false; // the one detour has begun (and maybe been rewound)
    bool rewound = false;  // the detour failed and the game was put back to its branch
    int stage_at_start = 0;
    int lives_at_branch = 0;
    GameSnapshot at_branch;
    std::mt19937 random;
    long lag = 0;             // frames the detour runs behind the replay's path
    int variation_odds = 200; // a detour's frame starts a variation once in so many
    uint8_t own[256] = {};    // the keys of the current variation
    int own_left = 0;         // frames it still lasts
    bool give_up_after_clear = false;
    RandomPlayer after_clear;
};

// Loads the replay; false (with the reason in error) when it cannot be read.
bool load_replay_player(ReplayPlayer& player, const std::string& path, std::string& error);

// Plays the replay once, exactly and without pictures, in a session of its
// own (stage: the --stage it runs with), and keeps the player's path.
void trace_replay_path(ReplayPlayer& player, int stage);

// Picks the branch frame and the way the run goes on after its clear. Call
// once the session has started (with the replay's seed).
void start_replay_player(ReplayPlayer& player, unsigned seed, bool give_up_after_clear);

// Fills keys with the keys held on the next frame and returns the session
// frame they are for: one more than the last, or the branch frame again when
// a failed detour has just been rewound.
long next_replay_keys(ReplayPlayer& player, uint8_t keys[256]);

// True once the stage the replay plays has been cleared.
inline bool replay_cleared(const ReplayPlayer& player) {
    return player.phase == ReplayPhase::AFTER_CLEAR;
}
