// The status bar's four panels and the two digit sheets.
#include <algorithm>

#include "hero.h"
#include "palette.h"
#include "pixel_font.h"
#include "sheet.h"
#include "sheets.h"

namespace {

// Digits in a rounded 5 x 7 style, drawn large and outlined.
constexpr const char* DIGITS[10][7] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
    {".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####"},
    {"####.", "...##", "...##", ".###.", "...##", "...##", "####."},
    {"...##", "..###", ".#.##", "##.##", "#####", "...##", "...##"},
    {"#####", "##...", "####.", "...##", "...##", "##.##", ".###."},
    {".###.", "##...", "####.", "##.##", "##.##", "##.##", ".###."},
    {"#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."},
    {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", ".####", "...##", "...##", ".###."},
};

Image digit(int d, int w, int h, int sx, int sy, Rgba fill, Rgba lower, Rgba edge, int edge_px) {
    Image t(w, h);
    int gw = 5 * sx, gh = 7 * sy, x0 = (w - gw) / 2, y0 = (h - gh) / 2;
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 5; ++i)
            if (DIGITS[d][j][i] == '#')
                fill_rect(t, x0 + i * sx, y0 + j * sy, sx, sy, j >= 4 ? lower : fill);
    for (int k = 0; k < edge_px; ++k)
        outline(t, edge);
    return t;
}

// A panel body (rows 4..59) with a coloured top band and a rounded left
// end, so each panel's edge shows over the one before; `right` is where the
// body stops (the clock's cards cover the rest of the last panel).
Image panel(Rgba band, int right = 192) {
    Image p(192, 64);
    for (int y = 4; y < 60; ++y)
        for (int x = 0; x < right; ++x) {
            int dy = y < 13 ? 13 - y : y > 50 ? y - 50 : 0;
            int dx = x < 9 ? 9 - x : 0;
            if (dx * dx + dy * dy > 81) continue;
            Rgba body = y > 52 ? mix(pal::paper, pal::sand, 0.5) : pal::paper;
            p.set(x, y, y < 8 ? band : y == 8 ? mix(band, pal::paper, 0.5) : body);
        }
    Image edged = p;
    outline(edged, pal::ink);
    return edged;
}

// A sunken window around (x, y, w, h): dark rim above and left, light below
// and right, so what the game draws there sits inside the panel.
void well(Image& img, int x, int y, int w, int h, Rgba inside) {
    fill_rect(img, x - 2, y - 2, w + 4, h + 4, pal::ink);
    fill_rect(img, x - 1, y - 1, w + 2, h + 2, pal::white);
    fill_rect(img, x - 1, y - 1, w + 1, h + 1, pal::ink_soft);
    fill_rect(img, x, y, w, h, inside);
}

// A 7 px label, white-edged so it reads on any part of the panel.
void label(Image& img, int x, int y, const char* text, Rgba c) {
    Image letters(small_text_width(text) + 3, 10);
    draw_small_text(letters, 1, 1, text, c);
    outline(letters, pal::white);
    blit(img, letters, x - 1, y - 1);
}

} // namespace

Image make_statusbar_sheet() {
    Sheet sheet(192, 64, 1, 4);
    // 1: the hero's face and the lives, two digits at (44..76, 19..43); the
    // next panel covers this one from x 90
    Image lives = panel(pal::orange);
    HeroPose face;
    face.view = HeroView::Front;
    face.eyes = HeroEyes::Happy;
    Image hero = hero_sprite(face);
    blit(lives, crop(hero, 2, 6, 28, 40), 6, 14);
    draw_small_text(lives, 33, 30, "x", pal::ink_soft);
    well(lives, 43, 18, 34, 26, pal::belly);
    sheet.put(0, lives);

    // 2: the health trough under the bar (6..92, 21..44) and the weapon slot
    // under the icon (96..128, 16..48); covered from x 144
    Image health = panel(pal::red);
    well(health, 6, 21, 86, 24, pal::grey_dark);
    for (int x = 6; x < 92; ++x) // the empty trough, shaded like a groove
        for (int y = 21; y < 45; ++y)
            health.set(x, y, mix(pal::ink, pal::grey_dark, std::min(1.0, (y - 21) / 12.0)));
    for (int k = 1; k < 3; ++k) // thirds: one per point of health
        fill_rect(health, 6 + k * 86 / 3, 22, 1, 22, pal::ink_soft);
    well(health, 96, 16, 32, 32, pal::sky_light);
    fill_rect(health, 96, 16, 32, 12, mix(pal::sky_light, pal::white, 0.5));
    label(health, 8, 48, "LIFE", pal::red_dark);
    label(health, 103, 51, "ARM", pal::blue_dark);
    sheet.put(1, health);

    // 3: six score digits over (16..112, 19..43); covered from x 150
    Image score = panel(pal::green);
    well(score, 14, 18, 100, 26, pal::belly);
    label(score, 16, 48, "SCORE", pal::green_dark);
    sheet.put(2, score);

    // 4: the label and a clock; the clock's own cards start at x 138
    Image time = panel(pal::blue, 150);
    draw_small_text(time, 22, 22, "TIME", pal::blue_dark, 2);
    draw_small_text(time, 23, 22, "TIME", pal::blue_dark, 2);
    fill_ellipse(time, 112, 32, 13, 13, pal::ink);
    fill_ellipse(time, 112, 32, 11, 11, pal::white);
    fill_ellipse(time, 112, 33, 10, 10, pal::metal_light);
    fill_ellipse(time, 112, 32, 9, 9, pal::white);
    fill_rect(time, 112, 24, 1, 9, pal::ink);
    fill_rect(time, 112, 32, 7, 1, pal::red);
    sheet.put(3, time);
    return sheet.img;
}

// The clock's digits, each on its own flip card filling its 32 x 64 tile,
// so three side by side make one counter whether or not a panel is behind.
Image make_number_sheet() {
    Sheet sheet(32, 64, 10, 1);
    for (int d = 0; d < 10; ++d) {
        Image card(32, 64);
        for (int y = 3; y < 61; ++y)
            for (int x = 1; x < 31; ++x) {
                int dx = x < 4 ? 4 - x : x > 27 ? x - 27 : 0;
                int dy = y < 6 ? 6 - y : y > 57 ? y - 57 : 0;
                if (dx * dx + dy * dy > 9) continue;
                card.set(x, y, mix(pal::blue_dark, pal::night, (y - 3) / 58.0));
            }
        outline(card, pal::ink);
        blit(card, digit(d, 32, 64, 4, 6, pal::yellow, pal::orange, pal::ink, 2), 0, 0);
        fill_rect(card, 2, 32, 28, 1, with_alpha(pal::ink, 255));
        fill_rect(card, 2, 33, 28, 1, mix(pal::blue_dark, pal::white, 0.2));
        sheet.put(d, card);
    }
    return sheet.img;
}

Image make_number2_sheet() {
    Sheet sheet(16, 24, 10, 1);
    for (int d = 0; d < 10; ++d)
        sheet.put(d, digit(d, 16, 24, 2, 3, pal::blue_dark, pal::blue, pal::white, 1));
    return sheet.img;
}
