// Times seeking in a watched recording, headless: the first pass that plays
// it to its end in slices ahead of the viewer (keeping a state every
// WATCH_SNAPSHOT_EVERY frames; the longest slice is what a frame of the
// window would wait), then seeks to random frames, back and forward, each
// landing on the exact frame.
// Usage: nupurika_seek_bench DATA_DIR STAGE RECORDING [SEEKS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "kit/kit.h"
#include "port/watch_player.h"

namespace {

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: nupurika_seek_bench DATA_DIR STAGE RECORDING [SEEKS]\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "nupurika_seek_bench: no data folder %s\n", argv[1]);
        return 2;
    }
    const int seeks = argc > 4 ? std::atoi(argv[4]) : 200;
    WatchPlayer watch;
    std::string error;
    SessionOptions options;
    options.stage = std::atoi(argv[2]);
    if (!open_watch(watch, argv[3], options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    constexpr long SLICE = 100; // frames
    const auto start = std::chrono::steady_clock::now();
    double longest_slice = 0;
    for (bool more = true; more;) {
        const auto slice_start = std::chrono::steady_clock::now();
        more = watch_pass_slice(watch, SLICE);
        longest_slice = std::max(longest_slice, ms_since(slice_start));
    }
    const double first_pass = ms_since(start);
    std::mt19937 random(1);
    std::uniform_int_distribution<long> any_frame(0, watch.run.last_frame);
    double most = 0, total = 0;
    for (int i = 0; i < seeks; ++i) {
        const auto seek_start = std::chrono::steady_clock::now();
        watch_seek(watch, any_frame(random));
        const double ms = ms_since(seek_start);
        most = std::max(most, ms);
        total += ms;
    }
    kit_end();
    std::printf("%ld frames (%.1f min): first pass %.0f ms (%.3f ms a frame) in slices of %ld "
                "frames, the longest %.1f ms; %d seeks after it: mean %.2f ms, most %.2f ms "
                "(goal: 100)%s\n",
                watch.run.last_frame, static_cast<double>(watch.run.last_frame) * 0.016 / 60,
                first_pass, first_pass / static_cast<double>(watch.run.last_frame), SLICE,
                longest_slice, seeks, total / seeks, most,
                watch.mismatch ? " (a checkpoint missed)" : "");
    return watch.mismatch ? 1 : 0;
}
