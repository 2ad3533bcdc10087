// The application icon: モフタロ's face, drawn afresh at each size so the
// small icons stay crisp instead of being shrunk from the big one.
#include <algorithm>
#include <cstdio>

#include "outputs.h"
#include "palette.h"
#include "writers.h"

namespace {

constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};

// Geometry in a 32-unit square; u converts units to pixels of this size.
Image draw_icon(int size) {
    Image img(size, size);
    const double u = size / 32.0;
    const double cx = 16 * u - 0.5, cy = 18.5 * u;
    // Ears and sprout behind the puff.
    fill_ellipse(img, cx - 7 * u, 8.5 * u, 3 * u, 5 * u, pal::fur_shade);
    fill_ellipse(img, cx + 7 * u, 8.5 * u, 3 * u, 5 * u, pal::fur);
    fill_ellipse(img, cx + 7 * u, 8.5 * u, 1.3 * u, 3 * u, pal::cheek);
    thick_line(img, cx, 8 * u, cx + u, 2.5 * u, std::max(0.5, 0.8 * u), pal::green_dark);
    fill_ellipse(img, cx - 2.5 * u, 2.8 * u, 3 * u, 1.8 * u, pal::green);
    fill_ellipse(img, cx + 4 * u, 2.2 * u, 3 * u, 1.8 * u, pal::green_light);
    // The puff: shaded fluff, a lighter crown, the pale face.
    const int tufts = size < 32 ? 10 : 20;
    fill_fluff(img, cx, cy, 12.5 * u, 11.5 * u, tufts, 0.07, pal::fur_shade);
    fill_fluff(img, cx - 0.8 * u, cy - u, 11.3 * u, 10.3 * u, tufts, 0.06, pal::fur);
    fill_ellipse(img, cx - 4 * u, cy - 6 * u, 4 * u, 2.6 * u, pal::fur_light);
    fill_ellipse(img, cx, cy + 4.5 * u, 7.5 * u, 5 * u, pal::belly);
    // Eyes at least two pixels tall, with a glint once there is room, and a
    // cheek below and outside each.
    const int eye_w = std::max(1, int(2 * u)), eye_h = std::max(2, int(4 * u));
    const int dot = std::max(1, int(u)), cheek_w = std::max(1, int(2 * u));
    for (double ex : {cx - 4.5 * u, cx + 4.5 * u}) {
        const int x = int(ex) - eye_w / 2, y = int(cy - 4 * u);
        fill_rect(img, x, y, eye_w, eye_h, pal::ink);
        if (size >= 32)
            fill_rect(img, x, y, std::max(1, eye_w / 2), std::max(1, eye_h / 4), pal::white);
        const int cheek_x = ex < cx ? x - cheek_w - dot : x + eye_w + dot;
        fill_rect(img, cheek_x, y + eye_h + dot, cheek_w, dot, pal::cheek);
    }
    fill_rect(img, int(cx - u), int(cy + 1.5 * u), cheek_w, dot, pal::ink_soft);
    // An outline that keeps its weight as the icon grows.
    for (int k = 0; k < std::max(1, size / 48); ++k)
        outline(img, pal::ink);
    return img;
}

} // namespace

bool write_icons(const std::string& dir) {
    bool ok = true;
    for (int size : ICON_SIZES) {
        char name[48];
        std::snprintf(name, sizeof name, "/icons/nupurika_%d.png", size);
        ok = write_png(dir + name, draw_icon(size)) && ok;
    }
    return ok;
}
