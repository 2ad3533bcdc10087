// One overview picture of every sheet with its tile numbers.
#pragma once

#include <string>
#include <vector>

#include "image.h"

struct SheetEntry {
    const char* file;  // path under the data folder
    const char* label; // caption on the contact sheet
    Image picture;
    int tile_w, tile_h; // 0: a whole picture, not cut into tiles
};

Image make_contact_sheet(const std::vector<SheetEntry>& sheets, const std::vector<Image>& backs);
// Writes the map designer's legend of tile codes (Markdown).
bool write_tile_legend(const std::string& path);
