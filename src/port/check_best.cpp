/*
 * Replays the stored best run in a temporary best-score folder and compares the result with the
 * replay and with hiscore.dat. check_best_score reads the inputs, play_aside swaps the folder
 * around play, and play runs frame by frame with a Watch that notes saves and missed checkpoints.
 * The Run that comes back is then tested step by step, and the first difference decides the
 * message.
 */
#include "port/check_best.h"

#include <cstdio>
#include <string>

#include "kit/kit.h"
#include "player/player_state.h"
#include "port/best_replay.h"
#include "port/best_score_aside.h"
#include "port/game_version.h"
#include "port/trace.h"
#include "screens/screens.h"
#include "shell/best_score_files.h"
#include "shell/session.h"

namespace {

struct Watch final : FrameHooks {
    const BestReplay* replay = nullptr;
    const std::string* name = nullptr;
    long frame = 0;
    long saved_on = 0; // the last frame whose scene wrote hiscore.dat
    long writes_seen = 0;
    std::string missed;
    void after_scene() override {
        if (hi_score_writes != writes_seen) saved_on = frame;
        writes_seen = hi_score_writes;
        missed = missed_checkpoint(replay->script, *name, frame);
    }
};

struct Run {
    bool started = false;
    long last_frame = 0; // the last frame whose scene ran
    long saved_on = 0;
    int32_t score = 0, best = 0;
    std::string missed;
};

Run play(const BestReplay& replay, const std::string& name) {
    SessionOptions options;
    options.headless = true;
    options.render = false;
    options.seed = static_cast<uint32_t>(replay.script.seed);
    options.stage = replay.start.stage;
    options.lives = replay.start.lives;
    options.score = replay.start.score;
    options.mini_game = replay.start.mini_game;
    Run run;
    run.started = start_session(options) == 0;
    if (!run.started) std::fprintf(stderr, "nupurika: the game cannot start for the check\n");
    Watch watch;
    watch.replay = &replay;
    watch.name = &name;
    // Taken after start_session, so that only writes made during the run's frames count as saves.
    watch.writes_seen = hi_score_writes;
    // keys_for_frame moves the script's position and held keys, so it needs a copy; the replay
    // itself is const.
    InputScript script = replay.script;
    for (long f = 1; run.started && f <= replay.frames; ++f) {
        watch.frame = f;
        const ClockLine* line = clock_line_at(script, f);
        const FrameEnd end =
            run_frame(keys_for_frame(script, f), &watch, line ? &line->shifts : nullptr);
        if (end != FrameEnd::QUIT) run.last_frame = f;
        // Stopping at the first miss matters, because after_scene assigns missed anew on each
        // frame and would lose it.
        if (!watch.missed.empty() || end != FrameEnd::NEXT) break;
    }
    run.saved_on = watch.saved_on;
    run.missed = watch.missed;
    run.score = player.score;
    run.best = hi_score;
    kit_end();
    return run;
}

Run play_aside(const BestReplay& replay, const std::string& name) {
    // Stays not started when the folder cannot be made, which check_best_score turns into status
    // 1.
    Run run;
    BestScoreAside aside;
    if (!enter_best_score_aside(replay.start.best, aside)) return run;
    run = play(replay, name);
    leave_best_score_aside(aside);
    return run;
}

} // namespace

int check_best_score() {
    std::string path;
    BestReplay replay;
    if (!read_best_replay(replay, path)) return 2;
    if (recorded_by_another_game(replay.script, path)) return ANOTHER_GAME_STATUS;
    int saved = 0;
    const bool has_saved = read_hi_score_file(saved);
    const Run run = play_aside(replay, path);
    if (!run.started) return 1;
    if (!run.missed.empty()) {
        std::fprintf(stderr, "nupurika: %s\n", run.missed.c_str());
        return 3;
    }
    // A QUIT on frame 4200 of a 5000-frame replay leaves last_frame at 4199 and ends here.
    if (run.last_frame < replay.frames) {
        std::fprintf(stderr, "nupurika: %s: the run ends on frame %ld, before frame %ld\n",
                     path.c_str(), run.last_frame, replay.frames);
        return 3;
    }
    // An earlier save in the run is fine: saved_on holds the last one, and play stops at
    // replay.frames, so a save there is the last.
    if (run.saved_on != replay.frames || run.best != replay.score || run.score != replay.score) {
        std::fprintf(stderr,
                     "nupurika: %s: the run does not save a best score of %d on frame %ld "
                     "(its score there is %d)\n",
                     path.c_str(), replay.score, replay.frames, run.score);
        return 3;
    }
    const std::string dat = best_score_path(HISCORE_FILE_NAME);
    // The replay has held by now; a missing or different hiscore.dat still fails the check.
    if (!has_saved || saved != replay.score) {
        std::fprintf(stderr, "nupurika: %s holds %s, but its replay reaches %d\n", dat.c_str(),
                     has_saved ? std::to_string(saved).c_str() : "no score", replay.score);
        return 3;
    }
    std::printf("best score %d verified\n", replay.score);
    return 0;
}
