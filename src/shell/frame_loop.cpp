#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

int play_background_index() {
    return mini_game ? BACKGROUND_MINI_GAME : stage_background(stage);
}

// Enemies move, may bud an offspring and are drawn in slot order; an
// offspring placed in a later slot takes its turn in this same pass.
void run_enemies() {
    for (Enemy& enemy : enemies) {
        if (!enemy.active) continue;
        const bool ran = update_enemy(enemy);
        if (ran && buds_offspring(enemy) && enemy.action_timer == 1) spawn_offspring(enemy);
        draw_enemy(enemy);
    }
}

} // namespace

// Back to front: everything drawn before update_player uses last frame's view.
void run_play_frame() {
    draw_background(play_background_index());
    draw_stage();
    for (const Pickup& pickup : pickups)
        if (pickup.active) draw_pickup(pickup);
    if (mini_game)
        spawn_targets();
    else
        run_enemies();
    move_player();
    update_player();
    draw_status_bar();
}

bool run_frame_scene() {
    if (kit_clear_screen(nullptr) != 0) return false;
    if (read_keyboard(key_hold) != 0) return false;
    // Escape quits on the first frame it is seen, before any scene code runs.
    if (key_hold[KEY_ESCAPE] != 0) return false;
    update_fade();
    switch (scene) {
    case SCENE_TITLE:
        run_title();
        break;
    case SCENE_INTERLUDE:
        run_interlude();
        break;
    case SCENE_PLAY:
        run_play_frame();
        break;
    default:
        break;
    }
    return true;
}

void present_frame() {
    kit_present();
}

// A slow frame is never caught up; a fast one sleeps out the rest of 16 ms,
// measured in microseconds so frames average 16.0 ms.
bool pace_and_pump() {
    const int64_t wait_us = KIT_FRAME_US - (kit_now_us() - last_frame_us);
    if (wait_us > 0) kit_sleep_us(wait_us);
    last_frame_us = kit_now_us();
    last_frame_ms = kit_now_ms();
    return kit_pump_messages() == 0;
}
