// Beam search over the deterministic game: every node of the beam is a saved
// game state; a step restores each one, plays every action from it and keeps
// the best distinct results, judged by the way left to the goal and health.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "goal_distance.h"

struct SearchOptions {
    int beam_width = 64;
    int max_frames = 7200; // the stage clock's 120 s, less a margin
    int stall_steps = 200; // steps without getting nearer the goal before giving up
    bool verbose = false;
};

struct SearchResult {
    bool cleared = false;
    std::vector<uint8_t> keys; // one entry per frame from the search's start
    std::string report;        // where it stands: best distance, position, frame
};

// Frames of one search step; every action lasts this long.
constexpr int STEP_FRAMES = 8;

// Searches from the current game state (a stage in play) for keys that take
// the goal. The current state is left as it was.
SearchResult search_stage_clear(const GoalDistance& distance, const SearchOptions& options);
