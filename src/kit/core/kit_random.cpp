// kit_random: our own generator (splitmix64) so a seed gives the same numbers
// with every compiler and standard library.
#include <limits>

#include "kit/core/kit_internal.h"

namespace {
uint64_t random_state = 1;

uint64_t next_random() {
    random_state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = random_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

void seed_random(uint32_t seed) {
    random_state = seed;
}

int kit_random(int n) {
    if (n <= 0) return 0;
    const uint64_t range = static_cast<uint64_t>(n) + 1;
    // Draws above the last whole multiple of range are thrown away, so every
    // value 0..n is equally likely.
    const uint64_t max = std::numeric_limits<uint64_t>::max();
    const uint64_t limit = max - (max % range + 1) % range;
    uint64_t x = next_random();
    while (x > limit)
        x = next_random();
    return static_cast<int>(x % range);
}

uint64_t kit_random_state() {
    return random_state;
}

void kit_set_random_state(uint64_t state) {
    random_state = state;
}
