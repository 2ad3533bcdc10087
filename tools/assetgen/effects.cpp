// Slash arcs, the gun's shot, and the cast-list covers.
#include <cmath>

#include "palette.h"
#include "pixel_font.h"
#include "sheet.h"
#include "sheets.h"

namespace {

// A crescent opening to the left, brightest along its outer edge.
Image slash(int size) {
    // The crescent is a disc of radius r minus an equal disc shifted left, so it is as thick as
    // the shift at its right and tapers to points. Size 0 gives radius 15 and thickness 7, size 2
    // gives 28 and 13.
    Image t(64, 64);
    double r = 15 + 6.5 * size, cx = 22, cy = 32, shift = 7 + 3 * size;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double d_out = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double d_in = std::hypot(x + 0.5 - (cx - shift), y + 0.5 - cy);
            if (d_out > r || d_in < r) continue;
            double edge = r - d_out;
            Rgba c = edge < 1.5   ? pal::white
                     : edge < 3.5 ? pal::sky_light
                                  : with_alpha(pal::sky, 150);
            t.set(x, y, c);
        }
    return t;
}

Image shot() {
    Image t(64, 64);
    fill_rect(t, 0, 32, 18, 1, with_alpha(pal::pink, 160));
    fill_rect(t, 4, 31, 16, 3, with_alpha(pal::yellow_light, 200));
    fill_ellipse(t, 21, 32.5, 5, 2.5, pal::yellow);
    fill_ellipse(t, 21.5, 32.5, 3, 1.5, pal::white);
    return t;
}

// A dark silhouette covering every pixel of the sprites it hides, marked "?".
Image cover(std::initializer_list<int> kinds, int w, int h) {
    // All the kinds are laid over each other at the same origin, so w and h must be the frame size
    // enemy_sprite returns for them.
    Image shape(w, h);
    for (int kind : kinds)
        blit(shape, silhouette(enemy_sprite(kind, 1), pal::grey_dark), 0, 0);
    Image grown = shape;
    outline(grown, pal::grey_dark);
    Image t = silhouette(grown, pal::grey_dark);
    // Gives one flat colour to whatever has some alpha, so the rim cannot show fainter than the
    // rest.
    for (auto& p : t.px)
        if (p.a) p = pal::grey_dark;
    Image inner = silhouette(shape, pal::grey);
    blit(t, inner, 0, 0);
    outline(t, pal::ink);
    int scale = w >= 64 ? 3 : 2;
    // Centres the mark as a 5x7 glyph times scale, then nudges it down: a 64x64 cover puts it at
    // 25, 26 and a 32x48 one at 11, 23.
    int tx = w / 2 - 5 * scale / 2, ty = h / 2 - 7 * scale / 2 + (w >= 64 ? 4 : 6);
    draw_small_text(t, tx + 1, ty + 1, "?", pal::ink, scale);
    draw_small_text(t, tx, ty, "?", pal::white, scale);
    return t;
}

} // namespace

Image make_effect_sheet() {
    Sheet sheet(64, 64, 8, 8);
    for (int k = 0; k < 3; ++k)
        sheet.put(k, slash(k));
    sheet.put(3, shot());
    sheet.put(4, cover({11, 12, 13}, 64, 64));
    sheet.put(5, cover({5, 7}, 32, 48));
    return sheet.img;
}
