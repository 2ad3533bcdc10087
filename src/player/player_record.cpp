/*
 * Holds the one global player record and the code that puts it back to start values. A full reset
 * builds a fresh record and carries over the image handles alone, while a stage reset overwrites
 * chosen fields in place. Both read mini_game, so that setting has to be decided before either is
 * called.
 */
#include <algorithm>
#include <iterator>

#include "player/player_state.h"
#include "shell/game_state.h"

PlayerState player;

namespace {

// Sheets that are never loaded (a failed start) must still hold invalid
// handles. Defined after player in this file, so it runs after the record's
// own initialisation.
struct InvalidSheetHandles {
    InvalidSheetHandles() {
        std::fill(std::begin(player.player_tiles), std::end(player.player_tiles), -1);
        std::fill(std::begin(player.player2_tiles), std::end(player.player2_tiles), -1);
        std::fill(std::begin(player.player3_tiles), std::end(player.player3_tiles), -1);
        std::fill(std::begin(player.statusbar_tiles), std::end(player.statusbar_tiles), -1);
        std::fill(std::begin(player.number_tiles), std::end(player.number_tiles), -1);
        std::fill(std::begin(player.number2_tiles), std::end(player.number2_tiles), -1);
    }
} invalid_sheet_handles;

} // namespace

int32_t start_lives() {
    return mini_game ? MINI_GAME_LIVES : START_LIVES;
}

void apply_start_setting() {
    PlayerState fresh;
    fresh.time_limit = mini_game ? 60 : 120;
    fresh.lives = start_lives();
    fresh.weapon = mini_game ? 2 : 0;
    // The image handles survive: they are loaded once.
    std::copy(std::begin(player.player_tiles), std::end(player.player_tiles), fresh.player_tiles);
    std::copy(std::begin(player.player2_tiles), std::end(player.player2_tiles),
              fresh.player2_tiles);
    std::copy(std::begin(player.player3_tiles), std::end(player.player3_tiles),
              fresh.player3_tiles);
    std::copy(std::begin(player.statusbar_tiles), std::end(player.statusbar_tiles),
              fresh.statusbar_tiles);
    std::copy(std::begin(player.number_tiles), std::end(player.number_tiles), fresh.number_tiles);
    std::copy(std::begin(player.number2_tiles), std::end(player.number2_tiles),
              fresh.number2_tiles);
    // A field not copied above falls back to its start value here, so a new array of handles also
    // needs its own copy or its images are lost.
    player = fresh;
}

void reset_player(PlayerState& p) {
    p.vel_x = 0.0;
    p.vel_y = 0.0;
    p.run_accel = 0.45;
    p.time_limit = mini_game ? 60 : 120;
    p.pos_x = 0;
    p.pos_y = 0;
    p.facing_right = 1;
    p.hp_max = 3;
    p.hp = 3;
    p.hurt_timer = 0;
    p.jumping = p.airborne = p.attacking = p.stage_clear = p.life_lost = p.give_up = false;
    // With this cleared, the next run_stage_clock takes a new start time and zeroes elapsed_ms,
    // which is why elapsed_ms is not touched here.
    p.clock_started = false;
    p.clock_stopped = false;
    // After the goal, clock_value reads -1 as "not frozen yet" and stores the seconds left.
    p.frozen_time = -1;
    if (mini_game) p.weapon = 2;
}
