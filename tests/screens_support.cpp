/*
 * Parses the kit's recorded calls, a JSON array of flat objects, into text records that tests can
 * filter, and drives the title and interlude scenes one frame at a time. ScreenGame moves into a
 * temporary folder, then starts the headless game and loads its assets there. After that,
 * run_screen_frame updates the global key counters, the fade and the current scene, then takes the
 * recorded calls and parses them for calls_of, texts_of and plays_of to search. The game state is
 * global, so frames build on one another.
 */
#include "screens_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

// A small reader for the flat objects the kit records: string, number,
// literal and array members, no nested objects.
struct CallReader {
    const std::string& s;
    size_t i = 0;

    void skip_blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r'))
            ++i;
    }

    // Starts on the opening quote and ends just past the closing one; a backslash before a quote
    // keeps it from ending the string.
    std::string read_string() {
        std::string out;
        ++i; // opening quote
        while (i < s.size() && s[i] != '"') {
            if (s[i] == '\\' && i + 1 < s.size()) {
                const char e = s[++i];
                if (e == 'n')
                    out += '\n';
                else if (e == 't')
                    out += '\t';
                else if (e == 'r')
                    out += '\r';
                else if (e == 'u') {
                    // i stands on the u here: i += 4 lands on the last digit and the ++i below
                    // passes it.
                    out += "\\u" + s.substr(i + 1, 4); // kept escaped; tests never need them
                    i += 4;
                } else
                    out += e;
            } else {
                out += s[i];
            }
            ++i;
        }
        ++i; // closing quote
        return out;
    }

    // Copies a value up to the comma or brace that ends it and leaves that character for
    // read_object. Commas inside brackets do not count, so [255,0,0],"x" gives [255,0,0].
    std::string read_raw() {
        const size_t start = i;
        int depth = 0;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '[') ++depth;
            if (c == ']') --depth;
            if (depth == 0 && (c == ',' || c == '}')) break;
        }
        return s.substr(start, i - start);
    }

    KitCall read_object() {
        KitCall call;
        ++i; // '{'
        for (;;) {
            skip_blanks();
            if (i >= s.size() || s[i] == '}') break;
            if (s[i] == ',') {
                ++i;
                continue;
            }
            const std::string name = read_string();
            skip_blanks();
            ++i; // ':'
            skip_blanks();
            call.fields[name] = s[i] == '"' ? read_string() : read_raw();
        }
        ++i;
        return call;
    }
};

// The length check comes first because the subtraction is unsigned and would wrap for a tail
// longer than the text.
bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string KitCall::get(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? "" : it->second;
}

int KitCall::num(const std::string& name) const {
    return std::atoi(get(name).c_str());
}

// Brackets and commas between objects are stepped over; braces inside strings are consumed by
// read_object and start no record.
KitCalls parse_kit_calls(const std::string& json_array) {
    KitCalls calls;
    CallReader reader{json_array};
    while (reader.i < json_array.size()) {
        if (json_array[reader.i] == '{')
            calls.push_back(reader.read_object());
        else
            ++reader.i;
    }
    return calls;
}

KitCalls calls_of(const KitCalls& calls, const std::string& op, const std::string& file) {
    KitCalls out;
    for (const KitCall& call : calls)
        if (call.op() == op && (file.empty() || ends_with(call.get("file"), file)))
            out.push_back(call);
    return out;
}

KitCalls texts_of(const KitCalls& calls, const std::string& text) {
    KitCalls out;
    for (const KitCall& call : calls)
        if (call.op() == "text" && call.get("text") == text) out.push_back(call);
    return out;
}

int plays_of(const KitCalls& calls, const std::string& file) {
    return static_cast<int>(calls_of(calls, "play", file).size());
}

std::string background_file(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "back%02d.jpg", background_file_number(index));
    return name;
}

TempGameDir::TempGameDir() {
    char pattern[] = "/tmp/nupurika-screens-XXXXXX";
    const char* made = mkdtemp(pattern);
    path = made ? made : "";
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) previous = buffer;
    for (const char* folder : {"image", "sound", "map"}) {
        const std::string target = std::string(NUPURIKA_DATA_DIR) + "/" + folder;
        std::filesystem::create_directory_symlink(target, path + "/" + folder);
    }
    if (chdir(path.c_str()) != 0) path.clear();
}

// Leaves the folder before deleting it; if the way back fails, nothing is deleted.
TempGameDir::~TempGameDir() {
    if (!previous.empty() && chdir(previous.c_str()) != 0) return;
    std::error_code ignored;
    // Linked folders are skipped here, and remove_all deletes the links themselves, so the shared
    // data keeps its permissions and files.
    if (!path.empty()) {
        // Tests may leave read-only folders behind; open them up first.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
}

// dir is a member and so is built before this body: the temporary folder is already the working
// directory when the assets load.
ScreenGame::ScreenGame() {
    mini_game = false; // a start-up setting: the game reset keeps it, tests must not
    start_headless_game();
    font_32 = -1; // a new program has not made the card font yet
    load_assets();
    take_kit_calls();
}

KitCalls run_screen_frame(const std::vector<int>& held) {
    bool down[256] = {};
    for (int key : held)
        down[key] = true;
    // Counts the frames a key is held: three frames down read 1, 2, 3, and the first frame after
    // release reads 0. Keys must lie in 0 to 255.
    for (int k = 0; k < 256; ++k)
        key_hold[k] = down[k] ? key_hold[k] + 1 : 0;
    update_fade();
    if (scene == SCENE_TITLE)
        run_title();
    else if (scene == SCENE_INTERLUDE)
        run_interlude();
    return parse_kit_calls(take_kit_calls());
}

// The explicit vector picks the other overload; passing held itself would call this one again.
KitCalls run_screen_frame(std::initializer_list<int> held) {
    return run_screen_frame(std::vector<int>(held));
}

bool file_exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}
