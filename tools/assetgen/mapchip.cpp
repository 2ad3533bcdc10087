/*
 * Draws the map tiles into one sheet and writes their legend as a Markdown table. A tile's code is
 * also its position in the sheet, so the number in a map, the picture and the legend row have to
 * agree. The legend is a separate table that the drawing code does not consult, so changing what a
 * tile looks like means updating its entry by hand. The drawing itself is split between the
 * terrain, item and marker functions, which are tried in turn.
 */
#include <cstdio>

#include "contact_sheet.h"
#include "mapchip.h"
#include "sheet.h"
#include "sheets.h"
#include "world/tile_sheet.h"

// First and last are both inclusive, and the entries run from 0 to 191 without gaps or overlaps. A
// new range has to be split out of an existing one to keep it so. The names are written into
// Markdown table cells as they stand, so a vertical bar in one would break its row.
const TileLegend TILE_LEGEND[] = {
    {0, 0, "grass top, middle"},
    {1, 1, "grass top, left end"},
    {2, 2, "grass top, right end"},
    {3, 3, "dirt fill"},
    {4, 4, "dirt with stones"},
    {5, 5, "dirt, left wall"},
    {6, 6, "dirt, right wall"},
    {7, 7, "grass top, single (both ends)"},
    {8, 8, "cave rock, mossy top"},
    {9, 9, "cave rock fill"},
    {10, 10, "cave rock with crystals"},
    {11, 11, "cave rock, mossy top, left end"},
    {12, 12, "cave rock, mossy top, right end"},
    {13, 13, "dark rock fill"},
    {14, 14, "rock ceiling with stalactites"},
    {15, 15, "rock blocks (cave wall)"},
    {16, 16, "red brick"},
    {17, 17, "red brick with stone cap (top)"},
    {18, 18, "grey brick"},
    {19, 19, "grey brick with cap (top)"},
    {20, 20, "concrete"},
    {21, 21, "pavement top"},
    {22, 22, "house wall with lit window"},
    {23, 23, "roof tiles"},
    {24, 24, "metal plate"},
    {25, 25, "metal top with hazard stripes"},
    {26, 26, "red girder"},
    {27, 27, "metal grate"},
    {28, 28, "castle stone"},
    {29, 29, "castle battlement (top)"},
    {30, 30, "crystal block"},
    {31, 31, "night brick"},
    {32, 32, "snow top, middle"},
    {33, 33, "frozen soil"},
    {34, 34, "ice block"},
    {35, 35, "snow top, left end"},
    {36, 36, "snow top, right end"},
    {37, 37, "packed ice"},
    {38, 38, "sand top"},
    {39, 39, "sand fill"},
    {40, 40, "sandstone block"},
    {41, 41, "wooden crate"},
    {42, 42, "hard stone block"},
    {43, 43, "wooden planks"},
    {44, 44, "tree bark"},
    {45, 45, "solid cloud"},
    {46, 46, "giant mushroom cap"},
    {47, 47, "gold block"},
    {48, 48, "item block (fresh)"},
    {49, 49, "used block"},
    {50, 50, "bridge planks (solid)"},
    {51, 51, "stone pillar"},
    {52, 52, "stone pillar top"},
    {53, 53, "hedge block"},
    {54, 54, "toy block"},
    {55, 55, "cracked stone"},
    {56, 56, "bush (passable)"},
    {57, 57, "flowers (passable)"},
    {58, 58, "grass tuft (passable)"},
    {59, 59, "fence (passable)"},
    {60, 60, "signpost GO (passable)"},
    {61, 61, "sapling (passable)"},
    {62, 62, "mushroom (passable)"},
    {63, 63, "hidden coin block (never drawn)"},
    {64, 64, "coin"},
    {65, 65, "goal flag"},
    {66, 66, "heart"},
    {67, 67, "one-up"},
    {68, 68, "star"},
    {69, 69, "pebble (pickup that does nothing)"},
    {70, 78, "gems (other pickups)"},
    {79, 79, "kick icon (status bar)"},
    {80, 80, "sword block / icon"},
    {81, 81, "gun block / icon"},
    {82, 95,
     "other weapon blocks / icons: hammer, boomerang, bow, spear, axe, shield, wand, fan, "
     "bomb, throwing star, yo-yo, umbrella, club, whip"},
    {96, 98, "platform left cap, middle, right cap"},
    {99, 101, "diagonal platform left cap, middle, right cap"},
    {102, 127, "gift boxes (other pickups)"},
    {128, 128, "marker: player start"},
    {129, 158, "markers: enemy kind 0..29 (E0..E29)"},
    {159, 159, "marker: pickup kind 195"},
    {160, 175, "markers: moving platform kind 0..15 (M0..M15)"},
    {176, 178, "cloud left, middle, right (passable)"},
    {179, 179, "background wall with window (passable)"},
    {180, 180, "vines (passable)"},
    {181, 181, "torch (passable)"},
    {182, 182, "water surface (passable)"},
    {183, 183, "water (passable)"},
    {184, 184, "tall grass (passable)"},
    {185, 185, "pebbles (passable)"},
    {186, 186, "lamp post top (passable)"},
    {187, 187, "lamp post pole (passable)"},
    {188, 188, "hanging chain (passable)"},
    {189, 189, "deep shaft, its mouth: fades in from the background (passable)"},
    {190, 190, "deep shaft, far below (passable)"},
    {191, 191, "empty air (fully transparent)"},
};
// Counted here because the header declares the array without a size, so other files cannot use
// sizeof on it. The extern declaration in mapchip.h also gives this const, which would otherwise
// be private to this file, its outside linkage.
const int TILE_LEGEND_COUNT = int(sizeof TILE_LEGEND / sizeof TILE_LEGEND[0]);

Image make_mapchip_sheet() {
    Sheet sheet(TILE_SIZE, TILE_SIZE, TILE_SHEET_COLUMNS, TILE_SHEET_ROWS);
    // Stops before 191, the empty air tile, which needs no drawing.
    for (int code = 0; code < 191; ++code) {
        // A fresh picture for every code, because the drawing functions expect a blank one and
        // several of them leave much of it clear.
        Image t(TILE_SIZE, TILE_SIZE);
        // The first group to accept the code wins, and the later ones are then not called. Items
        // accept 64..127 and markers 128..175. The marker result is ignored, so a code that no
        // group claims becomes a blank tile rather than an error.
        if (!draw_terrain_tile(t, code) && !draw_item_tile(t, code)) draw_marker_tile(t, code);
        sheet.put(code, t);
    }
    return sheet.img;
}

bool write_tile_legend(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    // SOLID_BELOW is passed twice, once for each half of the sentence, and TILE_SIZE twice for
    // width and height. The arguments must stay in the order of the placeholders.
    std::fprintf(f,
                 "# Map tile codes\n\n"
                 "Codes below %d are solid; %d and above are passable. Each code is drawn with "
                 "the tile of the same number in image/mapchip.png (%d tiles a row, %d x %d "
                 "px).\n\n"
                 "| code | tile |\n|---|---|\n",
                 SOLID_BELOW, SOLID_BELOW, TILE_SHEET_COLUMNS, TILE_SIZE, TILE_SIZE);
    for (int i = 0; i < TILE_LEGEND_COUNT; ++i) {
        const TileLegend& l = TILE_LEGEND[i];
        // A single code prints as one number and a range with two dots: the gems entry gives "|
        // 70..78 | gems (other pickups) |".
        if (l.first == l.last)
            std::fprintf(f, "| %d | %s |\n", l.first, l.name);
        else
            std::fprintf(f, "| %d..%d | %s |\n", l.first, l.last, l.name);
    }
    // Output is buffered, so a full disk may show only when the file is closed; that failure is
    // returned as false.
    return std::fclose(f) == 0;
}
