// The one player record and the player's routines.
#pragma once

#include <cstdint>

#include "shell/state_list.h"

constexpr int32_t START_LIVES = 3;     // a new game's tries
constexpr int32_t MINI_GAME_LIVES = 1; // the mini game gives one try
constexpr int32_t MAX_LIVES = 9;       // one-ups stop counting here

// Start values; time_limit, lives and weapon follow the mini-game setting
// (apply_start_setting).
// clang-format off
#define PLAYER_FIELDS(X)                                                                       \
    /* ---- health, lives, score ---- */                                                       \
    X(int32_t, hp, 3)             /* health; never negative */                                 \
    X(int32_t, hp_max, 3)         /* health ceiling and divisor of the health bar */           \
    X(int32_t, time_limit, 120)   /* seconds on the stage clock (60 in the mini game) */       \
    X(int32_t, lives, START_LIVES) /* tries left, counting this one, 0..MAX_LIVES */        \
    X(int32_t, score, 0)          /* points of the running game */                             \
    X(int32_t, hurt_timer, 0)     /* knock-back and grace frames after damage */               \
    /* ---- position and motion ---- */                                                        \
    X(int32_t, pos_x, 0)          /* world x of the 32 x 48 sprite box, px */                  \
    X(int32_t, pos_y, 0)          /* world y of the sprite box, px, +y down */                 \
    X(int32_t, screen_x, 0)       /* where the sprite box is drawn on screen */                \
    X(int32_t, screen_y, 0)                                                                    \
    X(double, vel_x, 0.0)         /* px/frame, + right, within -4..4 when running */           \
    X(double, vel_y, 0.0)         /* px/frame, + down, at most 10 after gravity */             \
    X(double, run_accel, 0.45)    /* speed gained or lost per frame on the ground */           \
    X(int32_t, facing_right, 1)   /* 1 drawn as stored, 0 mirrored */                          \
    X(int32_t, hit_left, 6)       /* hitbox offsets from pos, edges inclusive; never written */ \
    X(int32_t, hit_top, 6)                                                                     \
    X(int32_t, hit_right, 25)                                                                  \
    X(int32_t, hit_bottom, 43)                                                                 \
    X(int32_t, star_timer, 0)     /* invulnerable frames left after a star */                  \
    /* ---- state flags; the first set of stage_clear, give_up, life_lost, attacking rules */ \
    X(bool, jumping, false)       /* in the boost phase of a jump */                           \
    X(bool, airborne, false)      /* in the air without boost; gravity applies */              \
    X(bool, attacking, false)     /* an attack runs */                                         \
    X(bool, stage_clear, false)   /* the goal was taken; the clear sequence runs */            \
    X(bool, life_lost, false)     /* the miss sequence runs */                                 \
    X(bool, give_up, false)       /* the give-up sequence runs */                              \
    X(int32_t, weapon, 0)         /* 0 kick, 1 sword, 2 gun; other kinds have no attack */     \
    /* ---- sequence counters and the stage clock ---- */                                      \
    X(int32_t, action_frame, 0)   /* frame counter of the running sequence */                  \
    X(int32_t, run_frames, 0)     /* hold count of the arrow that moves the player */          \
    X(int32_t, frozen_time, -1)   /* seconds left when the stage was cleared; -1 before */     \
    X(bool, clock_started, false) /* the stage clock was started */                            \
    X(bool, clock_stopped, false) /* the stage clock no longer advances */                     \
    X(int32_t, clock_start_ms, 0) /* kit clock when the stage clock started */                 \
    X(int32_t, elapsed_ms, 0)     /* ms the stage clock has run */                             \
    X(int32_t, shot_x, 0)         /* world position of the gun's shot */                       \
    X(int32_t, shot_y, 0)
// clang-format on

struct PlayerState {
    PLAYER_FIELDS(FIELD_DECLARE)
    int player_tiles[40];   // 32 x 48 sprites of the normal state
    int player2_tiles[20];  // 64 x 48 attacks, miss, give-up
    int player3_tiles[25];  // 64 x 64 stage-clear sequence
    int statusbar_tiles[4]; // 192 x 64 status-bar panels
    int number_tiles[10];   // 32 x 64 clock digits
    int number2_tiles[10];  // 16 x 24 lives and score digits
};

extern PlayerState player;

// Where a world point appears on screen: the view shows the player's sprite
// box at (screen_x, screen_y).
inline int screen_x_of(int world_x) {
    return world_x - player.pos_x + player.screen_x;
}
inline int screen_y_of(int world_y) {
    return world_y - player.pos_y + player.screen_y;
}

// The start values of a new program, with the mini-game rule applied.
void apply_start_setting();

// The tries a game (or a continue) starts with: fewer in the mini game.
int32_t start_lives();

// Prepares the record for a new stage (keeps lives, score, weapon, star).
void reset_player(PlayerState& p);

// Physics step: attack keys, jump, vertical and horizontal moves against the
// map, block bumps, platform landing, pickups, star timer.
void move_player();

// View, the running sequence (clear, give-up, miss, attack, normal), drawing
// and the hand-over to the interlude.
void update_player();

// One frame of the equipped weapon's attack drawn at (sx, sy).
void update_attack(int sx, int sy);

// Builds the attack box and hands it to hit_enemy for every live enemy.
void attack_enemies(const PlayerState& p);

// The stage clock and the status bar.
void draw_status_bar();

// Seconds left on the stage clock.
int remaining_seconds();
