// The ending: everything scrolls up one pixel a frame over a fixed picture:
// two sentences, the cast, the close with the final score.
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int OPENING_END = 720;
constexpr int CAST_END = 2600;
constexpr int SAVE_FRAME = 2602;
constexpr int MUSIC_FRAME = 10;
constexpr int CAST_KINDS = KIND_TARGET; // the mini game's target is not in the cast

// Five kinds stay a surprise until EXPERT mode is on: an effect tile covers
// them. -1: shown uncovered.
constexpr int cast_cover[CAST_KINDS] = {-1, -1, -1, -1, -1, 5, -1, 5, -1, -1, -1, 4, 4, 4};

void draw_opening(int f, KitColour white) {
    kit_draw_text(50, 680 - f, white, font_16, "こうして世界は救われた。");
    kit_draw_text(50, 700 - f, white, font_16, "しかしモフタロの戦いはこれからも続く...。");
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
    kit_draw_text(150, y + 30, white, font_16, "%s", enemy_kinds[k].name);
    if (!expert_mode && cast_cover[k] >= 0) kit_draw_image(x, y, effect_tiles[cast_cover[k]], 1);
}

void draw_cast(int f, KitColour white) {
    kit_draw_text(50, 1400 - f, white, font_16, "声の出演");
    kit_draw_text(100, 1420 - f, white, font_16, "なし");
    kit_draw_text(50, 1480 - f, white, font_16, "登場キャラクター");
    kit_draw_image(100, 1570 - f, player.player_tiles[1], 1);
    kit_draw_text(150, 1600 - f, white, font_16, "モフタロ");
    for (int k = 0; k < CAST_KINDS; ++k)
        draw_cast_member(k, f, white);
}

void draw_close(int f, KitColour white) {
    kit_draw_text(50, 3280 - f, white, font_16, "お　わ　り");
    kit_draw_text(50, 3300 - f, white, font_16, "最終スコア：%d", player.score);
    if (f == SAVE_FRAME && player.score > hi_score) {
        hi_score = player.score;
        save_hi_score();
    }
    if (expert_mode)
        kit_draw_text(50, 3320 - f, white, font_11, "やりすぎワロタ");
    else
        kit_draw_text(50, 3320 - f, white, font_11,
                      "タイトル画面でZとXを同時にしばらく押し続けると...");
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
