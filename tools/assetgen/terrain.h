// Texture helpers for the 32 x 32 map tiles.
#pragma once

#include "image.h"

// Base colour with scattered specks of dark and light.
void speckle(Image& t, Rgba base, Rgba dark, Rgba light, int seed, int density = 9);
// Rows of bricks with mortar lines; each brick lit on top, shaded below.
void bricks(Image& t, Rgba brick, Rgba mortar, Rgba light, Rgba shade, int bw, int bh, int y0 = 0);
// A raised square block: light top-left rim, dark bottom-right rim.
void bevel(Image& t, Rgba base, Rgba light, Rgba shade, int x, int y, int w, int h, int rim = 2);
// A grassy (or snowy, sandy) cap over the top rows; ends round off the sides.
void cap(Image& t, Rgba top, Rgba light, Rgba edge, int depth, bool left_end, bool right_end,
         int seed);
void rivet(Image& t, int x, int y, Rgba light, Rgba shade);
