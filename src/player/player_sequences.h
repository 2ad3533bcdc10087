// The player's sequences, each one frame long per call, and the sprite
// tables they share.
#pragma once

#include <climits>

// One row of a sequence table: frames first..last (inclusive) show tile.
struct FrameRange {
    int first, last, tile;
};

// The tile of frame f, or -1 when no row holds f.
template <int N> int tile_for_frame(const FrameRange (&table)[N], int f) {
    for (const FrameRange& row : table)
        if (f >= row.first && f <= row.last) return row.tile;
    return -1;
}

// Draws image as stored when the player faces right, else mirrored at mirrored_x.
void draw_facing(int x, int y, int mirrored_x, int image);

void run_normal_state();
// Returns after the hand-over to the interlude too: the caller does nothing more.
void run_stage_clear();
void run_give_up();
void run_miss();
