// The ending: everything scrolls up one pixel a frame over a fixed picture:
// two sentences, the cast, the close with the final score.
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/wording.h"

namespace {

constexpr int OPENING_END = 720;
constexpr int CAST_END = 2600;
constexpr int SAVE_FRAME = 2602;
constexpr int MUSIC_FRAME = 10;
constexpr int CAST_KINDS = KIND_TARGET; // the mini game's target is not in the cast

// Five kinds stay a surprise until EXPERT mode is on: an effect tile covers
// them. -1: shown uncovered.
constexpr int cast_cover[CAST_KINDS] = {-1, -1, -1, -1, -1, 5, -1, 5, -1, -1, -1, 4, 4, 4};

// A line of the roll at its place in the words' table, scrolled up f pixels.
void draw_line(TextId id, int f, KitColour white, int number = 0) {
    const TextPlace& place = GAME_TEXTS[id].place;
    kit_draw_text(place.x, place.y - f, white, font_of_size(place.size), words(id), number);
}

void draw_opening(int f, KitColour white) {
    draw_line(TEXT_WORLD_SAVED, f, white);
    draw_line(TEXT_FIGHT_GOES_ON, f, white);
}

// The small kinds come from the 32 x 48 sheet, 60 px apart; the large ones
// from the 64 x 64 sheet, 80 px apart and further left. The name sits 30 px below the
// sprite's top either way.
void draw_cast_member(int k, int f, KitColour white) {
    int image, x, y;
    if (k < FIRST_LARGE_KIND) {
        image = enemy01_tiles[4 * k + 1];
        x = 100;
        y = 1610 + 60 * k - f;
    } else {
        image = enemy02_tiles[4 * (k - FIRST_LARGE_KIND) + 1];
        x = 80;
        y = 1410 + 80 * k - f;
    }
    kit_draw_image(x, y, image, 1);
    kit_draw_text(150, y + 30, white, font_16, "%s", cast_name(k));
    if (!expert_mode && cast_cover[k] >= 0) kit_draw_image(x, y, effect_tiles[cast_cover[k]], 1);
}

void draw_cast(int f, KitColour white) {
    draw_line(TEXT_VOICE_CAST, f, white);
    draw_line(TEXT_VOICE_CAST_NONE, f, white);
    draw_line(TEXT_CAST, f, white);
    kit_draw_image(100, 1570 - f, player.player_tiles[1], 1);
    draw_line(TEXT_HERO_NAME, f, white);
    for (int k = 0; k < CAST_KINDS; ++k)
        draw_cast_member(k, f, white);
}

void draw_close(int f, KitColour white) {
    draw_line(TEXT_THE_END, f, white);
    draw_line(TEXT_FINAL_SCORE, f, white, player.score);
    if (f == SAVE_FRAME && player.score > hi_score) {
        hi_score = player.score;
        save_hi_score();
    }
    if (expert_mode)
        draw_line(TEXT_OVERDONE, f, white);
    else
        draw_line(TEXT_EXPERT_HINT, f, white);
}

} // namespace

void run_ending() {
    const int f = ending_frame;
    const KitColour white = kit_colour(255, 255, 255);
    draw_background(BACKGROUND_ENDING);
    if (f == MUSIC_FRAME) play_looped(bgm[5]);
    if (f < OPENING_END)
        draw_opening(f, white);
    else if (f < CAST_END)
        draw_cast(f, white);
    else if (f < ENDING_FRAMES)
        draw_close(f, white);
    ++ending_frame;
}
