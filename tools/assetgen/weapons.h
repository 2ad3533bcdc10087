// The hero's weapons, drawn both in hand and as pickup icons.
#pragma once

#include "image.h"

// A short sword from its hilt at (x, y) pointing at angle (radians, 0 = right,
// positive = down) with a blade of the given length.
void draw_sword(Image& img, double x, double y, double angle, double length);
// A small bubble blaster held at its grip (x, y), pointing right.
void draw_blaster(Image& img, double x, double y);
// A round boot, the kick's icon, with its toe at the right.
void draw_boot(Image& img, double x, double y);
