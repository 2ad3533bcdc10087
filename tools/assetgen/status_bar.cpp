// The status bar's four panels and the two digit sheets.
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

Image panel(Rgba band) {
    Image p(192, 64);
    for (int y = 5; y < 59; ++y)
        for (int x = 0; x < 192; ++x) {
            // round the left end so each panel's edge shows over the one before
            int dy = y < 14 ? 14 - y : y > 49 ? y - 49 : 0;
            int dx = x < 9 ? 9 - x : 0;
            if (dx * dx + dy * dy > 81) continue;
            p.set(x, y, y < 11 ? band : pal::paper);
        }
    Image edged = p;
    outline(edged, pal::ink);
    return edged;
}

} // namespace

Image make_statusbar_sheet() {
    Sheet sheet(192, 64, 1, 4);
    // 1: lives, digits at (44, 19) and (60, 19) over the panel
    Image lives = panel(pal::orange);
    HeroPose face;
    face.view = HeroView::Front, face.eyes = HeroEyes::Happy;
    Image hero = hero_sprite(face);
    blit(lives, crop(hero, 2, 6, 28, 40), 10, 14);
    draw_tiny_text(lives, 38, 28, "X", pal::ink_soft);
    sheet.put(0, lives);

    // 2: the health trough (106..192, 31..54 on screen) and the weapon slot
    Image health = panel(pal::red);
    draw_tiny_text(health, 8, 12, "LIFE", pal::red_dark);
    fill_rect(health, 5, 20, 89, 26, pal::ink);
    fill_rect(health, 6, 21, 87, 24, pal::grey_dark);
    fill_rect(health, 6, 21, 87, 3, pal::ink_soft);
    frame_rect(health, 94, 14, 36, 36, pal::ink);
    fill_rect(health, 95, 15, 34, 34, pal::sky_light);
    draw_tiny_text(health, 97, 8, "ARM", pal::blue_dark);
    sheet.put(1, health);

    Image score = panel(pal::green);
    draw_tiny_text(score, 16, 12, "SCORE", pal::green_dark);
    fill_rect(score, 14, 18, 100, 26, pal::belly);
    sheet.put(2, score);

    Image time = panel(pal::blue);
    draw_small_text(time, 20, 18, "TIME", pal::blue_dark, 2);
    // a little clock face
    fill_ellipse(time, 110, 32, 13, 13, pal::ink);
    fill_ellipse(time, 110, 32, 11, 11, pal::white);
    fill_rect(time, 110, 24, 1, 9, pal::ink);
    fill_rect(time, 110, 32, 7, 1, pal::red);
    sheet.put(3, time);
    return sheet.img;
}

Image make_number_sheet() {
    Sheet sheet(32, 64, 10, 1);
    for (int d = 0; d < 10; ++d)
        sheet.put(d, digit(d, 32, 64, 5, 7, pal::yellow, pal::orange, pal::ink, 2));
    return sheet.img;
}

Image make_number2_sheet() {
    Sheet sheet(16, 24, 10, 1);
    for (int d = 0; d < 10; ++d)
        sheet.put(d, digit(d, 16, 24, 2, 3, pal::blue_dark, pal::blue, pal::white, 1));
    return sheet.img;
}
