// Pickups (64..95, 102..127), weapon icons and the moving platforms' segments.
#include <cmath>
#include <cstdio>

#include "mapchip.h"
#include "palette.h"
#include "pixel_font.h"
#include "terrain.h"
#include "weapons.h"

namespace {

// The yellow face is smaller and set one pixel left of the dark disc. Their left edges meet at x =
// 9, while on the right the dark one shows for two pixels, which reads as thickness.
void coin(Image& t) {
    fill_ellipse(t, 16, 16, 7, 9, pal::gold_dark);
    fill_ellipse(t, 15, 16, 6, 8, pal::yellow);
    fill_rect(t, 14, 11, 2, 10, pal::gold_dark);
    fill_rect(t, 12, 10, 2, 3, pal::yellow_light);
}

void goal_flag(Image& t) {
    fill_rect(t, 4, 3, 2, 28, pal::metal_light);
    fill_ellipse(t, 5, 3, 2, 2, pal::yellow);
    for (int y = 5; y < 21; ++y)
        for (int x = 6; x < 28; ++x) {
            // Truncation leaves a shift of -1, 0 or 1 pixel for the whole column, so the cloth
            // ripples without tearing.
            int wave = int(1.5 * std::sin(x * 0.35));
            // The four-pixel checks are worked out from the unshifted y, so the pattern rides the
            // wave. At x = 10, y = 5 the sum is 1 + 0, which is odd and gives a dark square.
            t.set(x, y + wave, ((x - 6) / 4 + (y - 5) / 4) % 2 ? pal::ink_soft : pal::white);
        }
    fill_rect(t, 2, 29, 6, 2, pal::grey_dark);
}

void heart(Image& t, int cy) {
    fill_ellipse(t, 11.5, cy - 3, 5, 5, pal::red);
    fill_ellipse(t, 20.5, cy - 3, 5, 5, pal::red);
    // The triangle's top edge runs from 6.6 to 25.4, just inside the outer edges of the two discs
    // at 6.5 and 25.5, so the sides join smoothly.
    fill_poly(t, {{6.6, cy - 1.0}, {25.4, cy - 1.0}, {16, cy + 10.0}}, pal::red);
    fill_ellipse(t, 10.5, cy - 5, 2, 1.5, pal::pink);
}

void one_up(Image& t) {
    fill_fluff(t, 16, 14, 9, 8, 14, 0.1, pal::fur);
    fill_ellipse(t, 18, 17, 5, 3, pal::belly);
    fill_rect(t, 17, 11, 2, 3, pal::ink);
    fill_rect(t, 21, 11, 2, 3, pal::ink);
    thick_line(t, 16, 6, 16, 3, 0.6, pal::green_dark);
    fill_ellipse(t, 13.5, 3, 2.5, 1.5, pal::green);
    fill_ellipse(t, 18.5, 2.5, 2.5, 1.5, pal::green_light);
    // The band covers the bottom of the puff, so it has to follow it, and the lettering has to
    // follow the band.
    fill_rect(t, 6, 23, 20, 8, pal::green);
    draw_tiny_text(t, 9, 25, "1UP", pal::white);
}

void star(Image& t, double cx, double cy, double r, Rgba c) {
    std::vector<std::pair<double, double>> pts;
    // Ten corners 36 degrees apart alternate between the full radius and 0.45 of it. Starting at
    // -90 degrees puts the first point straight up: centre (16, 17) with r = 14 begins at (16, 3),
    // and its inner corners lie 6.3 from the centre.
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    fill_poly(t, pts, c);
}

void gem(Image& t, Rgba c) {
    // The full outline goes down first, then a darker lower part and a pale facet over it. Both
    // tones are mixed from c, so one colour argument is enough for the whole gem.
    fill_poly(t, {{8, 12}, {12, 7}, {20, 7}, {24, 12}, {16, 26}}, c);
    fill_poly(t, {{8, 12}, {24, 12}, {16, 26}}, mix(c, pal::ink, 0.3));
    fill_poly(t, {{12, 7}, {15, 7}, {12, 12}, {9, 12}}, mix(c, pal::white, 0.6));
}

void gift(Image& t, Rgba c) {
    fill_rect(t, 6, 12, 20, 16, c);
    // The lid sticks out one pixel beyond the box on each side. The ribbon is drawn after both so
    // that it crosses them unbroken.
    fill_rect(t, 5, 9, 22, 4, mix(c, pal::white, 0.3));
    fill_rect(t, 14, 9, 4, 19, pal::yellow);
    fill_ellipse(t, 12, 7, 3, 2, pal::yellow);
    fill_ellipse(t, 20, 7, 3, 2, pal::yellow);
}

// Weapon icons 82..95: things the hero might one day swing.
void weapon_icon(Image& t, int code) {
    // Expects a code in 82..95; anything without its own case falls through to the whip.
    switch (code) {
    case 82: // hammer
        thick_line(t, 9, 26, 19, 12, 1.3, pal::brown);
        fill_poly(t, {{14, 6}, {26, 14}, {22, 20}, {10, 12}}, pal::metal);
        break;
    case 83: // boomerang
        thick_line(t, 6, 10, 17, 24, 2.5, pal::orange);
        thick_line(t, 17, 24, 27, 9, 2.5, pal::orange);
        break;
    case 84: // bow
        // At radius 12 a step of 0.05 moves about 0.6 pixels, close enough that the curve has no
        // gaps.
        for (double a = -1.2; a <= 1.2; a += 0.05)
            t.set(int(10 + std::cos(a) * 12), int(16 + std::sin(a) * 12), pal::brown);
        thick_line(t, 14, 5, 14, 27, 0.4, pal::white);
        thick_line(t, 8, 16, 27, 16, 0.6, pal::metal);
        break;
    case 85: // spear
        thick_line(t, 5, 27, 22, 10, 1.0, pal::brown);
        fill_poly(t, {{20, 8}, {28, 4}, {24, 12}}, pal::metal_light);
        break;
    case 86: // axe
        thick_line(t, 10, 28, 18, 6, 1.2, pal::brown);
        fill_ellipse(t, 21, 12, 6, 7, pal::metal);
        fill_rect(t, 13, 6, 6, 14, CLEAR);
        break;
    case 87: // shield
        fill_poly(t, {{7, 6}, {25, 6}, {25, 16}, {16, 28}, {7, 16}}, pal::blue);
        fill_poly(t, {{16, 9}, {22, 9}, {22, 16}, {16, 24}}, pal::yellow);
        break;
    case 88: // wand
        thick_line(t, 8, 27, 20, 13, 1.0, pal::purple_dark);
        star(t, 22, 10, 7, pal::yellow);
        break;
    case 89: // fan
        // Closely spaced ribs merge into a solid fan. Truncating a * 6 changes the colour every
        // sixth of a radian, and since the angles are negative an odd value leaves -1, which still
        // counts as true and picks red.
        for (double a = -2.6; a <= -0.5; a += 0.04)
            thick_line(t, 16, 26, 16 + std::cos(a) * 14, 26 + std::sin(a) * 14, 0.5,
                       int(a * 6) % 2 ? pal::red : pal::paper);
        break;
    case 90: // bomb
        fill_ellipse(t, 15, 19, 9, 9, pal::ink_soft);
        thick_line(t, 19, 11, 24, 6, 0.7, pal::sand);
        fill_ellipse(t, 25, 5, 2, 2, pal::orange);
        break;
    case 91: // throwing star
        star(t, 16, 16, 12, pal::metal);
        fill_ellipse(t, 16, 16, 2, 2, pal::ink_soft);
        break;
    case 92: // yo-yo
        fill_ellipse(t, 16, 20, 8, 8, pal::red);
        fill_rect(t, 8, 19, 17, 2, pal::red_dark);
        thick_line(t, 16, 20, 16, 3, 0.4, pal::white);
        break;
    case 93: // umbrella
        fill_ellipse(t, 16, 14, 12, 9, pal::teal);
        // Cuts the ellipse down to its upper dome, rows 5 to 13. The handle must come afterwards
        // or it would be erased too.
        fill_rect(t, 3, 14, 26, 10, CLEAR);
        thick_line(t, 16, 13, 16, 27, 0.6, pal::brown);
        thick_line(t, 16, 27, 13, 27, 0.6, pal::brown);
        break;
    case 94: // club
        thick_line(t, 8, 27, 22, 8, 1.2, pal::brown_light);
        fill_ellipse(t, 21, 9, 4, 4, pal::brown_light);
        break;
    default: // whip
        // A hundred small steps trace slightly more than one full wave while climbing 8 pixels, so
        // neighbouring dots touch.
        for (double s = 0; s < 1; s += 0.01)
            t.set(int(6 + s * 22), int(24 - std::sin(s * 7) * 6 - s * 8), pal::brown);
        fill_rect(t, 4, 22, 4, 7, pal::brown_dark);
        break;
    }
}

// Segment 0 is the left cap, 1 the repeatable middle and 2 the right cap. Only the top 14 rows are
// filled. The body reaches the tile edge wherever another segment joins, so the outline added
// later draws no line across the joint.
void platform(Image& t, int segment, bool diagonal) {
    Rgba top = diagonal ? pal::teal : pal::orange,
         light = diagonal ? pal::sky_light : pal::yellow_light,
         dark = diagonal ? pal::blue_dark : pal::brown;
    // The caps stop two pixels short of their outer edge. The shorter dark bars drawn below fill
    // that gap on rows 2 to 11, which makes the ends look rounded.
    int x0 = segment == 0 ? 2 : 0, x1 = segment == 2 ? 30 : 32;
    fill_rect(t, x0, 0, x1 - x0, 14, top);
    fill_rect(t, x0, 0, x1 - x0, 3, light);
    fill_rect(t, x0, 11, x1 - x0, 3, dark);
    // The stripes repeat every 8 pixels, and 32 is a multiple of 8, so they continue from tile to
    // tile. Rivets come later and sit on top of them.
    if (diagonal)
        for (int x = x0; x < x1; ++x)
            for (int y = 4; y < 11; ++y)
                if ((x + y) % 8 < 3) t.set(x, y, pal::white);
    if (segment == 0) {
        fill_rect(t, 0, 2, 2, 10, dark);
        rivet(t, 5, 6, light, dark);
    }
    if (segment == 2) {
        fill_rect(t, 30, 2, 2, 10, dark);
        rivet(t, 25, 6, light, dark);
    }
    if (segment == 1) rivet(t, 15, 6, light, dark);
}

} // namespace

bool draw_item_tile(Image& t, int code) {
    // Gems and gifts cycle through these seven colours by their offset from the first code: 70 and
    // 77 are both red, and gift 127 has offset 25, so it takes index 4, teal. Changing the number
    // of colours means changing both remainders below.
    const Rgba gem_colours[] = {pal::red,  pal::blue,   pal::green, pal::purple,
                                pal::teal, pal::orange, pal::pink};
    if (code == 64)
        coin(t);
    else if (code == 65)
        goal_flag(t);
    else if (code == 66)
        heart(t, 16);
    else if (code == 67)
        one_up(t);
    else if (code == 68) {
        // The smaller, paler star is set one pixel up and left, so the large one looks lit from
        // that side.
        star(t, 16, 17, 14, pal::yellow);
        star(t, 15, 16, 6, pal::yellow_light);
    } else if (code == 69) {
        fill_ellipse(t, 16, 22, 6, 4, pal::stone);
        fill_ellipse(t, 14, 20, 2, 1, pal::stone_light);
    } else if (code >= 70 && code <= 78)
        gem(t, gem_colours[(code - 70) % 7]);
    else if (code == 79)
        draw_boot(t, 13, 24);
    else if (code == 80)
        draw_sword(t, 9, 23, -0.78, 20);
    else if (code == 81)
        draw_blaster(t, 11, 21);
    else if (code >= 82 && code <= 95)
        weapon_icon(t, code);
    else if (code >= 96 && code <= 101)
        platform(t, (code - 96) % 3, code >= 99);
    else if (code >= 102 && code <= 127)
        gift(t, gem_colours[(code - 102) % 7]);
    else
        return false;
    if (code < 96 || code > 101)
        outline(t, pal::ink);
    else
        t = [&] {
            Image o = t;
            outline(o, pal::ink);
            return o;
        }();
    return true;
}

// Codes that a map load always replaces: shown as labelled squares so a map
// drawn in a tile editor can be read.
bool draw_marker_tile(Image& t, int code) {
    // Rejects foreign codes before touching t, so the colour and label choices below can assume
    // 128..175 and test only upper limits.
    if (code < 128 || code > 175) return false;
    Rgba c = code == 128   ? pal::green
             : code <= 158 ? pal::red
             : code == 159 ? pal::orange
                           : pal::blue;
    // The fill overwrites the blank tile with alpha 150, leaving the marker see-through, while the
    // frame drawn next keeps the full alpha of its colour.
    fill_rect(t, 1, 1, 30, 30, with_alpha(c, 150));
    frame_rect(t, 0, 0, 32, 32, c);
    // Room for the longest label, START, and its terminator.
    char label[8];
    if (code == 128)
        std::snprintf(label, sizeof label, "START");
    else if (code <= 158)
        std::snprintf(label, sizeof label, "E%d", code - 129);
    else if (code == 159)
        std::snprintf(label, sizeof label, "I195");
    else
        std::snprintf(label, sizeof label, "M%d", code - 160);
    // The label goes at the top and the raw code at the bottom, so a marker can be matched both to
    // its kind and to the number stored in the map.
    draw_tiny_text(t, 2, 2, label, pal::white);
    draw_tiny_text(t, 2, 25, std::to_string(code), pal::white);
    return true;
}
