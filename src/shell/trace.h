// The frame trace (one JSON object per frame) and the state hash that
// replays compare. Both walk the state lists of the subsystem headers.
#pragma once

#include <cstdint>
#include <string>

// The JSON object of the frame, kit calls included (kit_calls is the text
// kit_trace_take returned, without brackets).
std::string frame_trace_line(long frame, const std::string& kit_calls);

// A 64-bit hash of all game state (globals, player, pools, the map's cells).
uint64_t state_hash();

// Rows 0..map_height of the grid, map_width codes a row, comma-separated.
bool dump_map(const std::string& path);
