/*
 * Turns stroke outlines into finished title letters in two stages. Glyph points in a unit box are
 * brushed into a white mask, and dressing then colours that mask and adds rims. The mask carries
 * only shape, so its own colour is not seen in the result.
 */
#include "lettering.h"

#include <cmath>

#include "palette.h"

const std::vector<Glyph>& title_glyphs() {
    static const std::vector<Glyph> glyphs = {
        // ヌ
        {{{{0.12, 0.14}, {0.84, 0.14}, {0.78, 0.36}, {0.62, 0.6}, {0.38, 0.82}, {0.1, 0.96}},
          {{0.28, 0.42}, {0.55, 0.62}, {0.88, 0.92}}},
         {}},
        // プ
        {{{{0.06, 0.22}, {0.76, 0.22}, {0.74, 0.42}, {0.6, 0.66}, {0.42, 0.85}, {0.2, 0.97}}},
         {{0.88, 0.1}}},
        // リ
        {{{{0.26, 0.1}, {0.26, 0.56}},
          {{0.74, 0.06}, {0.74, 0.5}, {0.68, 0.72}, {0.52, 0.88}, {0.3, 0.98}}},
         {}},
        // カ
        {{{{0.08, 0.32}, {0.84, 0.32}, {0.82, 0.7}, {0.77, 0.92}, {0.62, 0.84}},
          {{0.48, 0.04}, {0.45, 0.45}, {0.32, 0.74}, {0.1, 0.96}}},
         {}},
    };
    return glyphs;
}

Image glyph_mask(const Glyph& glyph, int size, double brush) {
    Image mask(size, size);
    // The margin keeps the round brush inside the box. With size 64 and brush 5 the inset is 6 and
    // the span 52, so 0.5 lands on 32.
    double inset = brush + 1, span = size - 2 * inset;
    auto at = [&](std::pair<double, double> p) {
        return std::pair{inset + p.first * span, inset + p.second * span};
    };
    for (const Stroke& s : glyph.strokes)
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            auto [x0, y0] = at(s[i]);
            auto [x1, y1] = at(s[i + 1]);
            thick_line(mask, x0, y0, x1, y1, brush, pal::white);
        }
    // Rings come after the strokes because the hole is punched with CLEAR, which also erases any
    // stroke under it.
    for (auto c : glyph.rings) {
        auto [x, y] = at(c);
        double r = span * 0.1;
        fill_ellipse(mask, x, y, r + brush * 0.45, r + brush * 0.45, pal::white);
        fill_ellipse(mask, x, y, r - brush * 0.3, r - brush * 0.3, CLEAR);
    }
    return mask;
}

Image dress_lettering(const Image& mask, Rgba top, Rgba bottom) {
    // Three pixels of margin on each side leave room for the three outline passes below.
    Image out(mask.w + 6, mask.h + 6);
    Image body(mask.w + 6, mask.h + 6);
    blit(body, mask, 3, 3);
    for (int y = 0; y < body.h; ++y)
        for (int x = 0; x < body.w; ++x)
            if (body.opaque(x, y)) {
                // The gradient is measured over the padded height, so the letter itself starts
                // slightly past the top colour.
                Rgba c = mix(top, bottom, double(y) / body.h);
                // a highlight just under each top edge
                if (!body.opaque(x, y - 2) && body.opaque(x, y + 1)) c = pal::white;
                out.set(x, y, c);
            }
    outline(out, pal::ink);
    outline(out, pal::ink);
    outline(out, pal::white);
    return out;
}
