// Plays each replay headless with the rewind buffer keeping every frame, and
// prints what the buffer costs: the bytes one frame adds on average and at
// most, the largest the buffer grew with its REWIND_FRAMES frames, and the
// time keeping a frame takes.
// Usage: nupurika_rewind_bench DATA_DIR STAGE:REPLAY ...
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "port/rewind_buffer.h"
#include "port/script_run.h"
#include "shell/session.h"

namespace {

bool bench_replay(int stage, const std::string& path) {
    ScriptRun run;
    std::string error;
    if (!load_script_run(path, run, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    if (start_script_session(run, stage) != 0) {
        std::fprintf(stderr, "nupurika_rewind_bench: the game cannot start\n");
        return false;
    }
    RewindBuffer buffer;
    size_t most_bytes = 0, most_frame = 0, added = 0;
    double keep_seconds = 0;
    for (long frame = 1; frame <= run.last_frame; ++frame) {
        if (run_script_frame(run, frame) != FrameEnd::NEXT) break;
        const auto start = std::chrono::steady_clock::now();
        rewind_keep(buffer);
        keep_seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The first frame is the buffer's whole copy, not a patch.
        if (frame > 1) {
            const size_t patch = sizeof(std::string) + buffer.undo.back().capacity();
            added += patch;
            most_frame = std::max(most_frame, patch);
        }
        most_bytes = std::max(most_bytes, rewind_bytes(buffer));
    }
    kit_end();
    const long frames = std::max(1L, run.last_frame - 1);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::printf("%-12s %5ld frames  %6zu bytes/frame (most %7zu)  %8zu bytes for %d frames  "
                "%.3f ms/frame kept\n",
                name.c_str(), run.last_frame, added / static_cast<size_t>(frames), most_frame,
                most_bytes, REWIND_FRAMES, keep_seconds * 1000 / static_cast<double>(frames));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: nupurika_rewind_bench DATA_DIR STAGE:REPLAY ...\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "nupurika_rewind_bench: no data folder %s\n", argv[1]);
        return 2;
    }
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        if (colon == std::string::npos) return 2;
        ok = bench_replay(std::atoi(arg.c_str()), arg.substr(colon + 1)) && ok;
    }
    return ok ? 0 : 1;
}
