// Plays each stage's replay in practice to its clear or its end (the
// EXPERT replays' keys are timed for the title's own start, so in practice
// they go astray), keeps it as the stage's best run, and plays it again
// with that run as its ghost, timing
// the ghost's part of every frame: its state put in, its frame played
// quietly, the live state put back and its picture placed. Prints the
// median, mean, 99th percentile and longest per stage, and the median over
// every frame.
// Usage: nupurika_ghost_bench DATA_DIR STAGE:REPLAY ...  (STAGE as --practice names it)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "port/practice_session.h"
#include "port/script_run.h"

namespace {

using Clock = std::chrono::steady_clock;

// One practice run of the stage with the replay's keys, to the clear or the
// replay's end; with a ghost, the ghost's time of each frame is added to
// `times` (ms). Whether the run cleared the stage.
bool practise(const PracticeStage& stage, const ScriptRun& replay, bool with_ghost,
              std::vector<double>& times) {
    SessionOptions options;
    practice_session_options(stage, options);
    if (start_session(options) != 0) return false;
    PracticeSession session;
    begin_practice_session(session, stage);
    // The ghost is timed apart from the live frame it follows.
    Ghost ghost = std::move(session.ghost);
    session.ghost.on = false;
    if (with_ghost && !ghost.on) return false;
    bool cleared = false;
    for (long frame = 1; frame <= replay.last_frame && !cleared; ++frame) {
        run_practice_frame(session, replay.keys[static_cast<size_t>(frame - 1)].data(), nullptr,
                           nullptr, cleared);
        if (!with_ghost) continue;
        const Clock::time_point start = Clock::now();
        follow_ghost(ghost, session.run.frames);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!with_ghost) keep_best_practice_run(session);
    kit_end();
    return cleared;
}

double at(std::vector<double> times, double part) {
    std::sort(times.begin(), times.end());
    return times[static_cast<size_t>(part * static_cast<double>(times.size() - 1))];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: nupurika_ghost_bench DATA_DIR STAGE:REPLAY ...\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "nupurika_ghost_bench: no data folder %s\n", argv[1]);
        return 2;
    }
    // The best runs go to a player's folder of the bench's own.
    char folder[] = "/tmp/nupurika-ghost-bench-XXXXXX";
    if (!mkdtemp(folder)) return 2;
    setenv("XDG_DATA_HOME", folder, 1);
    std::vector<double> all;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        PracticeStage stage;
        ScriptRun replay;
        std::string error;
        if (colon == std::string::npos || !parse_practice_stage(arg.substr(0, colon), stage) ||
            !load_script_run(arg.substr(colon + 1), replay, error)) {
            std::fprintf(stderr, "nupurika_ghost_bench: %s %s\n", arg.c_str(), error.c_str());
            return 2;
        }
        std::vector<double> times;
        const bool cleared = practise(stage, replay, false, times);
        practise(stage, replay, true, times);
        if (times.empty()) {
            std::fprintf(stderr, "nupurika_ghost_bench: practice %s had no ghost\n",
                         arg.substr(0, colon).c_str());
            ok = false;
            continue;
        }
        double sum = 0;
        for (double t : times)
            sum += t;
        std::printf("practice %-4s %5zu frames%s  ghost median %.4f ms  mean %.4f  p99 %.4f  most "
                    "%.4f\n",
                    practice_stage_name(stage).c_str(), times.size(), cleared ? "" : " (no clear)",
                    at(times, 0.5), sum / static_cast<double>(times.size()), at(times, 0.99),
                    at(times, 1.0));
        all.insert(all.end(), times.begin(), times.end());
    }
    if (!all.empty())
        std::printf("every frame: ghost median %.4f ms (goal 0.1 ms)\n", at(all, 0.5));
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
    return ok ? 0 : 1;
}
