/*
 * Paints map textures straight into the caller's picture, working out each colour from the pixel's
 * position. speckle overwrites the whole picture and bricks all rows from y0 down, so they go
 * first, and bevel, cap and rivet go on top. The seed varies the hashed patterns.
 */
#include "terrain.h"

#include <cmath>

#include "palette.h"

void speckle(Image& t, Rgba base, Rgba dark, Rgba light, int seed, int density) {
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            // Halving the coordinates makes specks 2 x 2 pixels. With density 9, values 0..8 turn
            // dark and 97..99 light.
            uint32_t h = hash3(x / 2, y / 2, seed) % 100;
            Rgba c = base;
            if (int(h) < density)
                c = dark;
            else if (int(h) > 100 - density / 2)
                c = light;
            t.set(x, y, c);
        }
}

void bricks(Image& t, Rgba brick, Rgba mortar, Rgba light, Rgba shade, int bw, int bh, int y0) {
    for (int y = y0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            int row = (y - y0) / bh, ry = (y - y0) % bh;
            // Odd rows shift by half a brick, so upright joints do not line up.
            int off = (row % 2) * (bw / 2);
            int rx = (x + off) % bw;
            Rgba c = brick;
            if (ry == bh - 1 || rx == bw - 1)
                c = mortar;
            else if (ry == 0 || rx == 0)
                c = light;
            else if (ry == bh - 2)
                c = shade;
            t.set(x, y, c);
        }
}

void bevel(Image& t, Rgba base, Rgba light, Rgba shade, int x, int y, int w, int h, int rim) {
    fill_rect(t, x, y, w, h, base);
    fill_rect(t, x, y, w, rim, light);
    fill_rect(t, x, y, rim, h, light);
    // Shade is painted after light and so takes the two corners where the rims meet.
    fill_rect(t, x, y + h - rim, w, rim, shade);
    fill_rect(t, x + w - rim, y, rim, h, shade);
}

void cap(Image& t, Rgba top, Rgba light, Rgba edge, int depth, bool left_end, bool right_end,
         int seed) {
    for (int x = 0; x < t.w; ++x) {
        // Three columns at a time share a hang of depth to depth + 2 pixels, which gives the
        // ragged edge.
        int hang = depth + int(hash3(x / 3, 0, seed) % 3);
        for (int y = 0; y < hang; ++y)
            t.set(x, y, y < 2 ? light : top);
        t.set(x, hang, edge);
    }
    // rounded ends: cut the corner and the side below it
    auto cut = [&](int x0, int dir) {
        for (int y = 0; y < t.h; ++y)
            for (int k = 0; k < 3; ++k) {
                int x = x0 + dir * k;
                // Columns 0, 1 and 2 in from the end lose their top 3, 2 and 1 pixels.
                bool corner = y < 3 - k;
                if (corner) t.set(x, y, CLEAR);
            }
    };
    if (left_end) cut(0, 1);
    if (right_end) cut(t.w - 1, -1);
}

void rivet(Image& t, int x, int y, Rgba light, Rgba shade) {
    t.set(x, y, light);
    t.set(x + 1, y, shade);
    t.set(x, y + 1, shade);
    t.set(x + 1, y + 1, pal::ink_soft);
}
