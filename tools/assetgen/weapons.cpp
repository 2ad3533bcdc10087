/*
 * Paints a sword, a blaster and a boot from simple shapes at fixed offsets from (x, y). The order
 * of calls layers them, with highlights after the parts they sit on; only the sword turns with an
 * angle.
 */
#include "weapons.h"

#include <cmath>

#include "palette.h"

void draw_sword(Image& img, double x, double y, double angle, double length) {
    // (ux, uy) points along the blade and (-uy, ux) across it. At angle 0 the guard runs from (x +
    // 2, y + 3.5) to (x + 2, y - 3.5).
    double ux = std::cos(angle), uy = std::sin(angle);
    // pommel and grip behind the hand, guard, then the blade
    fill_ellipse(img, x - ux * 4, y - uy * 4, 1.6, 1.6, pal::yellow);
    thick_line(img, x - ux * 3, y - uy * 3, x + ux * 1, y + uy * 1, 1.1, pal::brown);
    thick_line(img, x + ux * 2 - uy * 3.5, y + uy * 2 + ux * 3.5, x + ux * 2 + uy * 3.5,
               y + uy * 2 - ux * 3.5, 1.0, pal::yellow);
    thick_line(img, x + ux * 3, y + uy * 3, x + ux * length, y + uy * length, 1.6, pal::metal);
    // The highlight lies 0.6 to one side and stops one pixel short of the tip.
    thick_line(img, x + ux * 3 - uy * 0.6, y + uy * 3 + ux * 0.6, x + ux * (length - 1) - uy * 0.6,
               y + uy * (length - 1) + ux * 0.6, 0.5, pal::metal_light);
}

void draw_blaster(Image& img, double x, double y) {
    // Cut to whole pixels once, so the tank stays aligned with the rectangles.
    int ix = int(x), iy = int(y);
    fill_rect(img, ix - 2, iy - 1, 4, 5, pal::purple_dark);     // grip
    fill_rect(img, ix - 3, iy - 5, 11, 5, pal::purple);         // body
    fill_rect(img, ix - 3, iy - 5, 11, 1, pal::pink);           // top light
    fill_rect(img, ix + 8, iy - 4, 3, 3, pal::metal);           // muzzle
    fill_ellipse(img, ix + 1.5, iy - 6.5, 2.5, 2.0, pal::teal); // bubble tank
    img.set(ix + 1, iy - 7, pal::white);
}

void draw_boot(Image& img, double x, double y) {
    fill_rect(img, int(x) - 4, int(y) - 10, 8, 9, pal::red);
    fill_ellipse(img, x + 2, y - 1, 8, 4.5, pal::red);
    fill_rect(img, int(x) - 6, int(y) + 1, 17, 3, pal::brown_dark);
    fill_rect(img, int(x) - 4, int(y) - 11, 8, 2, pal::paper);
    img.set(int(x) + 5, int(y) - 3, pal::pink);
    img.set(int(x) + 6, int(y) - 3, pal::pink);
}
