/*
 * Turns a legend and a map drawn in characters into a grid of tile codes, gathering problems as
 * messages so that one run can show several. parse_legend has to succeed first, since compile_map
 * looks up each character in the Legend it fills. compile_map reads the header, resolves the rows
 * to codes and then runs the size, count and pocket checks on the grid, which map_file_text writes
 * out as text. Both passes append to the caller's error list and report success when it has not
 * grown during their own run.
 */
#include "map_source.h"

#include <sstream>

#include "world/tile_sheet.h"
#include "world/world.h"

namespace {

constexpr int CODE_START = TILE_PLAYER_START;
constexpr int CODE_GOAL = PICKUP_GOAL - PICKUP_KIND_OFFSET;
constexpr int MAX_ERRORS = 20;

// Blank lines are kept, so index + 1 is the line number used in messages. A newline at the very
// end adds no extra line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Otherwise a Windows line end would count as one more cell in a map row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

void add_error(std::vector<MapError>& errors, const std::string& path, int line, int column,
               const std::string& message) {
    // The test for equality lets the notice in once: after 20 messages the next call adds it, the
    // size becomes 21 and later calls return below.
    if (static_cast<int>(errors.size()) == MAX_ERRORS) {
        errors.push_back({path + ": too many errors, stopping"});
        return;
    }
    if (static_cast<int>(errors.size()) > MAX_ERRORS) return;
    errors.push_back(
        {path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message});
}

std::string quoted(char c) {
    if (c == '\t') return "'\\t'";
    // char may be signed, so byte 0xC3 can arrive as -61. The casts make it 195 for the range
    // test, and the mask below drops the sign-extended bits so that c3 is printed.
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
        std::ostringstream out;
        out << "byte 0x" << std::hex << (static_cast<unsigned>(c) & 0xff);
        return out.str();
    }
    return std::string("'") + c + "'";
}

bool parse_code(const std::string& word, int& code) {
    // Three digits at most keep std::stoi far from overflow. 256 to 999 get through the loop and
    // are refused by the last test with code already set, so a caller must not use it after false.
    if (word.empty() || word.size() > 3) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    code = std::stoi(word);
    return code <= 255;
}

// The ranges of these four tests do not overlap, so check_pools adds a cell to one count at most:
// 159 is a pickup between the enemies, which end at 158, and the platforms, which start at 160.
bool is_enemy(int code) {
    return code >= 129 && code <= 158;
}
bool is_platform(int code) {
    return code >= 160 && code <= 175;
}
bool is_block(int code) {
    return code == 63 || (code >= 80 && code <= 95);
}
bool is_pickup(int code) {
    return (code >= 64 && code <= 79) || (code >= 96 && code <= 127) || code == 159;
}

// Checks the counts that the game's fixed pools can hold.
void check_pools(const std::string& path, int map_line, const CompiledMap& map,
                 std::vector<MapError>& errors) {
    int enemies = 0, platforms = 0, blocks = 0, pickups = 0;
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            const int code = map.codes[r * map.width + c];
            enemies += is_enemy(code);
            blocks += is_block(code);
            pickups += is_pickup(code);
            // A platform is a run of one code along a row, counted at its left end: 160 160 0 160
            // makes two, and so does 160 161. Runs in different rows count separately.
            if (is_platform(code) && (c == 0 || map.codes[r * map.width + c - 1] != code))
                ++platforms;
        }
    const struct {
        const char* what;
        int count, pool;
    } pools[] = {{"enemies", enemies, ENEMY_SLOTS},
                 {"moving platforms", platforms, PLATFORM_SLOTS},
                 {"item blocks", blocks, ITEM_BLOCK_SLOTS},
                 {"pickups", pickups, PICKUP_SLOTS}};
    for (const auto& p : pools)
        if (p.count > p.pool)
            add_error(errors, path, map_line, 1,
                      std::to_string(p.count) + " " + p.what + ", the game holds at most " +
                          std::to_string(p.pool));
}

// Solid once the stage is loaded: item blocks turn into a solid block there.
bool is_solid(int code) {
    return code < SOLID_BELOW || (code >= 80 && code <= 95);
}

// A pocket of air walled in by solid tiles on every side can never be
// reached: it only reads as a hole in the ground. Air that touches an edge of
// the map is open (sky above, pits below, the ends of the stage), and so is
// the air around the player start. One error per pocket, at its first cell
// in reading order.
void check_sealed_pockets(const std::string& path, int first_row_line, const CompiledMap& map,
                          std::vector<MapError>& errors) {
    const int w = map.width, h = map.height;
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || is_solid(map.codes[start])) continue;
        seen[start] = true;
        stack.assign(1, start);
        int cells = 0;
        bool open = false;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++cells;
            const int r = at / w, c = at % w;
            // The fill goes on after open turns true. Stopping early would leave cells unseen, and
            // the scan would take the rest for a new pocket, perhaps a sealed one.
            open =
                open || r == 0 || c == 0 || r == h - 1 || c == w - 1 || map.codes[at] == CODE_START;
            const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
            for (const auto& n : next) {
                // The column has to be tested before the index is built: column -1 of row 3 would
                // otherwise become the last cell of row 2.
                if (n[0] < 0 || n[0] >= h || n[1] < 0 || n[1] >= w) continue;
                const int cell = n[0] * w + n[1];
                if (seen[cell] || is_solid(map.codes[cell])) continue;
                seen[cell] = true;
                stack.push_back(cell);
            }
        }
        if (!open)
            add_error(errors, path, first_row_line + start / w, start % w + 1,
                      "sealed pocket of sky: " + std::to_string(cells) +
                          (cells == 1 ? " air cell" : " air cells") +
                          " walled in by solid tiles, out of the player's reach (fill or open it)");
    }
}

} // namespace

bool parse_legend(const std::string& path, const std::string& text, Legend& legend,
                  std::vector<MapError>& errors) {
    const size_t errors_before = errors.size();
    // Null means that no valid header is in force. The pointer stays good while more themes are
    // added, because std::map does not move its elements.
    std::map<char, LegendEntry>* section = nullptr;
    const std::vector<std::string> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line_no = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        // The symbol sits in the first column, so line[0] is taken untrimmed: a line that starts
        // with a space defines the space character. ';' and '[' have their own meaning there and
        // cannot be symbols.
        if (trim(line).empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const std::string name = trim(line.substr(1, line.find(']') - 1));
            if (line.find(']') == std::string::npos) {
                add_error(errors, path, line_no, 1, "section header without ']'");
                section = nullptr;
            } else if (name == "common") {
                section = &legend.common;
            } else if (name.rfind("theme ", 0) == 0 && !trim(name.substr(6)).empty()) {
                // Indexing creates the theme, so a header without entries is enough for
                // compile_map to know it, and a repeated header adds to the same theme.
                section = &legend.themes[trim(name.substr(6))];
            } else {
                add_error(errors, path, line_no, 2, "unknown section '" + name + "'");
                section = nullptr;
            }
            continue;
        }
        if (!section) {
            add_error(errors, path, line_no, 1, "entry outside a [common] or [theme] section");
            continue;
        }
        // CHAR CODE [BODY_CODE] description
        const char symbol = line[0];
        std::istringstream words(line.substr(1));
        std::string first, second;
        words >> first;
        LegendEntry entry;
        if (!parse_code(first, entry.top)) {
            add_error(errors, path, line_no, 3,
                      "expected a tile code 0..255 after " + quoted(symbol));
            continue;
        }
        // Remembers where the optional body code may start. In "# 10 11 earth" 11 becomes the
        // body; in "# 10 earth" the second word is no code, so the stream is wound back and earth
        // stays in the description. A description therefore cannot open with a bare number up to
        // 255.
        const std::streampos rest = words.tellg();
        words >> second;
        int body = 0;
        if (parse_code(second, body)) {
            entry.body = body;
            std::getline(words, entry.text);
        } else {
            words.clear();
            words.seekg(rest);
            std::getline(words, entry.text);
        }
        entry.text = trim(entry.text);
        // compile_map looks in common first, so a theme's entry for the same character would not
        // be used. Two themes may share a character.
        if (section->count(symbol) || (section != &legend.common && legend.common.count(symbol)))
            add_error(errors, path, line_no, 1, quoted(symbol) + " is defined twice");
        // A theme swaps pictures, never play: a character is solid (or
        // passable) in every theme that has it, top and body alike.
        for (const auto& [name, other] : legend.themes) {
            const auto same = other.find(symbol);
            if (&other == section || same == other.end()) continue;
            const LegendEntry& was = same->second;
            // A body of -1 stands for the top code, so an entry with one code can be compared with
            // one that has two.
            const int body = entry.body < 0 ? entry.top : entry.body;
            const int was_body = was.body < 0 ? was.top : was.body;
            const bool top_differs = is_solid(entry.top) != is_solid(was.top);
            if (top_differs || is_solid(body) != is_solid(was_body)) {
                const bool solid_here = is_solid(top_differs ? entry.top : body);
                add_error(errors, path, line_no, 1,
                          quoted(symbol) + " is " + (solid_here ? "solid" : "passable") +
                              " here but " + (solid_here ? "passable" : "solid") + " in theme '" +
                              name + "': a theme changes pictures only");
                break;
            }
        }
        (*section)[symbol] = entry;
    }
    return errors.size() == errors_before;
}

bool compile_map(const std::string& path, const std::string& text, const Legend& legend,
                 CompiledMap& map, std::vector<MapError>& errors) {
    const size_t errors_before = errors.size();
    const std::vector<std::string> lines = split_lines(text);
    bool need_goal = true;
    size_t i = 0;
    int map_line = 0;
    // Header: "key value" lines up to the line "map".
    for (; i < lines.size(); ++i) {
        const int line_no = static_cast<int>(i) + 1;
        const std::string line = trim(lines[i]);
        // Comments end with the header: after the map line a ';' is a cell that needs a legend
        // entry.
        if (line.empty() || line[0] == ';') continue;
        if (line == "map") {
            map_line = line_no;
            // The break skips the loop's own increment, so this one leaves i at the first row.
            ++i;
            break;
        }
        const size_t space = line.find_first_of(" \t");
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : trim(line.substr(space));
        if (key == "title") {
            map.title = value;
        } else if (key == "theme") {
            map.theme = value;
            if (!legend.themes.count(value))
                add_error(errors, path, line_no, static_cast<int>(lines[i].find(value)) + 1,
                          "unknown theme '" + value + "'");
        } else if (key == "goal" && (value == "yes" || value == "no")) {
            need_goal = value == "yes";
        } else {
            add_error(errors, path, line_no, 1, "unknown header line '" + line + "'");
        }
    }
    if (map_line == 0) {
        add_error(errors, path, static_cast<int>(lines.size()), 1,
                  "no 'map' line: the rows of the map follow a line that reads map");
        return false;
    }
    if (map.theme.empty()) add_error(errors, path, map_line, 1, "no 'theme' line before the map");
    const auto theme = legend.themes.find(map.theme);
    // Without its theme every terrain character would be reported; the header error says it all.
    if (theme == legend.themes.end()) return false;

    // Rows: everything after "map"; blank lines at the end are ignored.
    size_t end = lines.size();
    // Lines of spaces are kept as rows, since a space may be a legend character. An empty line
    // further up stays too and is checked like a row.
    while (end > i && lines[end - 1].empty())
        --end;
    std::vector<std::string> rows(lines.begin() + i, lines.begin() + end);
    const int first_row_line = static_cast<int>(i) + 1;
    if (rows.empty()) {
        add_error(errors, path, map_line, 1, "the map has no rows");
        return false;
    }
    map.width = static_cast<int>(rows[0].size());
    map.height = static_cast<int>(rows.size());
    // Cells that get no code below keep 191, which lies outside the ranges check_pools counts, so
    // the counts can still run over a full grid after an error.
    map.codes.assign(static_cast<size_t>(map.width) * map.height, 191);

    int starts = 0, goals = 0;
    for (int r = 0; r < map.height; ++r) {
        const int line_no = first_row_line + r;
        const std::string& row = rows[r];
        // The column points at the first cell missing or too many: with a width of 20, a row of 18
        // gives 19 and a row of 23 gives 21.
        if (static_cast<int>(row.size()) != map.width) {
            add_error(errors, path, line_no,
                      static_cast<int>(std::min(row.size(), static_cast<size_t>(map.width))) + 1,
                      "row has " + std::to_string(row.size()) + " cells, the first row has " +
                          std::to_string(map.width));
            continue;
        }
        for (int c = 0; c < map.width; ++c) {
            const char symbol = row[c];
            const LegendEntry* entry = nullptr;
            if (auto it = legend.common.find(symbol); it != legend.common.end())
                entry = &it->second;
            else if (theme != legend.themes.end())
                if (auto t = theme->second.find(symbol); t != theme->second.end())
                    entry = &t->second;
            if (!entry) {
                add_error(errors, path, line_no, c + 1,
                          "unknown character " + quoted(symbol) + " (not in the legend or theme '" +
                              map.theme + "')");
                continue;
            }
            // Compares characters of the source, not codes. The size test keeps rows[r - 1][c] in
            // range when the row above is too short. With top 10 and body 11, three cells of one
            // character in a column become 10, 11, 11.
            const bool continues =
                r > 0 && rows[r - 1].size() == row.size() && rows[r - 1][c] == symbol;
            const int code = continues && entry->body >= 0 ? entry->body : entry->top;
            map.codes[r * map.width + c] = code;
            // ++starts runs for start cells alone, and the test for exactly 2 keeps a third one
            // from being reported again.
            if (code == CODE_START && ++starts == 2)
                add_error(errors, path, line_no, c + 1, "a second player start");
            goals += code == CODE_GOAL;
        }
    }
    if (map.width % 20 != 0 || map.width > MAP_STRIDE)
        add_error(errors, path, first_row_line, 1,
                  "width " + std::to_string(map.width) +
                      " is not a multiple of 20 columns up to 2000");
    if (map.height % 15 != 0 || map.height > MAP_ROWS)
        add_error(errors, path, first_row_line, 1,
                  "height " + std::to_string(map.height) +
                      " is not a multiple of 15 rows up to 500");
    if (starts == 0) add_error(errors, path, map_line, 1, "no player start");
    if (goals == 0 && need_goal) add_error(errors, path, map_line, 1, "no goal");
    check_pools(path, map_line, map, errors);
    // Only a grid of full rows can be walked for pockets.
    if (errors.size() == errors_before) check_sealed_pockets(path, first_row_line, map, errors);
    return errors.size() == errors_before;
}

// Expects codes to hold width * height entries, as compile_map leaves them on success. The comma
// goes in front of a cell, except in column 0, so rows carry no trailing one.
std::string map_file_text(const CompiledMap& map) {
    std::string out = std::to_string(map.width) + "," + std::to_string(map.height) + "\n";
    for (int r = 0; r < map.height; ++r) {
        for (int c = 0; c < map.width; ++c) {
            if (c) out += ',';
            out += std::to_string(map.codes[r * map.width + c]);
        }
        out += '\n';
    }
    return out;
}
