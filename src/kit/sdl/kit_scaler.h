// Enlarging the picture on the processor, for a window drawn without a GPU:
// a whole factor repeats every pixel and row; the sharp mode's step from the
// whole factor to a size in between blends two neighbours only where two game
// pixels meet, so each stays an even block with soft edges; `fit` takes the
// nearest pixel. Plain arithmetic with no SDL, so tests can run every case.
#pragma once

#include <cstdint>
#include <vector>

// For every pixel along one side of the destination, the two source pixels it
// mixes and how much of the second it takes, 0..256 (0 for a plain copy).
struct KitScaleTap {
    int first, second, weight;
    bool operator==(const KitScaleTap&) const = default;
};

struct KitScaler {
    int src_w = 0, src_h = 0, dst_w = 0, dst_h = 0;
    int factor = 1;             // columns per source pixel when whole_columns
    bool whole_columns = false; // dst_w = src_w * factor, nothing blended across
    std::vector<KitScaleTap> columns, rows;
    std::vector<uint16_t> column_shares; // each column's weight, once per channel
    std::vector<uint32_t> lines;         // room for two source rows enlarged across
    int line_source[2] = {-1, -1};       // the source row enlarged, by its parity
    const uint32_t* line_at[2] = {};     // where it is: in lines or in a row drawn
};

// Plans an enlargement of src_w x src_h to dst_w x dst_h. smooth: the sharp
// mode, first by the whole factor, then blended to the final size; otherwise
// the nearest source pixel. Sizes are at least 1.
void kit_scaler_plan(KitScaler& scaler, int src_w, int src_h, int dst_w, int dst_h, int factor,
                     bool smooth);

// Draws the enlarged picture; pitches are in pixels. Alpha is kept as the
// source has it.
void kit_scale(KitScaler& scaler, const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch);
