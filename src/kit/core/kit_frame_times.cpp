// The kit's own record of frame timing: the interval between the starts of
// consecutive frames on the kit clock, the last ones kept for the frame-time
// graph, every one written to a file when asked (one line per frame: the
// frame number and the interval in milliseconds with three decimals).
#include <cstdio>

#include "kit/core/kit_internal.h"

namespace {
std::FILE* times_file = nullptr;
int64_t last_start_us = -1;
long frames_seen = 0;

void close_times_file() {
    if (times_file) std::fclose(times_file);
    times_file = nullptr;
}
} // namespace

KitFrameTimes kit_frame_times;

bool kit_frame_times_open(const char* path) {
    close_times_file();
    if (!path) return true;
    times_file = std::fopen(path, "w");
    return times_file != nullptr;
}

void kit_frame_started() {
    if (kit.quiet) return; // not a frame anyone sees
    // Straight from the backend: a timing measure, not one of the game's clock
    // readings (those are counted per frame for recordings).
    const int64_t now = kit.backend->now_us();
    ++frames_seen;
    // The first frame's interval runs from the start of the clock: start-up
    // and the loading pause.
    const int64_t interval = now - (last_start_us < 0 ? 0 : last_start_us);
    last_start_us = now;
    KitFrameTimes& t = kit_frame_times;
    t.interval_us[t.next] = interval;
    t.next = (t.next + 1) % KitFrameTimes::KEPT;
    if (t.count < KitFrameTimes::KEPT) ++t.count;
    if (frames_seen > 1 && interval > KitFrameTimes::LATE_US) ++t.late;
    if (times_file) {
        std::fprintf(times_file, "%ld %lld.%03lld\n", frames_seen,
                     static_cast<long long>(interval / 1000),
                     static_cast<long long>(interval % 1000));
        // Kept complete even when the program is killed.
        std::fflush(times_file);
    }
}

int kit_recent_frame_times(int64_t* intervals_us, long* late) {
    const KitFrameTimes& t = kit_frame_times;
    const int oldest = (t.next - t.count + KitFrameTimes::KEPT) % KitFrameTimes::KEPT;
    for (int i = 0; i < t.count; ++i)
        intervals_us[i] = t.interval_us[(oldest + i) % KitFrameTimes::KEPT];
    *late = t.late;
    return t.count;
}

void reset_frame_times() {
    last_start_us = -1;
    frames_seen = 0;
    kit_frame_times = KitFrameTimes{};
}
