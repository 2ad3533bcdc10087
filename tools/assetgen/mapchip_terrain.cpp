// Solid terrain (codes below SOLID_BELOW), passable scenery (56..62,
// 176..190) and the blocks.
#include <cmath>

#include "mapchip.h"
#include "palette.h"
#include "pixel_font.h"
#include "terrain.h"

namespace {

// Shades local to this file, all fully opaque. The dirt, rock, castle and wood families each hold
// a base, a dark and a light tone; moss and concrete have only a base and are paired with greens
// and greys from pal.
constexpr Rgba dirt{170, 112, 66, 255};
constexpr Rgba dirt_dark{128, 80, 48, 255};
constexpr Rgba dirt_light{204, 148, 96, 255};
constexpr Rgba rock{112, 104, 122, 255};
constexpr Rgba rock_dark{76, 70, 90, 255};
constexpr Rgba rock_light{150, 142, 160, 255};
constexpr Rgba moss{96, 160, 90, 255};
constexpr Rgba concrete{176, 176, 184, 255};
constexpr Rgba castle{92, 84, 120, 255};
constexpr Rgba castle_light{126, 116, 156, 255};
constexpr Rgba castle_dark{60, 54, 84, 255};
constexpr Rgba wood{188, 124, 68, 255};
constexpr Rgba wood_dark{130, 80, 42, 255};
constexpr Rgba wood_light{222, 166, 100, 255};

// left and right mark the open ends of a ledge. Soil goes down first, then the turf cap, and last
// the dark side stripes, one pixel wide. A stripe starts at row 8 and runs 24 rows, so it reaches
// the bottom edge and leaves the turf above it alone.
void grass_tile(Image& t, bool left, bool right, int seed) {
    speckle(t, dirt, dirt_dark, dirt_light, seed);
    cap(t, pal::green, pal::green_light, pal::green_dark, 7, left, right, seed);
    if (left) fill_rect(t, 0, 8, 1, 24, dirt_dark);
    if (right) fill_rect(t, 31, 8, 1, 24, dirt_dark);
}

void rock_fill(Image& t, int seed) {
    speckle(t, rock, rock_dark, rock_light, seed, 12);
    for (int k = 0; k < 3; ++k) {
        // The remainder is at most 25, so a crack ends at column 30 and row 27 at the furthest and
        // stays inside the tile. The hash depends on k and seed alone, so a given code comes out
        // the same on each run.
        int x = int(hash3(k, seed, 3) % 26), y = int(hash3(seed, k, 4) % 26);
        thick_line(t, x, y, x + 5, y + 2, 0.5, rock_dark);
    }
}

void stones_in(Image& t, int seed, Rgba c, Rgba light) {
    for (int k = 0; k < 4; ++k) {
        // The centre stays at or below 27 on both axes, which leaves room for the radius of 3.
        // Starting at row 10 keeps the stones out of the top of the tile. The single light pixel
        // up and left of the centre acts as a highlight.
        double x = 4 + hash3(k, seed, 7) % 24, y = 10 + hash3(seed, k, 8) % 18;
        fill_ellipse(t, x, y, 3, 2.2, c);
        t.set(int(x) - 1, int(y) - 1, light);
    }
}

void window_wall(Image& t) {
    bricks(t, pal::brick_light, pal::brick, pal::sand, pal::brick, 16, 8);
    // The frame is 18 by 20 with a 2 pixel border, so the pane must start at 7 + 2, 6 + 2 and
    // measure 14 by 16. The bars sit in its middle: 6 columns of glass on either side, 7 rows
    // above and below. Moving the frame means moving all four calls.
    bevel(t, pal::blue_dark, pal::grey, pal::grey_light, 7, 6, 18, 20, 2);
    fill_rect(t, 9, 8, 14, 16, pal::yellow_light);
    fill_rect(t, 15, 8, 2, 16, pal::grey_dark);
    fill_rect(t, 9, 15, 14, 2, pal::grey_dark);
}

void hazard_top(Image& t) {
    bevel(t, pal::metal, pal::metal_light, pal::metal_dark, 0, 0, 32, 32);
    // Each diagonal band is 4 pixels wide: x + y from 0 to 3 gives ink, 4 to 7 yellow. The pattern
    // repeats every 8 pixels, and 8 divides 32, so the stripes carry on without a break into a
    // neighbouring copy of the tile.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            t.set(x, y, ((x + y) / 4) % 2 ? pal::yellow : pal::ink_soft);
    fill_rect(t, 0, 8, 32, 1, pal::metal_dark);
    rivet(t, 4, 22, pal::metal_light, pal::metal_dark);
    rivet(t, 26, 22, pal::metal_light, pal::metal_dark);
}

// The spent block returns early with a plain brown face; the live one goes on to the yellow face
// and the question mark.
void item_block(Image& t, bool used) {
    if (used) {
        bevel(t, pal::brown, pal::brown_light, pal::brown_dark, 0, 0, 32, 32, 3);
        // Only the first entry spells out std::pair. It fixes the element type of the list, and
        // the bare braces after it rely on that.
        for (auto [x, y] : {std::pair{5, 5}, {25, 5}, {5, 25}, {25, 25}})
            rivet(t, x, y, pal::brown_light, pal::brown_dark);
        return;
    }
    bevel(t, pal::yellow, pal::yellow_light, pal::gold_dark, 0, 0, 32, 32, 3);
    for (auto [x, y] : {std::pair{4, 4}, {26, 4}, {4, 26}, {26, 26}})
        rivet(t, x, y, pal::white, pal::gold_dark);
    // The dark mark goes down first, one pixel right and down, so the white one drawn over it
    // leaves a shadow showing.
    draw_small_text(t, 11, 9, "?", pal::gold_dark, 2);
    draw_small_text(t, 10, 8, "?", pal::white, 2);
}

// bottom is the row just below the plant: with 32, the dark ellipses centre on row 25 and their
// radius of 7 brings them down to the tile's lower edge. The parts are painted from back to front,
// and the outline waits until the silhouette is complete.
void bush(Image& t, Rgba c, Rgba light, Rgba dark, int bottom) {
    fill_ellipse(t, 9, bottom - 7, 8, 7, dark);
    fill_ellipse(t, 22, bottom - 7, 9, 7, dark);
    fill_ellipse(t, 15, bottom - 11, 9, 8, c);
    fill_ellipse(t, 12, bottom - 14, 4, 3, light);
    outline(t, pal::ink);
}

void cloud(Image& t, bool left, bool right) {
    // The body stops short wherever an end is to be rounded. A left end gives columns 10 to 31, a
    // right end 0 to 21, both 10 to 21, and neither the full width, so middle pieces join up. The
    // ellipses below then round off the open ends.
    fill_rect(t, left ? 10 : 0, 12, left && right ? 12 : (left || right ? 22 : 32), 14, pal::white);
    if (left) fill_ellipse(t, 12, 19, 10, 7, pal::white);
    if (right) fill_ellipse(t, 20, 19, 10, 7, pal::white);
    fill_ellipse(t, 16, 12, 9, 8, pal::white);
    // The shaded underside recolours only pixels that already have some alpha, so it follows the
    // cloud's shape. This expects a tile that was transparent at the start; anything already
    // painted in these rows would be tinted as well.
    for (int x = 0; x < 32; ++x)
        for (int y = 20; y < 27; ++y)
            if (t.get(x, y).a) t.set(x, y, pal::sky_light);
}

void water(Image& t, bool surface) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Skipped pixels are left untouched, which forms the wavy edge. The int cast cuts the
            // sine term to -1, 0 or 1, so water starts at row 5, 6 or 7. At x = 4 rows 0 to 6 are
            // skipped. Columns 0 and 31 both give 6, so side by side tiles meet at the same
            // height.
            if (surface && y < 6 + int(2 * std::sin(x * 0.4))) continue;
            Rgba c = with_alpha(pal::sky, 170);
            // The same wave three rows lower bounds a lighter band along the surface: at x = 4 it
            // covers rows 7 to 9. Both sine terms must stay alike or the band will vary in
            // thickness.
            if (surface && y < 9 + int(2 * std::sin(x * 0.4))) c = with_alpha(pal::sky_light, 200);
            // Scattered glints, for instance at x = 3, y = 4, where 9 + 20 = 29. The test comes
            // last so that a glint wins over either water tint.
            if ((x * 3 + y * 5) % 29 == 0) c = with_alpha(pal::white, 160);
            t.set(x, y, c);
        }
}

void torch(Image& t) {
    fill_rect(t, 14, 14, 4, 14, pal::brown);
    // The bracket overlaps the top row of the stick, and the flame then overlaps the bracket, so
    // no gap shows between them. The paler core has to follow the orange to stay visible.
    fill_rect(t, 12, 12, 8, 3, pal::metal_dark);
    fill_ellipse(t, 16, 8, 4, 6, pal::orange);
    fill_ellipse(t, 16, 9, 2, 4, pal::yellow_light);
    outline(t, pal::ink);
}

// Also serves as the wall around the lit window of code 179.
void background_wall(Image& t) {
    bricks(t, castle_dark, pal::night, castle, castle_dark, 16, 8);
}

// The back of a deep shaft: near black with a few far-off cables, so a gap
// between two slabs reads as a drop with no floor. The mouth fades in from
// the picture behind, so the dark never starts with an edge a player could
// take for the top of a block.
void deep_shaft(Image& t, bool mouth) {
    constexpr Rgba depth{18, 14, 28, 255};
    constexpr Rgba cable{40, 34, 58, 255};
    constexpr Rgba cable_far{30, 25, 44, 255};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgba c = depth;
            // The cables keep the same columns in every row, so they run on unbroken when shaft
            // tiles are stacked.
            if (x == 6 || x == 7) c = cable;
            if (x == 23) c = cable_far;
            if (mouth) {
                // The fade reaches full strength at row 28. Without the clamp, rows 29 to 31 would
                // go above 1 and their alpha would no longer fit in uint8_t.
                const double fade = std::min(1.0, y / 28.0);
                // Squaring makes the dark come in slowly: row 0 has alpha 0, row 14 has 0.5 * 0.5
                // * 255, cut to 63, and row 28 has 255.
                c = with_alpha(c, uint8_t(255 * fade * fade));
            }
            t.set(x, y, c);
        }
}

// Solid ground: grass, dirt and rock.
bool draw_soil_and_rock(Image& t, int code) {
    switch (code) {
    // Grass comes in four shapes that differ only in the end flags: 0 is the middle, 1 the left
    // end, 2 the right end and 7 a single tile with both ends. The code doubles as the seed, so
    // each has its own speckle.
    case 0:
        grass_tile(t, false, false, code);
        break;
    case 1:
        grass_tile(t, true, false, code);
        break;
    case 2:
        grass_tile(t, false, true, code);
        break;
    case 3:
        speckle(t, dirt, dirt_dark, dirt_light, code);
        break;
    case 4:
        speckle(t, dirt, dirt_dark, dirt_light, code);
        stones_in(t, code, pal::stone, pal::stone_light);
        break;
    case 5:
        speckle(t, dirt, dirt_dark, dirt_light, code);
        // A dark strip two pixels wide closes the soil on the left; code 6 mirrors it in columns
        // 30 and 31.
        fill_rect(t, 0, 0, 2, 32, dirt_dark);
        break;
    case 6:
        speckle(t, dirt, dirt_dark, dirt_light, code);
        fill_rect(t, 30, 0, 2, 32, dirt_dark);
        break;
    case 7:
        grass_tile(t, true, true, code);
        break;
    case 8:
        // Mossy rock has a middle here, a left end in 11 and a right end in 12. The three must
        // share the cap's depth of 5 and its colours to line up in a row.
        rock_fill(t, code);
        cap(t, moss, pal::green_light, pal::green_dark, 5, false, false, code);
        break;
    case 9:
        rock_fill(t, code);
        break;
    case 10:
        rock_fill(t, code);
        // Two crystals standing on rows 26 and 27, the second starting at the column where the
        // first ends. The white line is a glint inside the first.
        fill_poly(t, {{8, 26}, {12, 10}, {16, 26}}, pal::purple);
        fill_poly(t, {{16, 27}, {21, 16}, {25, 27}}, pal::pink);
        thick_line(t, 11.5, 13, 11.5, 24, 0.5, pal::white);
        break;
    case 11:
        rock_fill(t, code);
        cap(t, moss, pal::green_light, pal::green_dark, 5, true, false, code);
        break;
    case 12:
        rock_fill(t, code);
        cap(t, moss, pal::green_light, pal::green_dark, 5, false, true, code);
        break;
    case 13:
        speckle(t, rock_dark, pal::night, rock, code, 14);
        break;
    case 14:
        rock_fill(t, code);
        // the lower rows keep only four hanging spikes
        for (int y = 18; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Columns fall into four groups of eight, with spike centres at 4, 12, 20 and 28.
                int centre = 4 + 8 * (x / 8);
                // Cuts each spike to a half width of 4 at row 18 that shrinks towards the bottom,
                // where 14 is the number of rows from 18 to 31. Row 18 allows 56 / 14 = 4 columns
                // from the centre, row 25 allows 2 and row 31 only the centre itself. Multiplying
                // across keeps the test in whole numbers.
                if (std::abs(x - centre) * 14 > (32 - y) * 4) t.set(x, y, CLEAR);
            }
        break;
    default:
        // Nothing has been drawn at this point, so draw_terrain_tile can offer the untouched tile
        // to the next group.
        return false;
    }
    return true;
}

// Bricks, stone, concrete, metal and castle walls.
bool draw_masonry(Image& t, int code) {
    switch (code) {
    case 15:
        bricks(t, rock, rock_dark, rock_light, rock_dark, 16, 16);
        break;
    case 16:
        bricks(t, pal::brick, pal::brick_dark, pal::brick_light, pal::brick_dark, 16, 8);
        break;
    case 17:
        // The closing 8 equals the height of the ledge that bevel paints over the top rows. Code
        // 19 pairs the two in the same way, and code 29 does so with 10; change them together.
        bricks(t, pal::brick, pal::brick_dark, pal::brick_light, pal::brick_dark, 16, 8, 8);
        bevel(t, pal::stone_light, pal::white, pal::stone, 0, 0, 32, 8);
        break;
    case 18:
        bricks(t, pal::stone, pal::stone_dark, pal::stone_light, pal::stone_dark, 16, 8);
        break;
    case 19:
        bricks(t, pal::stone, pal::stone_dark, pal::stone_light, pal::stone_dark, 16, 8, 8);
        bevel(t, pal::grey_light, pal::white, pal::grey, 0, 0, 32, 8);
        break;
    case 20:
        speckle(t, concrete, pal::grey, pal::grey_light, code, 6);
        frame_rect(t, 0, 0, 32, 32, pal::grey);
        break;
    case 21:
        speckle(t, concrete, pal::grey, pal::grey_light, code, 6);
        fill_rect(t, 0, 0, 32, 6, pal::grey_light);
        fill_rect(t, 0, 6, 32, 1, pal::grey_dark);
        // The joint starts at row 7, right under the dark line, and its 25 rows end at the bottom
        // edge.
        fill_rect(t, 15, 7, 1, 25, pal::grey);
        break;
    case 22:
        window_wall(t);
        break;
    case 23:
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Roof tiles in courses of 8 rows, with every second course shifted by 4. The
                // upright seam falls where rx is 7: at x = 7 in the first course, at x = 3 in the
                // second. Two light rows open a course and two dark rows close it.
                int ry = y % 8, rx = (x + (y / 8 % 2) * 4) % 8;
                t.set(x, y,
                      ry >= 6 || rx == 7 ? pal::red_dark
                      : ry < 2           ? pal::brick_light
                                         : pal::red);
            }
        break;
    case 24:
        bevel(t, pal::metal, pal::metal_light, pal::metal_dark, 0, 0, 32, 32);
        rivet(t, 4, 4, pal::white, pal::metal_dark);
        rivet(t, 26, 26, pal::white, pal::metal_dark);
        break;
    case 25:
        hazard_top(t);
        break;
    case 26:
        fill_rect(t, 0, 0, 32, 32, pal::red_dark);
        fill_rect(t, 0, 0, 32, 4, pal::red);
        fill_rect(t, 0, 28, 32, 4, pal::red);
        // Two crossed braces, each 16 columns wide, fill the web between the flanges. They begin
        // and end at the tile's sides, so the lattice continues in the next tile.
        for (int k = 0; k < 2; ++k) {
            thick_line(t, k * 16, 4, k * 16 + 16, 28, 1.2, pal::red);
            thick_line(t, k * 16 + 16, 4, k * 16, 28, 1.2, pal::red);
        }
        break;
    case 27:
        fill_rect(t, 0, 0, 32, 32, pal::metal_dark);
        // Holes of 4 pixels every 6 start at 2, 8, 14, 20 and 26, which leaves bars of 2 and an
        // even margin of 2 on all four sides.
        for (int y = 2; y < 32; y += 6)
            for (int x = 2; x < 32; x += 6)
                fill_rect(t, x, y, 4, 4, pal::ink_soft);
        frame_rect(t, 0, 0, 32, 32, pal::metal);
        break;
    case 28:
        bricks(t, castle, castle_dark, castle_light, castle_dark, 16, 10);
        break;
    case 29:
        bricks(t, castle, castle_dark, castle_light, castle_dark, 16, 10, 10);
        bevel(t, castle, castle_light, castle_dark, 0, 0, 12, 10);
        bevel(t, castle, castle_light, castle_dark, 20, 0, 12, 10);
        // The gap between the two battlements is cut out last, because the brickwork underneath
        // has already filled these pixels. It spans columns 12 to 19 and the full height of the 10
        // row bevels.
        fill_rect(t, 12, 0, 8, 10, CLEAR);
        break;
    case 30:
        bevel(t, pal::purple, pal::pink, pal::purple_dark, 0, 0, 32, 32, 3);
        fill_poly(t, {{16, 5}, {26, 16}, {16, 27}, {6, 16}}, pal::pink);
        fill_poly(t, {{16, 8}, {22, 16}, {16, 16}}, pal::white);
        break;
    case 31:
        bricks(t, castle_dark, pal::night, castle, pal::night, 8, 8);
        break;
    default:
        return false;
    }
    return true;
}

// Snowy ground, ice and sand.
bool draw_snow_ice_and_sand(Image& t, int code) {
    switch (code) {
    case 32:
        speckle(t, pal::brown, pal::brown_dark, dirt, code);
        cap(t, pal::snow, pal::white, pal::ice, 9, false, false, code);
        break;
    case 33:
        speckle(t, pal::brown, pal::brown_dark, pal::ice, code, 12);
        break;
    case 34:
        bevel(t, pal::ice, pal::snow, pal::sky, 0, 0, 32, 32, 3);
        thick_line(t, 7, 24, 24, 7, 0.8, pal::white);
        break;
    case 35:
        // Codes 32, 35 and 36 are the middle, left end and right end of the snow; only the flags
        // passed to cap differ.
        speckle(t, pal::brown, pal::brown_dark, dirt, code);
        cap(t, pal::snow, pal::white, pal::ice, 9, true, false, code);
        break;
    case 36:
        speckle(t, pal::brown, pal::brown_dark, dirt, code);
        cap(t, pal::snow, pal::white, pal::ice, 9, false, true, code);
        break;
    case 37:
        speckle(t, pal::ice, pal::sky, pal::snow, code, 12);
        break;
    case 38:
        speckle(t, pal::sand, pal::sand_dark, pal::yellow_light, code);
        cap(t, pal::yellow_light, pal::white, pal::sand_dark, 4, false, false, code);
        break;
    case 39:
        speckle(t, pal::sand, pal::sand_dark, pal::yellow_light, code);
        break;
    case 40:
        bricks(t, pal::sand, pal::sand_dark, pal::yellow_light, pal::sand_dark, 32, 16);
        break;
    default:
        return false;
    }
    return true;
}

// Crates, planks, bridges, pillars, item blocks and the like.
bool draw_timber_and_fittings(Image& t, int code) {
    switch (code) {
    case 41:
        bevel(t, wood, wood_light, wood_dark, 0, 0, 32, 32, 3);
        // The braces run between 4 and 27, which lie equally far from the two edges, so the cross
        // is centred and stays off the 3 pixel bevel.
        thick_line(t, 4, 4, 27, 27, 1.5, wood_dark);
        thick_line(t, 27, 4, 4, 27, 1.5, wood_dark);
        break;
    case 42:
        bevel(t, pal::stone, pal::stone_light, pal::stone_dark, 0, 0, 32, 32, 3);
        bevel(t, pal::stone_light, pal::white, pal::stone, 8, 8, 16, 16, 2);
        break;
    case 43:
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                t.set(x, y, y % 8 == 7 ? wood_dark : y % 8 == 0 ? wood_light : wood);
        // One nail per plank, switching sides: column 3 for the planks at rows 0 and 16, column 23
        // for those at 8 and 24.
        for (int y = 0; y < 32; y += 8)
            rivet(t, 3 + (y / 8 % 2) * 20, y + 3, wood_light, wood_dark);
        break;
    case 44:
        // Dark grain lines lie about 7 columns apart. The hash uses y / 6, so a line holds its
        // place for six rows and may then jog by up to two columns.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                t.set(x, y,
                      (x + int(hash3(x, y / 6, 44) % 3)) % 7 == 0 ? pal::brown_dark : pal::brown);
        break;
    case 45:
        // The ellipse is wider than the tile and shows only above row 14; the two bands then cover
        // everything below it from side to side.
        fill_ellipse(t, 16, 16, 18, 16, pal::white);
        fill_rect(t, 0, 22, 32, 10, pal::sky_light);
        fill_rect(t, 0, 14, 32, 8, pal::white);
        break;
    case 46:
        fill_rect(t, 0, 0, 32, 32, pal::red);
        for (auto [x, y] : {std::pair{8, 9}, {24, 20}, {12, 25}, {26, 6}})
            fill_ellipse(t, x, y, 3.5, 3, pal::paper);
        fill_rect(t, 0, 29, 32, 3, pal::red_dark);
        break;
    case 47:
        bevel(t, pal::yellow, pal::yellow_light, pal::gold_dark, 0, 0, 32, 32, 3);
        rivet(t, 15, 15, pal::white, pal::gold_dark);
        break;
    case 48:
        item_block(t, false);
        break;
    case 49:
        item_block(t, true);
        break;
    case 50: // a bridge deck on a braced timber frame
        fill_rect(t, 0, 0, 32, 32, wood_dark);
        // The braces are laid before the lower beam and the deck, which hide their ends at rows 10
        // and 31.
        for (int k = 0; k < 2; ++k) {
            thick_line(t, k * 16, 10, k * 16 + 16, 31, 1.2, wood);
            thick_line(t, k * 16 + 16, 10, k * 16, 31, 1.2, wood);
        }
        fill_rect(t, 0, 29, 32, 3, wood);
        fill_rect(t, 0, 0, 32, 10, wood);
        fill_rect(t, 0, 0, 32, 2, wood_light);
        fill_rect(t, 0, 9, 32, 1, pal::brown_dark);
        // Plank joints at columns 7, 15, 23 and 31, one every 8 pixels, so the spacing holds
        // across neighbouring tiles.
        for (int x = 7; x < 32; x += 8)
            fill_rect(t, x, 0, 1, 10, wood_dark);
        break;
    case 51:
        fill_rect(t, 6, 0, 20, 32, pal::stone_light);
        fill_rect(t, 6, 0, 4, 32, pal::white);
        fill_rect(t, 22, 0, 4, 32, pal::stone);
        fill_rect(t, 13, 0, 2, 32, pal::stone);
        fill_rect(t, 18, 0, 2, 32, pal::stone);
        break;
    case 52:
        bevel(t, pal::stone_light, pal::white, pal::stone, 0, 0, 32, 10);
        // The shaft under the capital uses the same columns and edge shades as the pillar in code
        // 51, so the two stack without a step.
        fill_rect(t, 6, 10, 20, 22, pal::stone_light);
        fill_rect(t, 6, 10, 4, 22, pal::white);
        fill_rect(t, 22, 10, 4, 22, pal::stone);
        break;
    case 53:
        speckle(t, pal::green, pal::green_dark, pal::green_light, code, 20);
        break;
    // The braces give the array a scope of its own; without them the jump to the later labels
    // would cross its initialisation and not compile.
    case 54: {
        const Rgba colours[] = {pal::red, pal::blue, pal::green, pal::yellow};
        // q % 2 picks the column and q / 2 the row: red and blue on top, green and yellow below.
        // Light and dark edges are mixed from each colour itself.
        for (int q = 0; q < 4; ++q) {
            Rgba c = colours[q];
            bevel(t, c, mix(c, pal::white, 0.5), mix(c, pal::ink, 0.4), (q % 2) * 16, (q / 2) * 16,
                  16, 16);
        }
        break;
    }
    case 55:
        bevel(t, pal::stone, pal::stone_light, pal::stone_dark, 0, 0, 32, 32, 2);
        // The crack enters at the top, forks at 12, 12 and leaves one branch short inside the
        // block while the other runs out at the right edge.
        thick_line(t, 6, 0, 12, 12, 0.6, pal::stone_dark);
        thick_line(t, 12, 12, 9, 22, 0.6, pal::stone_dark);
        thick_line(t, 12, 12, 24, 17, 0.6, pal::stone_dark);
        thick_line(t, 24, 17, 31, 28, 0.6, pal::stone_dark);
        break;
    default:
        return false;
    }
    return true;
}

// Passable scenery: water, bushes, clouds, torches and walls behind.
bool draw_scenery(Image& t, int code) {
    switch (code) {
    case 56:
        bush(t, pal::green, pal::green_light, pal::green_dark, 32);
        break;
    case 57:
        // Three flowers at columns 6, 16 and 26, the middle one yellow and three rows lower.
        for (int k = 0; k < 3; ++k) {
            int x = 6 + k * 10, y = 20 + (k % 2) * 3;
            thick_line(t, x, y, x, 31, 0.6, pal::green_dark);
            Rgba c = k == 1 ? pal::yellow : pal::pink;
            // The four petals go left, right, up and down: p < 2 counts as 1 or 0 and so cancels
            // the sideways shift for the last two.
            for (int p = 0; p < 4; ++p)
                fill_ellipse(t, x + (p % 2 ? 2 : -2) * (p < 2),
                             y + (p >= 2 ? (p == 2 ? -2 : 2) : 0), 1.6, 1.6, c);
            t.set(x, y, pal::white);
        }
        outline(t, pal::ink);
        break;
    case 58:
        // Blades stand 3 columns apart and lean left by 2, 1 or 0 pixels as k % 3 goes round;
        // every second one is 4 rows shorter.
        for (int k = 0; k < 7; ++k)
            thick_line(t, 6 + k * 3, 31, 4 + k * 3 + (k % 3), 20 + (k % 2) * 4, 0.6,
                       k % 2 ? pal::green : pal::green_light);
        outline(t, pal::green_dark);
        break;
    case 59:
        fill_rect(t, 0, 14, 32, 3, wood_light);
        fill_rect(t, 0, 23, 32, 3, wood_light);
        // Pointed posts 5 wide at columns 3, 13 and 23, drawn over the rails. The double
        // conversions are needed because braces refuse to narrow a variable int.
        for (int x = 3; x < 32; x += 10)
            fill_poly(
                t, {{double(x), 10}, {x + 2.5, 7}, {x + 5.0, 10}, {x + 5.0, 32}, {double(x), 32}},
                wood);
        outline(t, pal::ink);
        break;
    case 60:
        fill_rect(t, 14, 16, 4, 16, wood_dark);
        fill_poly(t, {{3, 6}, {23, 6}, {29, 12}, {23, 18}, {3, 18}}, wood_light);
        draw_tiny_text(t, 7, 10, "GO", wood_dark);
        outline(t, pal::ink);
        break;
    case 61:
        fill_rect(t, 14, 18, 4, 14, pal::brown);
        fill_ellipse(t, 16, 12, 10, 10, pal::green);
        fill_ellipse(t, 13, 9, 4, 3, pal::green_light);
        outline(t, pal::ink);
        break;
    case 62:
        fill_rect(t, 13, 20, 6, 12, pal::paper);
        fill_ellipse(t, 16, 19, 11, 7, pal::red);
        fill_rect(t, 5, 19, 22, 3, CLEAR);
        fill_ellipse(t, 12, 16, 2, 2, pal::white);
        fill_ellipse(t, 20, 15, 2, 1.6, pal::white);
        outline(t, pal::ink);
        break;
    case 63:
        for (int k = 0; k < 32; k += 4) {
            t.set(k, 0, pal::white);
            t.set(k, 31, pal::white);
            t.set(0, k, pal::white);
            t.set(31, k, pal::white);
        }
        draw_small_text(t, 11, 9, "?", with_alpha(pal::white, 140), 2);
        break;
    case 176:
        // Codes 176, 177 and 178 are the left end, middle and right end of a cloud that can be
        // made as long as wanted.
        cloud(t, true, false);
        break;
    case 177:
        cloud(t, false, false);
        break;
    case 178:
        cloud(t, false, true);
        break;
    case 179:
        background_wall(t);
        fill_rect(t, 9, 7, 14, 18, pal::ink);
        fill_rect(t, 11, 9, 10, 14, pal::yellow);
        fill_rect(t, 15, 9, 2, 14, pal::ink);
        break;
    case 180:
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < 32; ++y) {
                // Adding k to the phase keeps the three vines from swaying in step.
                int x = 5 + k * 10 + int(2 * std::sin(y * 0.35 + k));
                t.set(x, y, pal::green_dark);
                t.set(x + 1, y, pal::green);
                // A leaf every seventh row, staggered by vine: the second has them at rows 1, 8,
                // 15, 22 and 29.
                if (y % 7 == k) fill_ellipse(t, x + 3, y, 2, 1.3, pal::green_light);
            }
        break;
    case 181:
        torch(t);
        break;
    case 182:
        water(t, true);
        break;
    case 183:
        water(t, false);
        break;
    case 184:
        // Stems are rooted 3.5 columns apart; k % 3 sets both the lean, from one left to one
        // right, and the tip's row, 6, 11 or 16.
        for (int k = 0; k < 9; ++k)
            thick_line(t, 2 + k * 3.5, 31, 1 + k * 3.5 + (k % 3), 6 + (k % 3) * 5, 0.6,
                       k % 2 ? pal::green : pal::green_dark);
        break;
    case 185:
        fill_ellipse(t, 10, 28, 6, 4, pal::stone);
        fill_ellipse(t, 22, 29, 4, 3, pal::stone_light);
        outline(t, pal::ink);
        break;
    case 186:
        fill_rect(t, 14, 14, 4, 18, pal::grey_dark);
        fill_ellipse(t, 16, 10, 7, 6, pal::yellow_light);
        fill_rect(t, 8, 3, 16, 3, pal::grey_dark);
        outline(t, pal::ink);
        break;
    case 187:
        fill_rect(t, 14, 0, 4, 32, pal::grey_dark);
        fill_rect(t, 14, 0, 1, 32, pal::grey);
        outline(t, pal::ink);
        break;
    case 188:
        // Links are 9 rows tall but placed every 8, so each shares a row with the next. The last
        // one reaches past row 31, so the drawing helpers have to accept that.
        for (int y = 0; y < 32; y += 8) {
            frame_rect(t, 13, y, 6, 9, pal::grey);
            fill_rect(t, 15, y + 4, 2, 8, pal::grey_light);
        }
        break;
    case 189:
        // The mouth goes on top of 190. Its last four rows are already opaque, so the two meet
        // without a visible join.
        deep_shaft(t, true);
        break;
    case 190:
        deep_shaft(t, false);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

// Paints the tile for a code and tells whether the code is known. The groups are tried in turn and
// the first that returns true ends the chain. Their codes do not overlap: 0 to 14, 15 to 31, 32 to
// 40, 41 to 55, then 56 to 63 with 176 to 190. For any other code the result is false and the tile
// is left as it was. A new code needs a case in just one group.
bool draw_terrain_tile(Image& t, int code) {
    return draw_soil_and_rock(t, code) || draw_masonry(t, code) ||
           draw_snow_ice_and_sand(t, code) || draw_timber_and_fittings(t, code) ||
           draw_scenery(t, code);
}
