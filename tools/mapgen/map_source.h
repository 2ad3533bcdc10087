// Stage-map sources: a legend that names a tile code for every character,
// and map files drawn one character per cell. compile_map turns a source
// into the grid of codes the game reads, checking everything a designer can
// get wrong so that a broken map stops the build instead of a play session.
#pragma once

#include <map>
#include <string>
#include <vector>

// What one legend character stands for. A character with a second code uses
// it where the same character continues from the cell above, so a ground
// surface gets its top edge and the earth below it without extra characters.
struct LegendEntry {
    int top = 0;
    int body = -1; // -1: the same as top
    std::string text;
};

struct Legend {
    std::map<char, LegendEntry> common;                        // every map
    std::map<std::string, std::map<char, LegendEntry>> themes; // one look each
};

// A problem at a place in a file, already formatted as "file:line:col: message".
struct MapError {
    std::string message;
};

struct CompiledMap {
    std::string title;
    std::string theme;
    int width = 0;
    int height = 0;
    std::vector<int> codes; // row by row, width per row
};

// Parses legend text; false with errors filled on a bad line.
bool parse_legend(const std::string& path, const std::string& text, Legend& legend,
                  std::vector<MapError>& errors);

// Compiles one map source; false with errors filled when the map is unusable.
bool compile_map(const std::string& path, const std::string& text, const Legend& legend,
                 CompiledMap& map, std::vector<MapError>& errors);

// The comma-separated text the game reads: width, height, then the rows.
std::string map_file_text(const CompiledMap& map);
