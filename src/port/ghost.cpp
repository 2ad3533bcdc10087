#include "port/ghost.h"

#include <cstdio>

#include "player/player_state.h"
#include "port/best_ghost.h"
#include "port/game_version.h"
#include "shell/game_state.h"

namespace {

bool is_player_picture(int image) {
    for (int tile : player.player_tiles)
        if (tile == image) return true;
    for (int tile : player.player2_tiles)
        if (tile == image) return true;
    return false;
}

// The player's pictures of the frame just played, moved from the screen
// into the world by the view that frame had; none on a frame that began
// elsewhere (the stage card's figures are the player's pictures too).
GhostPose pose_of(const std::vector<KitDraw>& draws, bool began_in_play) {
    GhostPose pose;
    if (!began_in_play || scene != SCENE_PLAY) return pose;
    for (const KitDraw& d : draws) {
        if (pose.count == KIT_GHOST_DRAWS || !is_player_picture(d.image)) continue;
        KitDraw& kept = pose.draws[pose.count++];
        kept = d;
        kept.x += player.pos_x - player.screen_x;
        kept.y += player.pos_y - player.screen_y;
    }
    return pose;
}

void show(const GhostPose& pose) {
    if (scene != SCENE_PLAY || pose.count == 0) {
        kit_show_ghost(nullptr);
        return;
    }
    KitGhost ghost;
    for (int i = 0; i < pose.count; ++i) {
        KitDraw& d = ghost.draws[ghost.count++];
        d = pose.draws[i];
        d.x -= player.pos_x - player.screen_x;
        d.y -= player.pos_y - player.screen_y;
    }
    kit_show_ghost(&ghost);
}

} // namespace

void begin_ghost(Ghost& ghost, const PracticeStage& stage) {
    end_ghost(ghost);
    if (!kit_prefs().ghost) return;
    ghost.stage = stage;
    ghost.practice = PracticeRun{};
    ghost.practice.stage = stage;
    const std::string path = practice_run_path(stage);
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        std::fclose(file);
    } else {
        begin_best_ghost(ghost, stage); // no practice run kept yet
        return;
    }
    PracticeRecording recording;
    std::string error;
    if (!read_practice_recording(path, recording, ghost.run, error)) {
        std::fprintf(stderr, "nupurika: %s (no ghost)\n", error.c_str());
        return;
    }
    if (recorded_by_another_game(ghost.run.script, path)) return;
    ghost.state = std::move(recording.start);
    ghost.on = true;
}

bool step_ghost(Ghost& ghost) {
    const long frame = ghost.first + static_cast<long>(ghost.poses.size()) + 1;
    if (!ghost.on || ghost.ended || frame > ghost.run.last_frame) return false;
    const GhostFrame quiet(ghost.files);
    save_snapshot(ghost.live);
    restore_snapshot(ghost.state);
    ghost.draws.clear();
    const bool began_in_play = scene == SCENE_PLAY;
    kit_list_quiet_draws(&ghost.draws);
    run_script_frame(ghost.run, frame);
    kit_list_quiet_draws(nullptr);
    // The best score's run is played as it was, lives and all, in its stage.
    if (ghost.from_best)
        ghost.ended = !in_practised_stage(ghost.stage);
    else
        practice_after_frame(ghost.practice);
    ghost.poses.push_back(ghost.ended ? GhostPose{} : pose_of(ghost.draws, began_in_play));
    save_snapshot(ghost.state);
    restore_snapshot(ghost.live);
    return true;
}

void follow_ghost(Ghost& ghost, long frame) {
    if (!ghost.on) return;
    if (ghost.lead < 0 && scene == SCENE_PLAY) ghost.lead = frame;
    const long own = ghost.lead < 0 ? 0 : frame - ghost.lead;
    while (static_cast<long>(ghost.poses.size()) < own && step_ghost(ghost)) {
    }
    // Past its end the ghost has cleared the stage and is gone.
    if (own < 1 || own > static_cast<long>(ghost.poses.size()))
        kit_show_ghost(nullptr);
    else
        show(ghost.poses[static_cast<size_t>(own - 1)]);
}

void end_ghost(Ghost& ghost) {
    ghost.on = ghost.from_best = ghost.ended = false;
    ghost.first = ghost.lead = 0;
    ghost.poses.clear();
    remove_ghost_files(ghost.files);
    kit_show_ghost(nullptr);
}
