// The fifteen enemy kinds, four frames each (walk 0, 1, 2 and defeated 3),
// facing left as stored. Each body is drawn inside its kind's hitbox
// (enemy_kinds of the game).
#include <cmath>

#include "enemies/enemy.h"
#include "palette.h"
#include "sheet.h"
#include "sheets.h"

namespace {

constexpr Rgba skin{250, 208, 168, 255};
constexpr Rgba skin_shade{214, 160, 124, 255};
constexpr Rgba hair{90, 54, 40, 255};
constexpr Rgba ganmo{222, 164, 76, 255};
constexpr Rgba ganmo_light{246, 206, 120, 255};
constexpr Rgba ganmo_dark{168, 106, 44, 255};
constexpr Rgba connector{52, 52, 66, 255};
constexpr Rgba fish_back{110, 130, 156, 255};
constexpr Rgba fish_belly{226, 230, 236, 255};
constexpr Rgba roe{246, 170, 80, 255};
constexpr Rgba cloth_check{244, 128, 140, 255};
constexpr Rgba bomb{56, 56, 76, 255};
constexpr Rgba bomb_light{110, 112, 140, 255};

// An eye looking left: white with the pupil at its left; a cross when defeated.
void eye(Image& img, int x, int y, int w, int h, bool dead) {
    // The cross is a square with the longer side of the eye, so a 2x3 eye gets a 3x3 cross, one
    // pixel wider than when open. It draws no white behind itself.
    if (dead) {
        int s = std::max(w, h) - 1;
        for (int k = 0; k <= s; ++k) {
            img.set(x + k, y + k, pal::ink);
            img.set(x + s - k, y + k, pal::ink);
        }
        return;
    }
    fill_rect(img, x, y, w, h, pal::white);
    // The pupil takes the left half and leaves the top third white. In a 4x4 eye it is 2 wide and
    // 3 high, starting one row down.
    fill_rect(img, x, y + h / 3, std::max(1, w / 2), h - h / 3, pal::ink);
}

// Lifts the body one pixel in the middle walk frame, since y grows downward. Defeated bodies are
// drawn with step 1 too, so they get the same lift.
double bob_of(int step) {
    return step == 1 ? -1 : 0;
}
// Offset for legs and other swaying parts: -1.5, 0, 1.5 over the three walk steps. Drawers add it
// to one leg and subtract it from the next, which makes the legs move in opposition.
double swing_of(int step) {
    return step == 0 ? -1.5 : step == 2 ? 1.5 : 0;
}

void draw_capybara_flower(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    for (int i = 0; i < 4; ++i) {
        // Even and odd legs swing opposite ways. At step 0 the first leg starts at 5 + 1.5 = 6.5
        // and the second at 10.7 - 1.5 = 9.2, which draw at columns 6 and 9. The legs come before
        // the body so that it covers their tops.
        double lx = 5 + i * 5.7 + (i % 2 ? s : -s);
        fill_rect(img, int(lx), 38, 3, 6, pal::brown);
    }
    fill_ball(img, 15.5, 31 + b, 11, 8.5, pal::brown_light, pal::sand, pal::brown);
    fill_ball(img, 7.5, 28 + b, 6.5, 6, pal::brown_light, pal::sand, pal::brown);
    fill_rect(img, 1, int(26 + b), 4, 6, pal::brown);
    img.set(2, int(27 + b), pal::ink);
    fill_ellipse(img, 11, 22.5 + b, 2, 1.8, pal::brown);
    if (dead)
        eye(img, 5, int(25 + b), 3, 3, true);
    else
        fill_rect(img, 5, int(26 + b), 3, 1, pal::ink);
    // the flower on its head sways as it walks
    double fx = 9 + s * 0.6, fy = 19.5 + b;
    // The stem's root moves with the head's bob but not with the sway, so the flower leans by up
    // to 0.9 pixels around a fixed root.
    thick_line(img, 9, 23 + b, fx, fy, 0.6, pal::green_dark);
    for (int k = 0; k < 5; ++k) {
        // Five petals 72 degrees apart, the first pointing straight up. The yellow centre is drawn
        // after them to cover where they meet.
        double a = k * 2 * M_PI / 5 - M_PI / 2;
        fill_ellipse(img, fx + std::cos(a) * 2.3, fy + std::sin(a) * 2.3, 1.7, 1.7, pal::pink);
    }
    fill_ellipse(img, fx, fy, 1.3, 1.3, pal::yellow);
}

void draw_island(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    fill_ellipse(img, 9 + s, 42, 2.5, 1.8, pal::sand_dark);
    fill_ellipse(img, 19 - s, 42, 2.5, 1.8, pal::sand_dark);
    fill_ellipse(img, 13.5, 38.5 + b, 13, 3.2, pal::sky);
    // White flecks on the water, four pixels apart. They move right by one pixel per step, so the
    // water seems to flow under the island.
    for (int x = 2; x < 26; x += 4)
        img.set(x + step, int(38 + b), pal::white);
    for (int y = 27; y <= 37; ++y)
        for (int x = 2; x <= 25; ++x) {
            double nx = (x + 0.5 - 13.5) / 11.5, ny = (y + 0.5 - 37.5 - b) / 9.5;
            // Keeps just the upper half of the ellipse, which gives a sand dome with a flat base.
            // The lighter colour is limited to the top left of the dome.
            if (nx * nx + ny * ny <= 1 && y + 0.5 <= 37.5 + b)
                img.set(x, int(y + b), ny < -0.6 && nx < 0 ? pal::yellow_light : pal::sand);
        }
    // palm tree
    thick_line(img, 17, 31 + b, 15, 25 + b, 1.3, pal::brown);
    thick_line(img, 15, 25 + b, 13, 21 + b, 1.2, pal::brown_light);
    double tx = 13 + s * 0.4, ty = 20 + b;
    for (int k = 0; k < 5; ++k) {
        // The five fronds fan from left over the top to the right in 45 degree steps. The extra 2
        // makes them droop: the side tips end 2 pixels below the crown, while the middle one rises
        // just 1.5 above it.
        double a = M_PI + k * M_PI / 4;
        thick_line(img, tx, ty, tx + std::cos(a) * 7, ty + std::sin(a) * 3.5 + 2, 1.2,
                   k % 2 ? pal::green : pal::green_light);
    }
    fill_ellipse(img, 12, 22 + b, 1.5, 1.5, pal::brown_dark);
    fill_ellipse(img, 15, 22.5 + b, 1.5, 1.5, pal::brown_dark);
    eye(img, 6, int(31 + b), 2, 3, dead);
    eye(img, 11, int(31 + b), 2, 3, dead);
    fill_rect(img, 7, int(35 + b), 4, 1, pal::sand_dark);
}

void draw_face(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    fill_ellipse(img, 10 + s, 42, 3, 1.6, pal::brown_dark);
    fill_ellipse(img, 21 - s, 42, 3, 1.6, pal::brown_dark);
    fill_ball(img, 15.5, 31.5 + b, 12.3, 9.5, skin, pal::belly, skin_shade);
    // Hair replaces pixels the head has already filled, so its outline follows the ball, which
    // must be drawn first. It covers rows 22 and 23 plus row 24 in each third column, giving a
    // ragged fringe.
    for (int x = 5; x <= 27; ++x)
        for (int y = 22; y <= 26; ++y)
            if (img.get(x, int(y + b)).a && y < 24 + (x % 3 == 0)) img.set(x, int(y + b), hair);
    fill_rect(img, 6, int(27 + b), 5, 1, hair);
    fill_rect(img, 13, int(27 + b), 5, 1, hair);
    eye(img, 6, int(29 + b), 4, 4, dead);
    eye(img, 13, int(29 + b), 4, 4, dead);
    fill_poly(img, {{4, 33 + b}, {9, 31 + b}, {9, 36 + b}}, skin_shade);
    fill_rect(img, 7, int(38 + b), 8, 2, dead ? pal::ink_soft : pal::red_dark);
    // The teeth are a white strip over the upper row of the mouth. A defeated face leaves them out
    // and shows a plain dark mouth.
    if (!dead) fill_rect(img, 8, int(38 + b), 6, 1, pal::white);
    fill_rect(img, 22, int(33 + b), 3, 2, pal::cheek);
}

void draw_jump_wire(Image& img, int step, bool dead) {
    // The top of the spring stays at a fixed height and the spacing of the coils changes, so the
    // head keeps still while the spring stretches.
    double gap = step == 0 ? 3.2 : step == 1 ? 3.8 : 2.8; // the spring breathes
    double top = 29;
    // Drawn from the lowest coil up so that each one overlaps the one beneath. At step 1 the
    // lowest would be at 31 + 3 * 3.8 = 42.4 and is held at 41, level with the feet; the other two
    // steps reach 40.6 and 39.4.
    for (int k = 3; k >= 0; --k) {
        double y = std::min(41.0, top + 2 + k * gap);
        fill_ellipse(img, 16.5, y, 7, 2.2, pal::red_dark);
        fill_ellipse(img, 16.5, y - 0.6, 6, 1.4, pal::red);
    }
    fill_ellipse(img, 11, 42.2, 2.5, 1.3, connector);
    fill_ellipse(img, 22, 42.2, 2.5, 1.3, connector);
    // the tail plug
    thick_line(img, 23, 38, 26, 33, 0.9, pal::red);
    fill_rect(img, 24, 27, 5, 6, pal::yellow);
    fill_rect(img, 25, 25, 2, 2, pal::metal);
    // the head: a black plug with a pin
    fill_rect(img, 6, 18, 11, 12, connector);
    fill_rect(img, 6, 18, 11, 2, pal::grey_dark);
    fill_rect(img, 4, 23, 2, 2, pal::metal_light);
    eye(img, 8, 22, 3, 3, dead);
    eye(img, 12, 22, 3, 3, dead);
    fill_rect(img, 9, 27, 4, 1, pal::grey);
}

// A fat electrolytic capacitor on two wire legs: a blue can with a pale
// polarity stripe, a scored silver lid and a wide-eyed face.
void draw_capacitor(Image& img, int step, bool dead) {
    double s = swing_of(step);
    // The wire legs start at row 33, which the can drawn later still covers in each step, as its
    // bottom row is 33 or 34. The feet follow the lower ends of the wires sideways.
    thick_line(img, 12, 33, 12 + s * 0.6, 41, 0.7, pal::metal_light);
    thick_line(img, 18, 33, 18 - s * 0.6, 41, 0.7, pal::metal_light);
    fill_rect(img, int(10 + s * 0.6), 41, 4, 1, pal::metal_dark);
    fill_rect(img, int(16 - s * 0.6), 41, 4, 1, pal::metal_dark);
    // The can, lid, marks and face are all placed from y0, so this one value lifts the whole body
    // by a pixel at step 1 while the feet stay on the ground.
    int y0 = step == 1 ? 10 : 11;
    fill_rect(img, 7, y0 + 2, 17, 22, pal::blue);
    fill_rect(img, 7, y0 + 2, 3, 22, pal::sky);
    fill_rect(img, 21, y0 + 2, 3, 22, pal::blue_dark);
    fill_rect(img, 18, y0 + 2, 4, 22, pal::grey_light);
    // Puts four short dashes down the stripe, at 5, 10, 15 and 20 rows below y0.
    for (int y = y0 + 5; y < y0 + 22; y += 5)
        fill_rect(img, 19, y, 2, 1, pal::blue_dark);
    fill_rect(img, 7, y0, 17, 3, pal::metal_light);
    fill_rect(img, 9, y0 + 1, 13, 1, pal::metal);
    fill_rect(img, 15, y0, 1, 3, pal::metal_dark);
    fill_rect(img, 7, y0 + 23, 17, 1, pal::blue_dark);
    eye(img, 9, y0 + 7, 3, 4, dead);
    eye(img, 14, y0 + 7, 3, 4, dead);
    fill_rect(img, 10, y0 + 14, 5, dead ? 1 : 2, dead ? pal::blue_dark : pal::red_dark);
}

void draw_ganmonite(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    for (int k = 0; k < 4; ++k) {
        // Each tentacle's tip waves with its own phase from k, and step moves the wave along. The
        // upper ends stay put under the head and shell, which are drawn over them.
        double x0 = 7 + k * 2.5, w = std::sin(k + step * 1.2) * 1.5;
        thick_line(img, x0, 33, x0 - 2 + w + s * 0.3, 41.5, 0.9, pal::pink);
    }
    fill_ball(img, 9, 32 + b, 5, 4, pal::pink, pal::belly, pal::cheek);
    fill_ball(img, 16, 22.5 + b, 10.4, 10.5, ganmo, ganmo_light, ganmo_dark);
    // Two full turns of a spiral whose radius grows evenly to about 9.4, just inside the shell's
    // 10.4. At that radius a step of 0.05 moves less than half a pixel, so the line has no gaps.
    for (double t = 0; t < 4 * M_PI; t += 0.05) {
        double r = 0.75 * t;
        img.set(int(16 + std::cos(t + 2.4) * r), int(22.5 + b + std::sin(t + 2.4) * r), ganmo_dark);
    }
    for (int k = 0; k < 14; ++k) {
        // The speck positions come from k and not from step, and b is added to y, so the specks
        // ride with the shell instead of flickering between frames.
        int x = 8 + int(hash3(k, 1, 5) % 16), y = int(14 + hash3(k, 2, 5) % 16 + b);
        // Recolours plain shell pixels alone, which leaves the spiral and the shading intact. It
        // therefore has to run after both. One speck in three is green.
        if (img.get(x, y) == ganmo) img.set(x, y, k % 3 ? pal::orange : pal::green_dark);
    }
    eye(img, 5, int(28 + b), 3, 3, dead);
}

// A woolly, upright alpaca in steel grey: straight neck, a puff of wool on
// its head and two tall ears.
void draw_alpaca(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    for (int i = 0; i < 4; ++i) {
        // The feet are placed from the same lx as the legs, so the two swing together.
        double lx = 11 + i * 4 + (i % 2 ? s : -s);
        thick_line(img, lx, 35, lx, 41.5, 0.9, pal::metal_dark);
        fill_rect(img, int(lx) - 1, 42, 3, 2, pal::grey_dark);
    }
    fill_fluff(img, 18, 31 + b, 8, 5.8, 12, 0.1, pal::metal);
    // The lighter wool is a smaller puff set up and to the left of the darker one, which leaves a
    // shaded rim at the lower right. The neck below uses the same two-layer method.
    fill_fluff(img, 17.2, 30 + b, 6.5, 4.2, 12, 0.1, pal::metal_light);
    fill_fluff(img, 26, 28 + b, 2.2, 2.2, 7, 0.2, pal::metal_light);
    thick_line(img, 9, 31 + b, 8.5, 21 + b, 2.8, pal::metal);
    thick_line(img, 8, 30 + b, 7.5, 22 + b, 1.0, pal::metal_light);
    fill_ellipse(img, 7, 21 + b, 3.8, 3.2, pal::metal);
    fill_rect(img, 2, int(21 + b), 4, 3, pal::metal_light);
    fill_fluff(img, 8, 17.5 + b, 3.4, 2.2, 9, 0.25, pal::white);
    thick_line(img, 6, 16 + b, 5, 14 + b, 0.8, pal::metal_dark);
    thick_line(img, 10, 16 + b, 11, 14 + b, 0.8, pal::metal_dark);
    eye(img, 4, int(20 + b), 2, 2, dead);
    img.set(2, int(23 + b), pal::ink);
}

// A green long-necked dinosaur: the neck arcs forward to a small head, a
// long tail trails on the ground and orange plates run along its back.
void draw_long_neck(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    thick_line(img, 13 + s, 37, 13 + s, 41.5, 1.6, pal::green_dark);
    thick_line(img, 20 - s, 37, 20 - s, 41.5, 1.6, pal::green_dark);
    // The root of the tail bobs with the body, but its two end points carry no b, so the tip stays
    // on the ground.
    fill_poly(img, {{20, 30 + b}, {29, 39}, {30, 41}, {22, 37 + b}}, pal::green);
    for (int k = 0; k < 3; ++k) {
        // The plates stand at x 13, 17 and 21. They are drawn before the body, which then overlaps
        // their bases and leaves the points showing along the back.
        double x = 13 + k * 4;
        fill_poly(img, {{x - 2, 28 + b}, {x, 24 + b}, {x + 2, 28 + b}}, pal::orange);
    }
    fill_ball(img, 17, 33 + b, 7.8, 5.8, pal::green, pal::green_light, pal::green_dark);
    fill_ellipse(img, 16, 36 + b, 5, 2.4, pal::yellow_light);
    thick_line(img, 12, 31 + b, 9, 25 + b, 2.2, pal::green);
    thick_line(img, 9, 25 + b, 5, 21 + b, 1.8, pal::green);
    fill_ellipse(img, 3.5, 20.5 + b, 3.4, 2.2, pal::green);
    fill_rect(img, 1, int(22 + b), 4, 1, pal::green_dark);
    img.set(15, int(31 + b), pal::green_dark);
    img.set(19, int(30 + b), pal::green_dark);
    img.set(21, int(33 + b), pal::green_dark);
    eye(img, 3, int(19 + b), 2, 2, dead);
}

void draw_fake_smelt(Image& img, int step, bool dead) {
    double b = step == 1 ? -1 : 0, f = swing_of(step);
    // The tail fin opens and closes around a fixed root: its outer edge spans 13.5 pixels at step
    // 0 and 10.5 at step 2.
    fill_poly(img, {{23, 36 + b}, {28.5, 30 + b + f * 0.5}, {28.5, 42 + b - f * 0.5}}, fish_back);
    fill_poly(img, {{12, 31 + b}, {15, 26.5 + b}, {19, 31 + b}}, fish_back);
    // These two lower fins serve as legs. Their tips stay at row 46.5 while the body bobs, and f
    // moves them in opposite directions.
    fill_poly(img, {{10, 40 + b}, {8 + f, 46.5}, {13, 41 + b}}, fish_back);
    fill_poly(img, {{17, 40 + b}, {16 - f, 46.5}, {20, 40 + b}}, fish_back);
    fill_ellipse(img, 13.5, 36 + b, 11, 5.5, fish_belly);
    for (int x = 3; x <= 25; ++x)
        for (int y = 30; y <= 35; ++y)
            if (img.get(x, int(y + b)) == fish_belly) img.set(x, int(y + b), fish_back);
    fill_ellipse(img, 14, 38.5 + b, 6, 2.2, roe);
    // the disguise: round glasses and a moustache
    fill_ellipse(img, 7, 34 + b, 2.6, 2.6, pal::ink);
    fill_ellipse(img, 7, 34 + b, 1.6, 1.6, pal::white);
    if (dead)
        eye(img, 6, int(33 + b), 3, 3, true);
    else
        img.set(6, int(34 + b), pal::ink);
    fill_rect(img, 9, int(34 + b), 3, 1, pal::ink);
    fill_rect(img, 3, int(37 + b), 6, 2, pal::ink);
    img.set(2, int(39 + b), pal::ink);
}

void draw_spike(Image& img, int step, bool) {
    // The last argument has no name because this kind looks the same when defeated; enemy_sprite
    // marks the defeat by turning the picture over.
    double grow = step == 1 ? 1 : 0;
    for (int k = 0; k < 9; ++k) {
        // Nine spikes in 22.5 degree steps, from pointing left, over the top, to pointing right.
        double a = M_PI + k * M_PI / 8;
        double bx = 15.5 + std::cos(a) * 9, by = 41 + std::sin(a) * 8;
        double tx = 15.5 + std::cos(a) * (15.5 + grow), ty = 41 + std::sin(a) * (17 + grow);
        // Holds the tips inside the frame and below row 23.5. At step 1 the right spike would
        // reach x 32 and stops at 31.5, and the upright one would reach 23 and stops at 23.5.
        tx = std::clamp(tx, 0.5, 31.5);
        ty = std::max(ty, 23.5);
        // A vector of length 3 at right angles to the spike, used on both sides of its base, so
        // each base is 6 pixels wide.
        double px = -std::sin(a) * 3, py = std::cos(a) * 3;
        fill_poly(img, {{bx + px, by + py}, {tx, ty}, {bx - px, by - py}}, pal::metal_light);
        thick_line(img, bx - px * 0.3, by - py * 0.3, tx, ty, 0.4, pal::metal);
    }
    for (int y = 30; y <= 46; ++y)
        for (int x = 3; x <= 28; ++x) {
            // The ellipse reaches down to row 53, but the loop ends at 46, which cuts the body
            // flat at the ground. The body is drawn over the spikes to hide their roots.
            double nx = (x + 0.5 - 15.5) / 12.5, ny = (y + 0.5 - 42) / 11;
            if (nx * nx + ny * ny <= 1)
                img.set(x, y, nx * 0.5 + ny > 0.2 ? pal::purple_dark : pal::purple);
        }
    fill_rect(img, 3, 46, 26, 1, pal::purple_dark);
    fill_poly(img, {{9, 35}, {14, 37}, {9, 38}}, pal::white);
    fill_poly(img, {{17, 37}, {22, 35}, {22, 38}}, pal::white);
    img.set(10, 37, pal::ink);
    img.set(18, 37, pal::ink);
    fill_rect(img, 12, 41, 8, 1, pal::ink);
}

void draw_cloth(Image& img, int step, bool dead) {
    // A step of 2.1 radians is about a third of a full wave, so the three walk frames are spread
    // evenly over one cycle of the cloth and loop smoothly.
    double ph = step * 2.1;
    for (int y = 13; y <= 50; ++y)
        for (int x = 17; x <= 54; ++x) {
            double top = 15 + 2 * std::sin(x * 0.25 + ph);
            double bottom = 47 + 3 * std::sin(x * 0.45 + ph * 1.3);
            double sway = 3 * std::sin(y * 0.15 + ph);
            // The sideways sway is scaled from nothing at row 13 to its full amount at row 50, so
            // the cloth hangs from its top and swings at its hem.
            double left = 19 + sway * (y - 13) / 37.0, right = 53 + sway * (y - 13) / 37.0;
            if (y < top || y > bottom || x < left || x > right) continue;
            // Squares of about 5 pixels. Subtracting the sway from x moves the pattern along with
            // the cloth.
            bool check = ((int(x - sway) / 5) + (y / 5)) % 2;
            Rgba c = check ? cloth_check : pal::paper;
            // A strip along the right edge and the hem takes darker colours of the same check,
            // which gives the cloth some thickness.
            if (x > right - 4 || y > bottom - 3) c = check ? pal::red : pal::grey_light;
            img.set(x, y, c);
        }
    fill_rect(img, 23, 25, 7, 8, pal::ink);
    fill_rect(img, 32, 25, 7, 8, pal::ink);
    // The defeated cross brings no white of its own and would vanish against the ink sockets, so
    // white patches go down first. An open eye fills its own white.
    if (dead) {
        fill_rect(img, 24, 26, 5, 6, pal::white);
        fill_rect(img, 33, 26, 5, 6, pal::white);
    }
    eye(img, 24, 26, 5, 6, dead);
    eye(img, 33, 26, 5, 6, dead);
    fill_ellipse(img, 29, 37, 3, dead ? 1 : 2, pal::ink);
}

void draw_rice_cooker(Image& img, int step, bool dead) {
    // Moves the lid, its rim and the handle but not the pot, feet or panel, so the lid seems to
    // jump with steam.
    double lift = step == 1 ? -1.5 : 0;
    fill_rect(img, 16, 57, 7, 4, pal::grey_dark);
    fill_rect(img, 40, 57, 7, 4, pal::grey_dark);
    fill_ball(img, 31.5, 44, 19.5, 15, pal::paper, pal::white, pal::grey_light);
    fill_rect(img, 12, 33, 40, 18, pal::paper);
    fill_rect(img, 44, 33, 8, 18, pal::grey_light);
    for (int y = 21; y <= 33; ++y)
        for (int x = 13; x <= 50; ++x) {
            double nx = (x + 0.5 - 31.5) / 19, ny = (y + 0.5 - 33 - lift) / 11;
            // Keeps the upper half of the ellipse as the domed lid; the rim drawn next covers its
            // lower edge.
            if (nx * nx + ny * ny <= 1 && ny <= 0)
                img.set(x, int(y + lift), ny < -0.55 && nx < 0 ? pal::metal_light : pal::metal);
        }
    fill_rect(img, 12, int(32 + lift), 40, 2, pal::metal_dark);
    fill_rect(img, 26, int(20 + lift + 1), 12, 3, pal::grey_dark);
    // a carrying handle over the lid: a kitchen machine, not a round face
    thick_line(img, 20, 25 + lift, 22, 18.5 + lift, 1.2, pal::grey_dark);
    thick_line(img, 22, 18.5 + lift, 42, 18.5 + lift, 1.2, pal::grey_dark);
    thick_line(img, 42, 18.5 + lift, 44, 25 + lift, 1.2, pal::grey_dark);
    // the control panel is its face
    fill_rect(img, 17, 39, 17, 10, pal::blue_dark);
    fill_rect(img, 18, 40, 15, 8, pal::teal);
    eye(img, 20, 41, 4, 5, dead);
    eye(img, 27, 41, 4, 5, dead);
    fill_ellipse(img, 41, 44, 2.5, 2.5, pal::orange);
    fill_ellipse(img, 41, 51, 2, 2, pal::red);
}

void draw_euglena(Image& img, int step, bool dead) {
    double ph = step * 2.0;
    for (int x = 10; x <= 55; ++x) {
        double t = (x - 10) / 45.0;
        // Half the body's height in this column: widest near x 30 and down to almost nothing from
        // x 51 on, which leaves a thin tail. The limit of 1.0 keeps the sine from going negative,
        // where pow with a fractional exponent would return NaN.
        double half = 11.5 * std::pow(std::sin(M_PI * std::min(t * 1.1, 1.0)), 0.8);
        // The centre line is a wave along the body, shifted by ph in each step, so the creature
        // ripples as it swims.
        double mid = 29 + 1.5 * std::sin(t * 6 + ph);
        for (int y = int(mid - half); y <= int(mid + half); ++y) {
            // Cuts off rows the wave could push outside 16 to 41: at its lowest the centre is
            // 30.5, and half a body of 11.5 would reach 42.
            if (y < 16 || y > 41) continue;
            Rgba c = y > mid + half * 0.4 ? pal::green_dark : pal::green;
            if (y < mid - half * 0.5 && x > 14) c = pal::green_light;
            img.set(x, y, c);
        }
    }
    for (int k = 0; k < 9; ++k) {
        int x = 22 + int(hash3(k, 3, 9) % 26), y = 24 + int(hash3(k, 4, 9) % 10);
        // A spot is drawn where its centre falls on the body. Positions depend on k alone, so the
        // spots hold still while the outline ripples.
        if (img.get(x, y).a) fill_ellipse(img, x, y, 1.6, 1.2, pal::green_dark);
    }
    fill_ellipse(img, 16, 26, 2, 2, pal::red);
    if (dead)
        eye(img, 14, 29, 3, 3, true);
    else
        eye(img, 14, 29, 3, 4, false);
    // The whip in front of the head. In quarter-pixel steps the curve rises or falls by less than
    // 0.7 pixels at a time, so the line stays joined even where it is steep.
    for (double x = 4; x < 12; x += 0.25)
        img.set(int(x), int(27 + 3 * std::sin(x * 0.9 + ph * 1.5)), pal::green_dark);
}

void draw_eye_bomb(Image& img, int step, bool dead) {
    double b = bob_of(step), s = swing_of(step);
    // The feet swing without the bob, so they stay on the ground as the body rises.
    fill_ellipse(img, 24 + s, 56, 4, 2.5, pal::orange);
    fill_ellipse(img, 37 - s, 56, 4, 2.5, pal::orange);
    fill_ball(img, 30.5, 40.5 + b, 15, 14.8, bomb, bomb_light, pal::ink_soft);
    fill_rect(img, 27, int(24 + b), 8, 4, pal::metal);
    thick_line(img, 31, 24 + b, 35, 21 + b, 0.8, pal::sand);
    // The fuse burns on the walk frames, yellow at step 1 and orange at the others. A defeated
    // bomb has no spark.
    if (!dead) {
        Rgba spark = step == 1 ? pal::yellow : pal::orange;
        fill_ellipse(img, 36, 22 + b, 1.8, 1.8, spark);
        img.set(36, int(21 + b), pal::white);
    }
    fill_ellipse(img, 25, 39 + b, 6.5, 6.5, pal::white);
    if (dead)
        eye(img, 21, int(35 + b), 8, 8, true);
    else
        fill_ellipse(img, 22.5, 39.5 + b, 3, 3.5, pal::ink);
    img.set(20, int(37 + b), pal::white);
}

void draw_target(Image& img, int step, bool dead) {
    // Uses its own bob, one pixel up at step 1 and one down at step 2, so the board rocks on a
    // post that stands still.
    double b = step == 1 ? -1 : step == 2 ? 1 : 0;
    fill_rect(img, 29, 34, 6, 22, pal::brown);
    fill_rect(img, 29, 34, 2, 22, pal::brown_light);
    fill_rect(img, 22, 55, 20, 4, pal::brown_dark);
    const Rgba rings[] = {pal::red, pal::white, pal::red, pal::white, pal::yellow};
    if (dead) {
        // split in two and falling apart
        for (int side = 0; side < 2; ++side)
            for (int r = 0; r < 5; ++r) {
                // The ring radii are 13, 10.4, 7.8, 5.2 and 2.6. The larger ones come first so
                // that each smaller one covers the middle of the last.
                double rr = 13 - r * 2.6;
                for (int y = 8; y < 40; ++y)
                    for (int x = 19; x <= 45; ++x) {
                        double nx = (x + 0.5 - 32) / rr, ny = (y + 0.5 - 22) / (rr * 1.15);
                        bool left = x < 32;
                        if (nx * nx + ny * ny > 1 || left != (side == 0)) continue;
                        // Left pixels move 3 out and 6 down, right ones 3 out and 10 down. Columns
                        // 31 and 32 end up at 28 and 35, and the 6 columns opened between them are
                        // just the width of the post.
                        img.set(x + (left ? -3 : 3), y + (left ? 6 : 10), rings[r]);
                    }
            }
        return;
    }
    for (int r = 0; r < 5; ++r) {
        double rr = 13 - r * 2.6;
        fill_ellipse(img, 32, 20.5 + b, rr, rr * 1.15, rings[r]);
    }
}

using Drawer = void (*)(Image&, int, bool);
// Indexed by kind number, so the order must match enemy_kinds. The first ten drawers use
// coordinates for a 32x48 frame and the last five, from draw_cloth on, for a 64x64 frame;
// FIRST_LARGE_KIND has to agree with that split.
constexpr Drawer DRAWERS[15] = {
    draw_capybara_flower, draw_island,      draw_face,      draw_jump_wire,  draw_capacitor,
    draw_ganmonite,       draw_alpaca,      draw_long_neck, draw_fake_smelt, draw_spike,
    draw_cloth,           draw_rice_cooker, draw_euglena,   draw_eye_bomb,   draw_target,
};

// The defeat frame lies on its back: turned upside down within the hitbox rows.
Image upside_down_in_box(const Image& src, const EnemyKind& box) {
    Image out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            // Mirrors the rows about the middle of the hitbox. With a box from 20 to 44, row 20
            // goes to 44 and row 43 to 21, so the body still fills the same rows. Columns are
            // unchanged, so it keeps facing left.
            int ty = box.box_top + box.box_bottom - y;
            out.set(x, ty, src.get(x, y));
        }
    return out;
}

} // namespace

// Draws one frame of one kind at the size of its sheet. The kind is used directly as an index into
// DRAWERS and must be 0 to 14. Frames 0 to 2 are passed on as the walk step; frame 3 uses step 1
// with the dead flag set.
Image enemy_sprite(int kind, int frame) {
    const bool large = kind >= FIRST_LARGE_KIND;
    int size_w = large ? 64 : 32, size_h = large ? 64 : 48;
    bool dead = frame == 3;
    Image img = outlined_sprite(size_w, size_h,
                                [&](Image& i) { DRAWERS[kind](i, dead ? 1 : frame, dead); });
    // Turned over after outlining, so the outline goes with the body. The target is left upright
    // because its drawer already shows it broken.
    if (dead && kind != KIND_TARGET) img = upside_down_in_box(img, enemy_kinds[kind]);
    return img;
}

// Four frames per kind in 8 columns put two kinds on each row: kind 3, frame 2 is slot 14, in row
// 1, column 6. The 40 slots hold ten kinds.
Image make_enemy01_sheet() {
    Sheet sheet(32, 48, 8, 5);
    for (int kind = 0; kind < FIRST_LARGE_KIND; ++kind)
        for (int f = 0; f < 4; ++f)
            sheet.put(kind * 4 + f, enemy_sprite(kind, f));
    return sheet.img;
}

Image make_enemy02_sheet() {
    Sheet sheet(64, 64, 8, 4);
    // Slots are counted from the first large kind, so that kind starts at slot 0 here as well.
    for (int kind = FIRST_LARGE_KIND; kind < ENEMY_KINDS; ++kind)
        for (int f = 0; f < 4; ++f)
            sheet.put((kind - FIRST_LARGE_KIND) * 4 + f, enemy_sprite(kind, f));
    return sheet.img;
}
