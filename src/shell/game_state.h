// Game-wide state of the shell: which scene runs, the stage, the modes, the
// fade, and the keyboard hold counters.
#pragma once

#include <cstdint>

#include "kit/kit_scan_codes.h"
#include "shell/state_list.h"

enum Scene : int32_t { SCENE_TITLE = 0, SCENE_INTERLUDE = 1, SCENE_PLAY = 2 };

enum FadeState : uint8_t { FADE_IN = 0, FADE_OUT = 1, FADE_IDLE = 255 };

// clang-format off
#define GAME_STATE_LIST(X)                                                                     \
    /* ---- scenes and modes ---- */                                                           \
    X(int32_t, scene, SCENE_TITLE)  /* scene run by the frame: SCENE_TITLE/INTERLUDE/PLAY */  \
    X(int32_t, stage, 1)            /* stage 1..4 played; 5 means the ending */                \
    X(bool, mini_game, false)       /* start-up setting: target shooting replaces stages */    \
    X(bool, expert_mode, false)     /* harder map set and another ending */                    \
    X(int32_t, last_frame_ms, 0)    /* kit clock at the end of the previous frame */           \
    /* ---- screen fade ---- */                                                                \
    X(uint8_t, fade_state, FADE_IN) /* 0 fading in, 1 fading out, 255 idle */                  \
    X(int8_t, fade_step, 0)         /* steps taken by the running fade, 0..18 */               \
    X(bool, fade_done, false)       /* a fade-out completed; cleared by the scene */           \
    X(int32_t, fade_delay, 0)       /* frames the fade stays paused */
// clang-format on

GAME_STATE_LIST(STATE_DECLARE)

// Frame-pacing reading in microseconds (finer than last_frame_ms).
extern int64_t last_frame_us;

// Hold counters: frames each key (by scan code) has been down, 0 when up.
extern int32_t key_hold[256];

// The keys the game reads, by their scan codes.
enum Key : int {
    KEY_ESCAPE = SCAN_ESCAPE,
    KEY_K = SCAN_K,
    KEY_Z = SCAN_Z,
    KEY_X = SCAN_X,
    KEY_SPACE = SCAN_SPACE,
    KEY_RETURN = SCAN_RETURN,
    KEY_UP = SCAN_UP,
    KEY_LEFT = SCAN_LEFT,
    KEY_RIGHT = SCAN_RIGHT,
    KEY_DOWN = SCAN_DOWN,
};

// Counts each key's consecutive frames down; always returns 0.
int read_keyboard(int32_t hold[256]);

// Advances the fade one frame and sets the kit brightness.
void update_fade();

// How every scene change ends, once the fade-out is done: the next scene
// starts from black and fades in, after a second in which the last frame
// stays up while the window keeps answering.
void fade_in_next_scene();

// The title or the play scene hands over to the interlude's first frame.
void enter_interlude();

// Start-up in order: no kit log, a 640 x 480 window titled "ヌプリカ", the
// back buffer as draw target, then every asset and the opening fade-in.
// -1 when the kit cannot start.
int start_up();
// The same without the assets: the kit opened and the back buffer set.
int open_kit();

// First half of a frame: clear, keys, Escape, fade, one scene. False when
// the loop ends before the scene (a clearing failure or Escape).
bool run_frame_scene();

// Shows the back buffer.
void present_frame();

// Waits out the rest of the 16 ms frame, then handles window messages.
// False when the loop ends (the window was closed or the kit shut down).
bool pace_and_pump();

// The play scene's frame: background, stage, pickups, enemies, player, status bar.
void run_play_frame();

// Back to the program's start values: every state list, pools, grid, player.
void reset_game_state();
