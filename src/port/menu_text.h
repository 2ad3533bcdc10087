// Text in the port's menus as the game's own screens write it: a dark copy
// 2 px right and down under it.
#pragma once

#include <string>

#include "kit/kit.h"

inline void draw_shadowed(int x, int y, KitColour colour, int font, const std::string& text) {
    kit_draw_text(x + 2, y + 2, kit_colour(30, 30, 30), font, "%s", text.c_str());
    kit_draw_text(x, y, colour, font, "%s", text.c_str());
}
