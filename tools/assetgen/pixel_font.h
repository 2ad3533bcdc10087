// A tiny built-in pixel font (digits, capitals and a few signs), 3 x 5 or
// 5 x 7 cells, for tile numbers, editor markers and short captions.
#pragma once

#include <string>

#include "image.h"

// Draws text with the 3 x 5 font, 4 px per character; returns the width used.
int draw_tiny_text(Image& img, int x, int y, const std::string& text, Rgba c, int scale = 1);
// Draws text with the 5 x 7 font, 6 px per character; returns the width used.
int draw_small_text(Image& img, int x, int y, const std::string& text, Rgba c, int scale = 1);
int small_text_width(const std::string& text, int scale = 1);
