// The map tiles, one for each code of the tile sheet: terrain and scenery,
// pickups and icons, editor markers.
#pragma once

#include "image.h"

// Draws tile code into a blank 32 x 32 picture; false when the code is not
// one of that group's.
bool draw_terrain_tile(Image& t, int code);
bool draw_item_tile(Image& t, int code);
bool draw_marker_tile(Image& t, int code);

struct TileLegend {
    int first, last;
    const char* name;
};
// The legend, in code order, shown to map designers.
extern const TileLegend TILE_LEGEND[];
extern const int TILE_LEGEND_COUNT;
