/*
 * Starts a session and steps it one frame at a time, with the game state held in globals.
 * start_session has to return 0 before run_frame is called.
 */
#include "shell/session.h"

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "player/player_state.h"
#include "shell/game_state.h"

int start_session(const SessionOptions& options) {
    KitOptions kit;
    kit.headless = options.headless;
    kit.render = options.render;
    kit.seed = options.seed;
    kit.max_picture_pixels = options.max_picture_pixels;
    kit_end(); // a new session never inherits the last one's pictures or sounds
    kit_configure(kit);
    kit_trace_enable(options.trace);
    apply_start_options(options);
    if ((options.assets ? start_up() : open_kit()) != 0) return -1;
    // The frame loop is entered only while the window is open.
    return kit_pump_messages() == 0 ? 0 : 1;
}

void apply_start_options(const SessionOptions& options) {
    // Set before the reset, which keeps mini_game and derives the player's start values from it.
    // The other options follow the reset, which would overwrite them.
    mini_game = options.mini_game;
    reset_game_state();
    stage = options.stage;
    if (options.lives > 0) player.lives = options.lives;
    player.score = options.score;
}

FrameEnd run_frame(const uint8_t* keys, FrameHooks* hooks,
                   const std::vector<KitClockShift>* clock) {
    kit_frame_started();
    kit_clock_frame(clock);
    if (keys) kit_feed_keys(keys);
    // Ending here skips both hooks and the present, so a quitting frame is neither traced nor
    // shown.
    if (!run_frame_scene()) return FrameEnd::QUIT;
    if (hooks) hooks->after_scene();
    present_frame();
    if (hooks) hooks->after_present();
    return pace_and_pump() ? FrameEnd::NEXT : FrameEnd::LOOP_ENDED;
}
