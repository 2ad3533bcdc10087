// Stage map files: the file name for the stage and mode, and the tolerant
// reader of their comma-separated decimal text.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kit/kit.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one value at text[at]: optional blanks, an optional sign, digits and at
// most one comma right after them. Returns false, consuming nothing, when no
// number starts there. Values wider than 32 bits wrap, so the low 8 bits a
// tile keeps are always those of the written number.
bool next_value(const char* text, int length, int& at, int32_t& value) {
    int i = at;
    while (i < length && is_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= length || text[i] < '0' || text[i] > '9') return false;
    uint32_t magnitude = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9')
        magnitude = magnitude * 10u + static_cast<uint32_t>(text[i++] - '0');
    if (i < length && text[i] == ',') ++i;
    value = static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
    at = i;
    return true;
}

// The file of the current stage and mode, at most 31 characters.
void stage_map_path(char path[32]) {
    if (mini_game) {
        std::snprintf(path, 32, "%s", "map/specialmap.csv");
        return;
    }
    char digits[3];
    format_int(digits, "%d", stage);
    std::snprintf(path, 32, "%s%s.dat", expert_mode ? "./map/emap" : "./map/map", digits);
}

bool read_whole_file(const char* path, std::string& contents) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        contents.append(chunk, got);
    std::fclose(file);
    return true;
}

} // namespace

int read_map_text(const char* text, int length) {
    int32_t width = 0;
    int32_t height = 0;
    int column = 0;
    int row = 0;
    int64_t count = 0;
    int at = 0;
    int32_t value;
    while (next_value(text, length, at, value)) {
        ++count;
        if (width == 0) {
            width = value;
            // A map without a positive size has no cells: the file counts as empty.
            if (width <= 0) break;
        } else if (height == 0) {
            height = value;
            if (height <= 0) break;
        } else {
            // Cells beyond the grid (a declared size larger than it) are dropped.
            set_tile(row, column, static_cast<uint8_t>(value & 0xFF));
            ++column;
        }
        if (column == width) {
            ++row;
            column = 0;
        }
        // One row more than the declared height is read: it lies just below the
        // map, where falling players and the view may look.
        if (count == (static_cast<int64_t>(height) + 1) * width + 2) break;
    }
    if (width <= 0 || height <= 0) width = height = 0;
    map_width = width < MAP_STRIDE ? width : MAP_STRIDE;
    map_height = height < MAP_ROWS ? height : MAP_ROWS;
    return static_cast<int>(count);
}

bool load_stage_map() {
    char path[32];
    stage_map_path(path);
    std::string contents;
    if (!read_whole_file(path, contents)) {
        kit_end();
        std::snprintf(failed_map_path, sizeof failed_map_path, "%s", path);
        return false;
    }
    const std::size_t length = contents.size() < INT_MAX ? contents.size() : INT_MAX;
    read_map_text(contents.data(), static_cast<int>(length));
    spawn_from_map();
    return true;
}
