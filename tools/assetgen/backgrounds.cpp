// The twenty full-screen backgrounds, painted at half size in layers (sky,
// far shapes, near shapes) and doubled, so they share the sprites' chunky pixels.
#include <cmath>

#include "palette.h"
#include "sheets.h"
#include "shell/assets.h"

namespace {

// Painting size; make_background doubles it to the 640 by 480 screen.
constexpr int W = 320, H = 240;

// Vertical gradient with an ordered dither between bands.
void sky(Image& img, Rgba top, Rgba bottom, int y0 = 0, int y1 = H) {
    // Thresholds 0 to 15, spread so that neighbouring pixels switch to the next band at different
    // points.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < W; ++x) {
            // Runs from 0 at y0 to 6 on the last row. The max keeps a one-row range from dividing
            // by zero.
            double t = double(y - y0) / std::max(1, y1 - y0 - 1) * 6;
            // At t = 2.5 the fraction gives 8 of 16, so the eight cells with thresholds 0 to 7
            // take band 3 and the other eight stay at band 2. On the last row t is 6 with no
            // fraction left, so the band never passes 6.
            double band = std::floor(t) + ((t - std::floor(t)) * 16 > bayer[y % 4][x % 4] ? 1 : 0);
            img.set(x, y, mix(top, bottom, band / 6));
        }
}

// A ridge line filled down to the bottom: sum of a few sines.
void hills(Image& img, double base, double amp, double freq, int seed, Rgba fill, Rgba rim) {
    for (int x = 0; x < W; ++x) {
        // The three weights add up to 1, so the ridge stays within amp of base. The seed only
        // shifts the phases, which gives each layer its own outline at the same height.
        double h = base - amp * (0.6 * std::sin(x * freq + seed) +
                                 0.3 * std::sin(x * freq * 2.3 + seed * 1.7) +
                                 0.1 * std::sin(x * freq * 5.1 + seed * 0.3));
        // The first two rows of each column take the rim colour, the rest the fill. Everything
        // below the ridge is overwritten, so farther layers must be painted first.
        for (int y = int(h); y < H; ++y)
            img.set(x, y, y < int(h) + 2 ? rim : fill);
    }
}

// Three overlapping lobes over a wide, flat shade. The shade goes first so that it shows only
// where the lobes leave it uncovered, mostly along the underside.
void cloud_puff(Image& img, double x, double y, double s, Rgba c, Rgba shade) {
    fill_ellipse(img, x, y + 2, 16 * s, 5 * s, shade);
    fill_ellipse(img, x - 7 * s, y, 8 * s, 6 * s, c);
    fill_ellipse(img, x + 3 * s, y - 3 * s, 10 * s, 8 * s, c);
    fill_ellipse(img, x + 11 * s, y + 1, 7 * s, 5 * s, c);
}

// Scatters puffs with centres from y 15 to just above y_max, which must be at least 16 or the
// remainder would divide by zero. The last argument of hash3 differs for position, height and
// scale, so the three don't move together.
void clouds(Image& img, int seed, int count, Rgba c, Rgba shade, double y_max = 110) {
    for (int k = 0; k < count; ++k) {
        double x = hash3(k, seed, 1) % W, y = 15 + hash3(k, seed, 2) % int(y_max - 15);
        cloud_puff(img, x, y, 0.7 + (hash3(k, seed, 3) % 60) / 100.0, c, shade);
    }
}

void stars(Image& img, int seed, int count, int y_max) {
    for (int k = 0; k < count; ++k) {
        int x = int(hash3(k, seed, 4) % W), y = int(hash3(k, seed, 5) % y_max);
        // Every seventh star, counting from the first, is yellow. Every eleventh also gets four
        // pale arms, making a small cross.
        img.set(x, y, k % 7 ? pal::white : pal::yellow_light);
        if (k % 11 == 0) {
            img.set(x - 1, y, pal::sky_light);
            img.set(x + 1, y, pal::sky_light);
            img.set(x, y - 1, pal::sky_light);
            img.set(x, y + 1, pal::sky_light);
        }
    }
}

// Nine trees 36 pixels apart, each shifted right by at most 17, so the last trunk centre is at 315
// at most and stays in the picture. Trunks reach 8 rows below base, and the crown is painted last
// to cover the trunk's top.
void trees(Image& img, double base, int seed, Rgba leaf, Rgba trunk) {
    for (int k = 0; k < 9; ++k) {
        double x = 10 + k * 36 + hash3(k, seed, 6) % 18, r = 7 + hash3(k, seed, 7) % 5;
        fill_rect(img, int(x) - 1, int(base - r), 3, int(r + 8), trunk);
        fill_ellipse(img, x, base - r * 1.4, r, r * 1.1, leaf);
    }
}

// Lays a row of blocks from just off the left edge until the right edge is passed. Each block is
// 24 to 53 pixels wide, with the last 3 left open as a gap to the next.
void buildings(Image& img, double base, int seed, Rgba wall, Rgba window, int lit_percent) {
    int x = -5;
    for (int k = 0; x < W; ++k) {
        int w = 24 + int(hash3(k, seed, 8) % 30), h = 40 + int(hash3(k, seed, 9) % 90);
        // The extra 200 rows carry the wall past the bottom of the picture, so no sky shows under
        // a building.
        fill_rect(img, x, int(base) - h, w - 3, h + 200, wall);
        // Windows keep clear of the wall's edges: a block 24 wide has a wall of 21 and fits two
        // columns, at x + 4 and x + 11. Hashing each window's own position decides whether it is
        // lit, so about lit_percent of them are.
        for (int wy = int(base) - h + 6; wy < base - 6; wy += 9)
            for (int wx = x + 4; wx < x + w - 8; wx += 7)
                if (int(hash3(wx, wy, seed) % 100) < lit_percent)
                    fill_rect(img, wx, wy, 3, 4, window);
        x += w;
    }
}

// Lightens the pixels around (x, y) towards c, most at the centre.
void soft_glow(Image& img, double x, double y, double r, Rgba c, double amount) {
    for (int j = int(y - r); j <= int(y + r); ++j)
        for (int i = int(x - r); i <= int(x + r); ++i) {
            // Distance from the pixel's centre as a share of the radius. The blend fades in a
            // straight line, so an amount of 0.3 is 0.15 halfway out. The inside test comes before
            // the pixel is read, as a glow near an edge reaches past the picture.
            double d = std::hypot(i + 0.5 - x, j + 0.5 - y) / r;
            if (d < 1 && img.inside(i, j)) img.set(i, j, mix(img.get(i, j), c, amount * (1 - d)));
        }
}

// Everything below y sinks into a haze that darkens towards the bottom edge,
// so a gap in the ground shows a drop, never more ground. A pale band of
// mist marks where the view falls away.
void fall_away(Image& img, int y0, Rgba deep, Rgba mist) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = y0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Goes from 0 at y0 to 1 on the bottom row, so y0 must lie above that row.
            double t = double(y - y0) / (H - 1 - y0);
            // five steps, dithered between, so the haze keeps the pixel look
            double step =
                std::floor(t * 5) + ((t * 5 - std::floor(t * 5)) * 16 > bayer[y % 4][x % 4]);
            // Even the first row is a fifth of the way to deep, and the bottom row is deep
            // entirely. With y0 = 160, row 200 has t * 5 = 2.53, so nine cells in sixteen take
            // step 3 (depth 0.68) and the rest step 2 (0.52).
            double depth = std::min(1.0, 0.2 + step / 5 * 0.8);
            Rgba c = mix(img.get(x, y), deep, depth);
            int into = y - y0;
            // The mist fades over eight rows, from 8/14 of the colour at y0 to 1/14. Since this
            // blends with what is already painted, scenery meant to sink into the haze has to be
            // drawn before the call.
            if (into < 8) c = mix(c, mist, (8 - into) / 14.0);
            img.set(x, y, c);
        }
}

// A cavern whose floor has fallen away: a rocky ceiling with glowing
// crystals hanging from it, far ledges, and darkness below.
void cave(Image& img, int seed, Rgba rock, Rgba dark, Rgba glow) {
    sky(img, mix(dark, rock, 0.45), dark);
    Rgba far_rock = mix(rock, dark, 0.45);
    // far ledges on either side, well above the ground line
    for (int k = 0; k < 4; ++k) {
        // Ledge tops lie at y 120 to 149, and their undersides can reach 179, so the lower ones
        // run into the haze that starts at 160.
        double x = 20 + k * 85 + hash3(k, seed, 14) % 30, y = 120 + hash3(k, seed, 15) % 30;
        fill_poly(img, {{x - 34, y}, {x + 34, y}, {x + 22, y + 26}, {x - 20, y + 30}}, far_rock);
        fill_rect(img, int(x) - 34, int(y), 68, 2, mix(far_rock, glow, 0.25));
    }
    for (int x = 0; x < W; ++x) {
        // The two waves move the ceiling's edge between y 8 and 52.
        double top = 30 + 14 * std::sin(x * 0.05 + seed) + 8 * std::sin(x * 0.13 + seed);
        for (int y = 0; y < top; ++y)
            img.set(x, y, rock);
    }
    for (int k = 0; k < 14; ++k) {
        // Rock spikes with tips at y 50 to 89, painted before the crystals so that the crystals
        // stay in front.
        double x = hash3(k, seed, 10) % W, len = 20 + hash3(k, seed, 11) % 40;
        fill_poly(img, {{x - 6, 30}, {x, 30 + len}, {x + 6, 30}}, rock);
    }
    // crystals hang from the ceiling, never standing on a floor
    for (int k = 0; k < 10; ++k) {
        double x = hash3(k, seed, 12) % W, len = 10 + hash3(k, seed, 13) % 14;
        // The glow comes before its crystal, so it lights the rock behind without tinting the
        // crystal itself.
        soft_glow(img, x, 36 + len / 2, 14, glow, 0.3);
        fill_poly(img, {{x - 4, 30}, {x, 36 + len}, {x + 4, 30}}, glow);
        fill_rect(img, int(x) - 1, 32, 1, int(len) - 2, mix(glow, pal::white, 0.5));
    }
    fall_away(img, 160, mix(dark, pal::black, 0.6), mix(dark, glow, 0.25));
}

// The halo reaches 8 pixels beyond the disc and must be painted first, or it would wash over the
// disc and its darker spot.
void moon(Image& img, double x, double y, double r) {
    soft_glow(img, x, y, r + 8, pal::yellow_light, 0.25);
    fill_ellipse(img, x, y, r, r, pal::yellow_light);
    fill_ellipse(img, x - r * 0.3, y + r * 0.2, r * 0.25, r * 0.25, pal::sand);
}

void stripes(Image& img, Rgba a, Rgba b, int width) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Shifts each row sideways by up to 3 pixels, so the stripes ripple like cloth. At the
            // left edge x + sway can drop to about -3, which still divides to 0 and stays in the
            // first stripe.
            double sway = 3 * std::sin(y * 0.05);
            img.set(x, y, (int(x + sway) / width) % 2 ? a : b);
        }
}

// Muted blue-green planks, close in tone, so red-and-white targets stand out.
void gallery_wall(Image& img) {
    const Rgba plank{92, 132, 138, 255}, plank_alt{100, 140, 144, 255};
    const Rgba seam{70, 104, 112, 255};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba c = (x / 24) % 2 ? plank : plank_alt;
            if (x % 24 == 0) c = seam;
            // Darkens towards the floor, by just under a quarter at the bottom row.
            img.set(x, y, mix(c, pal::ink, y / double(H) * 0.25));
        }
}

void bunting(Image& img, double y, int seed) {
    const Rgba colours[] = {pal::yellow, pal::sky, pal::green_light, pal::pink};
    for (int x = 0; x < W; ++x)
        img.set(x, int(y + 6 * std::sin(x * M_PI / 80)), pal::ink_soft);
    for (int k = 0; k < 20; ++k) {
        // Flags hang from the same sine as the string, so a change to one formula must be made in
        // both. Each flag takes the string's height at its left corner for both top corners.
        double x = k * 16 + 4, yy = y + 6 * std::sin(x * M_PI / 80);
        fill_poly(img, {{x, yy}, {x + 10, yy}, {x + 5, yy + 10}}, colours[(k + seed) % 4]);
    }
}

// The sky's two ends, then the colours of the hills. hill_scene blends near and rim halfway to
// far, so neither appears at full strength.
struct Palette3 {
    Rgba top, bottom, far, near, rim;
};

// Far hills under an open sky; the nearer hills sit on the haze line and
// fade with it, so only the tiles look like ground.
void hill_scene(Image& img, const Palette3& p, int seed, bool with_trees, bool with_clouds) {
    sky(img, p.top, p.bottom);
    if (with_clouds) clouds(img, seed, 7, pal::white, pal::sky_light);
    // The far ridge stays between y 104 and 156, the nearer one between 153 and 177.
    hills(img, 130, 26, 0.018, seed, p.far, mix(p.far, pal::white, 0.2));
    Rgba near = mix(p.near, p.far, 0.5);
    if (with_trees)
        trees(img, 162, seed, mix(near, pal::ink, 0.2), mix(pal::brown_dark, p.far, 0.4));
    // Painted after the trees so that the ridge hides the feet of those it rises in front of.
    hills(img, 165, 12, 0.03, seed + 3, near, mix(p.rim, p.far, 0.5));
    fall_away(img, 176, mix(p.far, pal::night, 0.75), mix(p.bottom, pal::white, 0.4));
}

// Daylight over hills, towns, water and clouds.
bool paint_open_air(Image& img, int n) {
    switch (n) {
    case 1:
        hill_scene(img,
                   {pal::sky, pal::sky_light, {120, 170, 200, 255}, pal::green, pal::green_light},
                   1, true, true);
        break;
    case 4:
        sky(img, {250, 170, 110, 255}, {255, 226, 170, 255});
        clouds(img, 4, 4, {255, 236, 210, 255}, {240, 190, 160, 255}, 80);
        // The paler row goes first, so the darker one stands in front. The haze starts at 165,
        // above both base lines, and swallows the lower storeys.
        buildings(img, 170, 4, {190, 130, 120, 255}, {255, 236, 170, 255}, 20);
        buildings(img, 185, 5, {130, 80, 90, 255}, {255, 214, 120, 255}, 35);
        fall_away(img, 165, {60, 34, 60, 255}, {255, 220, 190, 255});
        break;
    case 6:
        hill_scene(img,
                   {{150, 180, 220, 255},
                    {230, 240, 255, 255},
                    {190, 210, 235, 255},
                    pal::snow,
                    pal::white},
                   6, false, true);
        break;
    case 7:
        hill_scene(img,
                   {{120, 190, 250, 255},
                    {250, 230, 180, 255},
                    {230, 190, 130, 255},
                    pal::sand,
                    pal::yellow_light},
                   7, false, false);
        break;
    case 8:
        hill_scene(img,
                   {{90, 160, 120, 255},
                    {190, 230, 170, 255},
                    {60, 130, 90, 255},
                    pal::green_dark,
                    pal::green},
                   8, true, false);
        break;
    case 9:
        sky(img, pal::sky, pal::sky_light, 0, 150);
        clouds(img, 9, 6, pal::white, pal::sky_light, 100);
        // The second gradient starts at row 150, where the first ends, and makes a hard horizon.
        // The glints below it stay within rows 152 to 239.
        sky(img, pal::blue, pal::blue_dark, 150, H);
        for (int k = 0; k < 60; ++k)
            fill_rect(img, int(hash3(k, 9, 1) % W), 152 + int(hash3(k, 9, 2) % 88), 6, 1,
                      pal::sky_light);
        break;
    case 10:
        hill_scene(img,
                   {{110, 80, 160, 255},
                    {250, 150, 120, 255},
                    {140, 90, 140, 255},
                    {80, 60, 100, 255},
                    {120, 90, 140, 255}},
                   10, true, false);
        break;
    case 11:
        sky(img, {90, 100, 120, 255}, {150, 160, 170, 255});
        buildings(img, 205, 11, {100, 110, 130, 255}, {230, 230, 170, 255}, 30);
        // Each drop is two pixels, the second one down and to the left, so the rain slants.
        for (int k = 0; k < 300; ++k) {
            int x = int(hash3(k, 11, 3) % W), y = int(hash3(k, 11, 4) % H);
            img.set(x, y, pal::grey_light);
            img.set(x - 1, y + 1, pal::grey_light);
        }
        break;
    case 13:
        sky(img, pal::blue, pal::sky_light);
        clouds(img, 13, 14, pal::white, pal::sky_light, 230);
        break;
    case 14:
        sky(img, {70, 70, 80, 255}, {150, 130, 110, 255});
        buildings(img, 215, 14, {60, 64, 76, 255}, pal::orange, 12);
        for (int k = 0; k < 4; ++k)
            fill_rect(img, 30 + k * 80, 60, 10, 100, {60, 64, 76, 255});
        break;
    // A number not painted here changes nothing and returns false, which tells paint to try the
    // next group.
    default:
        return false;
    }
    return true;
}

// Caves and night skies.
bool paint_dark_places(Image& img, int n) {
    switch (n) {
    case 3:
        cave(img, 3, {70, 58, 76, 255}, {26, 20, 36, 255}, pal::teal);
        break;
    case 5:
        sky(img, pal::night, {60, 50, 110, 255});
        stars(img, 5, 120, 160);
        moon(img, 250, 50, 18);
        hills(img, 160, 22, 0.02, 5, {40, 40, 80, 255}, {60, 60, 110, 255});
        for (int k = 0; k < 3; ++k) {
            int x = 40 + k * 100;
            fill_rect(img, x, 115, 20, 60, {30, 30, 60, 255});
            // The roof overhangs the 20-pixel tower by 2 pixels on each side. The tower's last
            // rows, from 172, sink into the haze.
            fill_poly(img, {{x - 2.0, 115}, {x + 10.0, 99}, {x + 22.0, 115}}, {30, 30, 60, 255});
            fill_rect(img, x + 8, 125, 4, 6, pal::yellow);
        }
        fall_away(img, 172, {10, 10, 26, 255}, {90, 90, 140, 255});
        break;
    case 12:
        cave(img, 12, {40, 60, 100, 255}, {10, 16, 40, 255}, pal::ice);
        break;
    case 15:
        cave(img, 15, {80, 40, 40, 255}, {40, 10, 10, 255}, pal::orange);
        break;
    case 16:
        sky(img, pal::night, pal::purple_dark);
        stars(img, 16, 160, 200);
        // Covers the stars that fall below the ridge, as they are scattered down to row 199.
        hills(img, 200, 14, 0.03, 16, {20, 20, 40, 255}, {40, 40, 70, 255});
        break;
    case 17:
        sky(img, {10, 20, 40, 255}, {30, 60, 90, 255});
        stars(img, 17, 90, 200);
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 30; ++k) {
                // A waving curtain 30 rows deep whose top edge moves between y 40 and 80. It
                // blends from half strength at the top to almost nothing, so the stars painted
                // before it still show through.
                int y = int(60 + 20 * std::sin(x * 0.03) + k);
                img.set(x, y, mix(img.get(x, y), pal::green_light, 0.5 - k / 60.0));
            }
        hills(img, 210, 10, 0.03, 17, pal::snow, pal::white);
        break;
    default:
        return false;
    }
    return true;
}

// The pictures behind the stage card, the mini game, the ending and the
// game-over screen.
void paint_screen(Image& img, int n) {
    switch (n) {
    case background_file_number(BACKGROUND_STAGE_CARD): // a calm dusk over a flat meadow
        sky(img, {40, 36, 90, 255}, {200, 120, 150, 255}, 0, 214);
        stars(img, 2, 60, 110);
        hills(img, 190, 10, 0.02, 2, {70, 60, 110, 255}, {90, 80, 130, 255});
        // Covers the hills from row 214 down, where the sky also stops, to leave flat ground.
        fill_rect(img, 0, 214, W, 26, pal::green_dark);
        fill_rect(img, 0, 214, W, 2, pal::green);
        break;
    case background_file_number(BACKGROUND_MINI_GAME): // a quiet wall for red targets
        gallery_wall(img);
        bunting(img, 10, 0);
        fill_rect(img, 0, 200, W, 40, pal::brown);
        fill_rect(img, 0, 200, W, 4, pal::brown_light);
        break;
    case background_file_number(BACKGROUND_ENDING): // evening over a quiet sea
        sky(img, {40, 30, 80, 255}, {250, 150, 100, 255}, 0, 160);
        stars(img, 19, 40, 60);
        fill_ellipse(img, 160, 160, 26, 26, pal::yellow_light);
        // Painted after the sun, so the sea hides its lower half and leaves it setting on the
        // horizon at row 160.
        sky(img, {120, 70, 110, 255}, {30, 30, 70, 255}, 160, H);
        for (int k = 0; k < 40; ++k)
            fill_rect(img, 130 + int(hash3(k, 19, 1) % 60), 162 + k * 2,
                      4 + int(hash3(k, 19, 2) % 8), 1, pal::yellow);
        break;
    // Also takes every number that no other case claims, so paint always returns a painted
    // picture.
    default: // BACKGROUND_GAME_OVER: a dim red curtain
        stripes(img, {70, 20, 30, 255}, {90, 30, 40, 255}, 12);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Measured from the centre, where the curtain keeps its colour. The top left
                // corner is hypot(160, 120) = 200 away, which gives 1 and turns it fully to ink.
                double d = std::hypot(x - 160.0, y - 120.0) / 200.0;
                img.set(x, y, mix(img.get(x, y), pal::ink, d));
            }
        break;
    }
}

Image paint(int n) {
    Image img(W, H);
    // The order matters only in that paint_screen comes last: it has no way to refuse a number.
    // The first group that knows the number ends the search.
    if (!paint_open_air(img, n) && !paint_dark_places(img, n)) paint_screen(img, n);
    return img;
}

} // namespace

// The painting at its own 320 by 240, without the doubling that make_background adds.
Image paint_background_half(int number) {
    return paint(number);
}

Image make_background(int number) {
    return scaled(paint(number), 2);
}
