// Mastering: every sound leaves the generator at a set loudness instead of at
// its own peak, so effects sit on the music rather than drown it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound_synth.h"

struct Loudness {
    double rms_db; // the whole file's RMS level, dB below full scale
    bool loops;    // a loop keeps its ends as they are; anything else fades in and out
};

// Removes any DC offset, fades the ends of a one-shot sound, sets the gain so
// the RMS level meets the target and rounds off peaks below the ceiling. The
// level counts the silence an encoder will add (padding, in samples) so that
// the file as played meets it.
std::vector<int16_t> master(const Mix& mix, Loudness loudness, size_t padding = 0);
