#include "port/practice_run.h"

#include <cstring>

#include "player/player_state.h"
#include "shell/game_state.h"

namespace {

// A life lost is given back; one won (an extra life) is kept.
void keep_lives(PracticeRun& run) {
    if (player.lives < run.lives)
        player.lives = run.lives;
    else
        run.lives = player.lives;
}

} // namespace

void practice_session_options(const PracticeStage& stage, SessionOptions& options) {
    options.stage = stage.mini_game ? 1 : stage.stage;
    options.mini_game = stage.mini_game;
}

void begin_practice(PracticeRun& run, const PracticeStage& stage) {
    run = PracticeRun{};
    run.stage = stage;
    expert_mode = stage.expert;
}

void practice_keys(const uint8_t* keys, uint8_t out[256]) {
    if (!keys)
        std::memset(out, 0, 256);
    else if (keys != out)
        std::memcpy(out, keys, 256);
    // The title starts a game on the first frame Space is down while no fade
    // runs; held from then on it would count up and start nothing.
    if (scene == SCENE_TITLE) out[KEY_SPACE] = fade_state == FADE_IDLE;
}

bool practice_after_frame(PracticeRun& run) {
    if (!run.playing && scene == SCENE_PLAY) {
        run.playing = true;
        run.lives = player.lives;
    }
    if (run.playing) keep_lives(run);
    if (scene != SCENE_PLAY || run.cleared) return false;
    if (player.stage_clear) {
        run.cleared = true;
        return true;
    }
    ++run.timer_frames;
    return false;
}
