// The clock as the game reads it. A headless clock moves only by the sleeps
// and waits; a window's follows real time. Every reading the game takes is
// compared with what the headless clock would give at that point (expected_us):
// the readings that differ are kept for the frame, so a recording can write
// them, and a headless replay that is handed them gives them back. A window's
// run then replays headless to the same state, its slow frames included.
#include "kit/core/kit_internal.h"

namespace {
int64_t expected_us = 0;
int readings = 0; // readings taken in this frame
std::vector<KitClockShift> handed;
size_t next_handed = 0;
std::vector<KitClockShift> taken;

// A window's real clock is not read in quiet frames: they take the game's
// own time, which moves only by its sleeps and the recording's readings.
bool reads_games_time() {
    return clock_is_virtual() || kit.quiet;
}

struct FrameReadings {
    int readings = 0;
    std::vector<KitClockShift> handed;
    size_t next_handed = 0;
    std::vector<KitClockShift> taken;
};
FrameReadings aside;
} // namespace

void clock_frame_aside(bool put_aside) {
    if (put_aside) {
        aside = {readings, handed, next_handed, taken};
    } else {
        readings = aside.readings;
        handed = aside.handed;
        next_handed = aside.next_handed;
        taken = aside.taken;
    }
}

void reset_clock_readings() {
    expected_us = 0;
    readings = 0;
    handed.clear();
    next_handed = 0;
    taken.clear();
}

void clock_advanced(int64_t us) {
    expected_us += us;
}

int64_t clock_now_us() {
    return clock_is_virtual() || !kit.quiet ? kit.backend->now_us() : expected_us;
}

int64_t read_clock_us(bool whole_ms) {
    ++readings;
    int64_t now = clock_now_us();
    if (next_handed < handed.size() && handed[next_handed].reading == readings) {
        if (reads_games_time()) {
            now = expected_us + handed[next_handed].us;
            if (clock_is_virtual()) set_virtual_clock(now);
        }
        ++next_handed;
    }
    // A millisecond reading differs only when its millisecond does.
    const bool same = whole_ms ? now / 1000 == expected_us / 1000 : now == expected_us;
    if (!same) {
        taken.push_back({readings, now - expected_us});
        expected_us = now;
    }
    return now;
}

void kit_clock_frame(const std::vector<KitClockShift>* shifts) {
    readings = 0;
    taken.clear();
    handed.clear();
    if (shifts) handed = *shifts;
    next_handed = 0;
}

const std::vector<KitClockShift>& kit_clock_shifts() {
    return taken;
}

int64_t kit_clock_state() {
    return expected_us;
}

void kit_set_clock_state(int64_t us) {
    expected_us = us;
    // A window's clock is moved too, so a restored state in practice reads
    // the time it was saved at and goes on from there.
    if (clock_is_virtual())
        set_virtual_clock(us);
    else if (!kit.quiet)
        window_set_clock(us);
}
