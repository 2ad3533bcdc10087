// The scene between title, stages and ending. What it shows is decided anew
// every frame: no lives left means game over, stage 5 the ending, anything
// else the card of the next stage.
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int ENDING_STAGE = 5;

// After the roll the screen fades out and a fresh game waits on the title,
// in the same modes as before.
void finish_ending() {
    if (ending_frame == ENDING_FRAMES) fade_state = FADE_OUT;
    if (!fade_done) return;
    scene = SCENE_TITLE;
    player.score = 0;
    player.lives = START_LIVES;
    stage = 1;
    player.weapon = 0;
    title_frame = 0;
    stop_all_bgm();
    ending_frame = 0;
    fade_in_next_scene();
}

} // namespace

void run_interlude() {
    if (player.lives == 0) {
        run_game_over();
    } else if (stage == ENDING_STAGE) {
        run_ending();
        finish_ending();
    } else {
        run_stage_card();
    }
}
