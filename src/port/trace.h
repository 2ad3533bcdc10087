// The frame trace (one JSON object per frame) and the state hash that
// replays compare. Both are generated from STATE_BLOCKS (state_blocks.h).
#pragma once

#include <cstdint>
#include <string>

#include "port/input_script.h"

// The JSON object of the frame, kit calls included (kit_calls is the text
// kit_trace_take returned, without brackets).
std::string frame_trace_line(long frame, const std::string& kit_calls);

// A 64-bit hash of every block of state that decides a future frame
// (STATE_BLOCKS): the game-wide variables, the brightness, the map and its
// cells, the hold counters, the player, every pool, the pacing reading, the
// random generator and the kit clock.
uint64_t state_hash();
// The hash as 16 lower-case hexadecimal digits, as traces and scripts write it.
std::string hash_text(uint64_t hash);

// "SCRIPT: frame F: expected hash X, actual hash Y" when the script has a
// checkpoint on this frame that the state does not match, else "".
std::string missed_checkpoint(const InputScript& script, const std::string& name, long frame);

// Rows 0..map_height of the grid, map_width codes a row, comma-separated.
bool dump_map(const std::string& path);
