// The asset catalogue: every picture, sound and font handle, loaded once at
// start-up and never released.
#pragma once

#include <cstddef>

#include "kit/kit.h"
#include "world/tile_sheet.h"

// ---- pictures ----
extern int title_image;    // "image/タイトル.png", the title picture
extern int space_image;    // "image/space.png", the blinking start prompt
extern int gameover_image; // "image/gameover.png", shaken on the game-over screen
extern int
    mapchip_tiles[TILE_IMAGES];  // 32 x 32 tiles by tile code; also pickup and platform sprites
extern int enemy_tiles[72];      // enemy01 (40) then enemy02 (32), back to back
extern int* const enemy01_tiles; // 32 x 48 enemies, kinds 0..9, four tiles a kind
extern int* const enemy02_tiles; // 64 x 64 enemies, kinds 10..14, four tiles a kind
extern int queue_end_tiles[4];   // 80 x 80 figure at the end of the stage-card queue
extern int gate_tiles[2];        // 48 x 96 left and right half of the gate
extern int effect_tiles[64];     // 64 x 64 slash, shot and cast covers
// The player's own sheets (player_tiles, ...) live in PlayerState.
// "image/start.png", the start prompt naming the pad's button: loaded the
// first time a pad was used last, so a run with the keyboard loads what it
// always did.
int start_prompt_image();

// ---- backgrounds: the full-screen picture a scene draws first ----
// Which scene draws which picture. Those between the fourth stage's and the
// mini game's are loaded but drawn by no scene.
enum Background : int {
    BACKGROUND_STAGE1 = 0,
    BACKGROUND_STAGE_CARD = 1, // the interlude's stage card
    BACKGROUND_STAGE2 = 2,
    BACKGROUND_STAGE3 = 3,
    BACKGROUND_STAGE4 = 4,
    BACKGROUND_MINI_GAME = 17,
    BACKGROUND_ENDING = 18,
    BACKGROUND_GAME_OVER = 19,
    BACKGROUNDS = 20, // pictures loaded
};
extern int backgrounds[BACKGROUNDS];
// backgrounds[index] is loaded from image/backNN.jpg, NN this number in two digits.
constexpr int background_file_number(int index) {
    return index + 1;
}
// Stage 1 draws the first picture; from stage 2 on, the card's picture sits
// before the stages', so a stage's picture is the one of its own number.
constexpr int stage_background(int stage) {
    return stage == 1 ? BACKGROUND_STAGE1 : stage + (BACKGROUND_STAGE2 - 2);
}
static_assert(stage_background(1) == BACKGROUND_STAGE1 &&
              stage_background(2) == BACKGROUND_STAGE2 &&
              stage_background(3) == BACKGROUND_STAGE3 && stage_background(4) == BACKGROUND_STAGE4);

// ---- sound effects, played once from the start ----
inline void play_once(int sound) {
    kit_play_sound(sound, 1, 1);
}
extern int se_zugyan, se_kick, se_pow, se_coinget, se_kazekiri, se_jump2, se_kime;
extern int se_jingle_clear, se_jingle_item, se_attacksword, se_equip_get, se_box, se_gun;
extern int se_timeup, se_oneup, se_gameover, se_gameover2, se_cursor, se_target;

// ---- music: 0..3 stages, 4 mini game, 5 ending, 6 title, 7 miss jingle ----
extern int bgm[8];
inline void play_looped(int music) {
    kit_play_sound(music, 3, 1);
}

// ---- fonts ----
extern int font_28, font_48, font_11, font_16;
extern int font_32; // made by the first stage card; -1 until then
// The font of this size in pixels among those above, or -1.
int font_of_size(int size);

// Loads every asset above except font_32, then starts the opening fade-in
// and pauses one second.
void load_assets();

// Fills backgrounds[0..BACKGROUNDS - 1]; prints each path on standard output when
// print_background_names is set (headless runs, where scripts read them).
void load_backgrounds();
extern bool print_background_names;

// Fills the player's sprite, status-bar and digit sheets in PlayerState.
void load_player_images();

// Draws backgrounds[index] opaque at (0, 0); an index out of range draws nothing.
void draw_background(int index);

// Stops every music track.
void stop_all_bgm();

// printf-style formatting of one integer into a 3-byte buffer; text that does
// not fit is cut to two characters (never written past the buffer).
void format_int(char buffer[3], const char* format, int value);
