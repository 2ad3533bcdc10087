// The screens between stages: title, interlude (stage card and game-over
// menu), ending, and the high-score file.
#pragma once

#include <cstdint>

#include "shell/state_list.h"

constexpr const char* HISCORE_FILE_NAME = "hiscore.dat";
constexpr int ENDING_FRAMES = 3400; // the roll's length; then the fade-out back to the title

enum ActorState : int32_t {
    ACTOR_IDLE = 0,
    ACTOR_QUEUE_END = 1,
    ACTOR_WALK = 2,
    ACTOR_QUEUE_END_STILL = 3,
    ACTOR_SLIDE_LEFT = 4,
    ACTOR_SLIDE_RIGHT = 5,
};

enum MenuChoice : int32_t { MENU_CONTINUE = 0, MENU_TO_TITLE = 1 };

constexpr int MENU_ACTOR_SLOTS = 30;

// clang-format off
#define MENU_ACTOR_FIELDS(X)                                                                   \
    X(int32_t, x, 0)          /* screen x of the 32 x 48 figure */                             \
    X(int32_t, y, 0)          /* screen y of the figure */                                     \
    X(int32_t, state, ACTOR_IDLE) /* an ActorState */                                          \
    X(int32_t, anim_count, 0) /* 0..39, one step per draw */                                   \
    X(bool, active, false)    /* drawn by the stage card */

#define SCREENS_STATE_LIST(X)                                                                  \
    X(int32_t, title_frame, 0)     /* title frame counter; 0 on entry */                       \
    X(int32_t, interlude_frame, 0) /* interlude frame counter; 0 on entry */                   \
    X(int32_t, ending_frame, 0)    /* frames since the ending began */                         \
    X(int32_t, menu_choice, MENU_CONTINUE) /* game-over menu: continue or back to title */      \
    X(int32_t, hi_score, 0)        /* best score, kept in hiscore.dat */                       \
    X(bool, hi_score_unsaved, false) /* the last save failed; a reread keeps the higher best */
// clang-format on

struct MenuActor {
    MENU_ACTOR_FIELDS(FIELD_DECLARE)
};

SCREENS_STATE_LIST(STATE_DECLARE)
extern MenuActor menu_actors[MENU_ACTOR_SLOTS];

void run_title();                       // one frame of the title scene
void run_interlude();                   // one frame of the stage card, game over or ending
void run_ending();                      // one frame of the ending credits
void draw_menu_actor(MenuActor& actor); // advances and draws one figure
void run_stage_card();                  // interlude frame with lives left: queue, gate, walk, play
void run_game_over();                   // interlude frame with no lives: score and continue menu
void load_hi_score();                   // reads hiscore.dat into hi_score when it holds a number
void save_hi_score();                   // writes score to hiscore.dat through a temporary file
bool read_hi_score_file(int& value);    // the number in hiscore.dat; false when it holds none
// How many times this run has written hiscore.dat. Not game state: the port
// watches it to keep the replay of each new best score beside the file.
extern long hi_score_writes;
