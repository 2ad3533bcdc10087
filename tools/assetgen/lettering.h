// Big display lettering drawn from brush strokes: the game's name in katakana.
#pragma once

#include <utility>
#include <vector>

#include "image.h"

using Stroke = std::vector<std::pair<double, double>>; // points in a unit box
struct Glyph {
    std::vector<Stroke> strokes;
    std::vector<std::pair<double, double>> rings; // small circles (the handakuten)
};

// ヌ, プ, リ, カ.
const std::vector<Glyph>& title_glyphs();
// A mask of one glyph brushed into a size x size box with the given brush radius.
Image glyph_mask(const Glyph& glyph, int size, double brush);
// Fills the mask with a top-to-bottom gradient and rims it: inner ink, outer white.
Image dress_lettering(const Image& mask, Rgba top, Rgba bottom);
