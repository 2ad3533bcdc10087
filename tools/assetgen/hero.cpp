/*
 * Draws the hero as layered shapes, all placed from the numbers in a HeroPose, so that new poses
 * need no new drawing code. The layers go from back to front: far limbs, ears and sprout, body,
 * face, then near limbs. hero_sprite wraps this in an outlined 32x48 frame, and hero_front_hand
 * reports where the near hand ends up.
 */
#include "hero.h"

#include "palette.h"
#include "sheet.h"

namespace {

constexpr double BODY_CX = 15.5, BODY_CY = 28.0, BODY_RX = 9.3, BODY_RY = 10.3;

// The point is the top left of an open eye. The other shapes are placed around it, so a pose can
// change eyes without moving them.
void draw_eyes(Image& img, double x, double y, HeroEyes eyes) {
    int ix = int(x), iy = int(y);
    switch (eyes) {
    case HeroEyes::Open:
        fill_rect(img, ix, iy, 2, 4, pal::ink);
        img.set(ix, iy, pal::white);
        break;
    case HeroEyes::Wide:
        fill_rect(img, ix - 1, iy - 1, 3, 5, pal::ink);
        img.set(ix - 1, iy - 1, pal::white);
        img.set(ix, iy - 1, pal::white);
        break;
    case HeroEyes::Closed:
        fill_rect(img, ix - 1, iy + 2, 3, 1, pal::ink);
        break;
    case HeroEyes::Happy:
        img.set(ix - 1, iy + 2, pal::ink);
        img.set(ix, iy + 1, pal::ink);
        img.set(ix + 1, iy + 2, pal::ink);
        break;
    case HeroEyes::Dizzy:
        for (int k = -1; k <= 1; ++k) {
            img.set(ix + k, iy + 1 + k, pal::ink);
            img.set(ix + k, iy + 1 - k, pal::ink);
        }
        break;
    case HeroEyes::Focused:
        fill_rect(img, ix, iy + 1, 2, 3, pal::ink);
        fill_rect(img, ix - 1, iy - 1, 3, 1, pal::fur_shade);
        break;
    }
}

void draw_foot(Image& img, double x, double y) {
    fill_ellipse(img, x, y, 3.4, 2.3, pal::fur_shade);
    fill_ellipse(img, x - 0.5, y - 0.6, 2.4, 1.4, pal::fur);
}

void draw_arm(Image& img, double x, double y, bool front) {
    fill_ellipse(img, x, y, 2.6, 2.2, front ? pal::fur : pal::fur_shade);
    if (front) img.set(int(x) - 1, int(y) - 1, pal::fur_light);
}

void draw_sprout(Image& img, double top_x, double base_x, double base_y) {
    thick_line(img, base_x, base_y, top_x, base_y - 7, 0.7, pal::green_dark);
    fill_ellipse(img, top_x - 3.0, base_y - 8, 3.0, 1.8, pal::green);
    fill_ellipse(img, top_x + 3.0, base_y - 9, 3.0, 1.8, pal::green_light);
    img.set(int(top_x - 3), int(base_y - 8), pal::green_light);
}

} // namespace

// Repeats the sum draw_hero uses for the front arm, with the origin at 0, 0. The two must change
// together, or things placed at the hand will drift from it.
void hero_front_hand(const HeroPose& p, double& x, double& y) {
    x = BODY_CX + p.dx + p.front_arm_x;
    y = BODY_CY + p.dy + p.front_arm_y;
}

void draw_hero(Image& img, double ox, double oy, const HeroPose& p) {
    double cx = ox + BODY_CX + p.dx, cy = oy + BODY_CY + p.dy;
    // Stretching makes the body taller and half as much narrower: 0.1 gives a height radius of
    // 11.33 and a width radius of about 8.84. A negative value squashes it.
    double rx = BODY_RX * (1 - p.stretch * 0.5), ry = BODY_RY * (1 + p.stretch);
    bool back = p.view == HeroView::Back, front = p.view == HeroView::Front;

    // The feet are placed from the frame origin and not from cx and cy, so dx and dy move the body
    // while the feet stay planted.
    draw_foot(img, ox + p.back_foot_x, oy + p.back_foot_y);
    draw_arm(img, cx + p.back_arm_x, cy + p.back_arm_y, false);

    // ears behind the crown of fluff
    double ear_y = cy - ry + 1.5;
    fill_ellipse(img, cx - 4.5, ear_y, 2.6, 4.2, pal::fur_shade);
    fill_ellipse(img, cx + 4.0, ear_y - 0.5, 2.6, 4.2, pal::fur);
    if (!back) fill_ellipse(img, cx + 4.0, ear_y - 0.5, 1.2, 2.6, pal::cheek);
    draw_sprout(img, cx + p.sprout_lean, cx, cy - ry + 0.5);

    // the puff: a shaded fluff with a lighter crown
    fill_fluff(img, cx, cy, rx, ry, 18, 0.08, pal::fur_shade);
    // Smaller and set up and to the left, so the shade beneath shows along the lower right.
    fill_fluff(img, cx - 0.8, cy - 1.0, rx - 1.0, ry - 1.2, 18, 0.07, pal::fur);
    fill_ellipse(img, cx - 3.2, cy - ry * 0.5, 3.2, 2.4, pal::fur_light);

    if (back) {
        fill_fluff(img, cx, cy + ry * 0.45, 3.0, 2.6, 8, 0.15, pal::belly);
    } else {
        double face_x = front ? cx : cx + 2.5;
        fill_ellipse(img, face_x, cy + 4.0, rx * 0.55, ry * 0.45, pal::belly);
        // In the side view the eyes sit right of centre and 5 apart instead of 7.5, which turns
        // the face to the right.
        double eye_l = front ? cx - 4.5 : cx + 1.0, eye_r = front ? cx + 3.0 : cx + 6.0;
        double eye_y = cy - 3.5;
        draw_eyes(img, eye_l, eye_y, p.eyes);
        draw_eyes(img, eye_r, eye_y, p.eyes);
        double mouth_x = front ? cx - 0.5 : cx + 4.0;
        if (p.mouth_open)
            fill_rect(img, int(mouth_x), int(cy + 2), 2, 2, pal::red_dark);
        else {
            img.set(int(mouth_x), int(cy + 2), pal::ink_soft);
            img.set(int(mouth_x) + 1, int(cy + 2), pal::ink_soft);
        }
        fill_rect(img, int(eye_l) - 2, int(cy + 1), 2, 1, pal::cheek);
        fill_rect(img, int(eye_r) + 2, int(cy + 1), 2, 1, pal::cheek);
    }

    // Drawn last so that the near foot and arm lie over the body.
    draw_foot(img, ox + p.front_foot_x, oy + p.front_foot_y);
    draw_arm(img, cx + p.front_arm_x, cy + p.front_arm_y, true);
}

Image hero_sprite(const HeroPose& pose) {
    return outlined_sprite(32, 48, [&](Image& img) { draw_hero(img, 0, 0, pose); });
}
