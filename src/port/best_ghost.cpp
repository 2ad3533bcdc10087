/*
 * Finds where the best score's run first plays a given stage by running it inside the live game.
 * The live state is saved, the run is started and stepped frame by frame, the state it reaches
 * becomes the ghost's, and the live state is put back. A run that stops early, misses a checkpoint
 * or never gets to the stage yields frame 0, and the ghost's files are removed again.
 */
#include "port/best_ghost.h"

#include <cstdio>

#include "port/best_replay.h"
#include "port/game_version.h"
#include "port/session_start.h"
#include "port/trace.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"

namespace {

// The checkpoints are taken after the scene, as the run's were.
struct Checkpoints final : FrameHooks {
    // Both pointers are borrowed, so the script and the name must outlive the hooks.
    const InputScript* script = nullptr;
    const std::string* name = nullptr;
    long frame = 0;
    std::string missed;
    void after_scene() override { missed = missed_checkpoint(*script, *name, frame); }
};

// The run's frame that first ends in play in the stage; 0 when none does
// or a checkpoint on the way does not hold.
long play_to_stage(const ScriptRun& run, const std::string& name, const PracticeStage& stage) {
    Checkpoints checks;
    checks.script = &run.script;
    checks.name = &name;
    for (checks.frame = 1; checks.frame <= run.last_frame; ++checks.frame) {
        if (run_script_frame(run, checks.frame, &checks) == FrameEnd::QUIT) return 0;
        if (!checks.missed.empty()) {
            std::fprintf(stderr, "nupurika: %s (no ghost)\n", checks.missed.c_str());
            return 0;
        }
        // Tested after the frame has run, so the state saved by the caller is the one that follows
        // the returned frame.
        if (scene == SCENE_PLAY && in_practised_stage(stage)) return checks.frame;
    }
    return 0;
}

} // namespace

bool in_practised_stage(const PracticeStage& practised) {
    // The mini game is matched as stage 1, whatever stage number the practice record holds.
    return stage == (practised.mini_game ? 1 : practised.stage) &&
           expert_mode == practised.expert && mini_game == practised.mini_game;
}

bool begin_best_ghost(Ghost& ghost, const PracticeStage& stage) {
    const std::string path = best_score_path(BEST_REPLAY_NAME);
    if (std::FILE* file = std::fopen(path.c_str(), "r"))
        std::fclose(file);
    else
        return false; // no best score saved with its run
    BestReplay replay;
    std::string read_from;
    if (!read_best_replay(replay, read_from) || recorded_by_another_game(replay.script, path))
        return false;
    if (!make_ghost_files(ghost.files, replay.start.best)) return false;
    SessionOptions start;
    start.seed = static_cast<uint32_t>(replay.script.seed);
    start.stage = replay.start.stage;
    start.lives = replay.start.lives;
    start.score = replay.start.score;
    start.mini_game = replay.start.mini_game;
    make_script_run(replay.script, ghost.run);
    long first = 0;
    {
        // Lives to the end of the block, so it covers the replayed frames and the return to the
        // live state.
        const GhostFrame quiet(ghost.files);
        // Must come before enter_session_start, which replaces the running game; the restore below
        // runs whether or not the stage was reached.
        save_snapshot(ghost.live);
        if (enter_session_start(start)) first = play_to_stage(ghost.run, path, stage);
        save_snapshot(ghost.state);
        restore_snapshot(ghost.live);
    }
    if (first == 0) {
        remove_ghost_files(ghost.files);
        return false;
    }
    // Set last, so that each earlier return leaves the ghost's flags as they were.
    ghost.from_best = ghost.on = true;
    ghost.first = first;
    ghost.lead = -1;
    return true;
}
