// The title picture, its start prompt, and the game-over lettering.
#include <cmath>

#include "hero.h"
#include "lettering.h"
#include "palette.h"
#include "pixel_font.h"
#include "sheet.h"
#include "sheets.h"
#include "shell/assets.h"

namespace {

// The quiet cream panel where the title screen prints its captions, hi-score
// and prompt (screen x 360..630, y 122..266).
void caption_panel(Image& half) {
    int x0 = 180, y0 = 61, w = 135, h = 72;
    fill_rect(half, x0 + 2, y0 + 2, w, h, with_alpha(pal::ink, 255));
    fill_rect(half, x0, y0, w, h, pal::paper);
    frame_rect(half, x0, y0, w, h, pal::ink);
    fill_rect(half, x0 + 1, y0 + 1, w - 2, 3, pal::yellow_light);
}

void title_coin(Image& img, int x, int y) {
    fill_ellipse(img, x, y, 4, 5, pal::gold_dark);
    fill_ellipse(img, x - 0.5, y, 3, 4, pal::yellow);
    fill_rect(img, x - 1, y - 2, 1, 4, pal::yellow_light);
}

} // namespace

// The meadow the title's cast stands on (the stage's own picture has no
// ground of its own: its lower part is the haze seen through pits).
void meadow(Image& half) {
    for (int x = 0; x < half.w; ++x) {
        int top = 196 + int(4 * std::sin(x * 0.03) + 2 * std::sin(x * 0.11));
        for (int y = top; y < half.h; ++y)
            half.set(x, y,
                     y < top + 2   ? pal::green_light
                     : y < top + 5 ? pal::green
                                   : pal::green_dark);
    }
}

Image make_title_picture() {
    Image half = paint_background_half(background_file_number(BACKGROUND_STAGE1));
    meadow(half);
    // the name, each letter bobbing a little
    const auto& glyphs = title_glyphs();
    const Rgba tops[] = {pal::yellow_light, pal::yellow_light, pal::yellow_light,
                         pal::yellow_light};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Image letter = dress_lettering(glyph_mask(glyphs[i], 50, 5.2), tops[i], pal::orange);
        int x = 16 + int(i) * 58, y = 6 + (i % 2 ? 4 : 0);
        blit(half, silhouette(letter, pal::ink_soft), x + 3, y + 3);
        blit(half, letter, x, y);
    }
    caption_panel(half);
    // the hero, large, with a few friends and coins
    HeroPose hero;
    hero.eyes = HeroEyes::Happy;
    hero.mouth_open = true;
    hero.front_arm_x = 7;
    hero.front_arm_y = -8;
    blit(half, scaled(hero_sprite(hero), 2), 50, 112);
    blit(half, enemy_sprite(0, 1), 128, 158);
    blit(half, mirrored(enemy_sprite(13, 1)), -2, 146);
    blit(half, enemy_sprite(12, 0), 236, 134);
    for (int k = 0; k < 5; ++k)
        title_coin(half, 110 + k * 14, 110 - int(10 * std::sin(k * 0.8)));
    return scaled(half, 2);
}

namespace {

Image prompt(const char* text) {
    Image t(256, 24);
    draw_small_text(t, 3, 4, text, pal::red, 2);
    outline(t, pal::white);
    outline(t, pal::ink);
    return t;
}

} // namespace

Image make_space_prompt() {
    return prompt("PUSH SPACE KEY");
}

Image make_start_prompt() {
    return prompt("PUSH START");
}

Image make_gameover_picture() {
    Image half(320, 240);
    const char* text = "GAME OVER";
    int scale = 4, width = small_text_width(text, scale);
    Image letters(width + 9, 7 * scale + 8);
    // drawn twice, a pixel apart, for bold strokes
    draw_small_text(letters, 4, 4, text, pal::white, scale);
    draw_small_text(letters, 5, 4, text, pal::white, scale);
    for (int y = 0; y < letters.h; ++y)
        for (int x = 0; x < letters.w; ++x)
            if (letters.opaque(x, y))
                letters.set(x, y, mix(pal::pink, pal::red, double(y) / letters.h));
    outline(letters, pal::ink);
    outline(letters, pal::ink);
    outline(letters, pal::white);
    int x = (320 - letters.w) / 2, y = 60;
    blit(half, silhouette(letters, pal::ink_soft), x + 2, y + 2);
    blit(half, letters, x, y);
    HeroPose sad;
    sad.stretch = -0.14;
    sad.dy = 3;
    sad.eyes = HeroEyes::Dizzy;
    sad.sprout_lean = -4;
    blit(half, hero_sprite(sad), 144, 10);
    return scaled(half, 2);
}
