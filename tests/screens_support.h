// Helpers for the screen tests: a private game folder, frames run the way the
// frame loop runs them, and the recorded kit calls as searchable records.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// One recorded kit call: every member as text (strings unescaped, arrays
// such as colours kept as "[r,g,b]").
struct KitCall {
    std::map<std::string, std::string> fields;
    std::string op() const { return get("op"); }
    std::string get(const std::string& name) const;
    int num(const std::string& name) const; // 0 when absent or not a number
};
using KitCalls = std::vector<KitCall>;

KitCalls parse_kit_calls(const std::string& json_array);

// Calls with this op, and for "image" also from this file (suffix match).
KitCalls calls_of(const KitCalls& calls, const std::string& op, const std::string& file = "");
// The text entries whose text is exactly text.
KitCalls texts_of(const KitCalls& calls, const std::string& text);
// Sound plays of the file (suffix match).
int plays_of(const KitCalls& calls, const std::string& file);
// The file name of backgrounds[index] as image calls record it ("back02.jpg"
// for BACKGROUND_STAGE_CARD).
std::string background_file(int index);

// A temporary folder that becomes the working directory, with the generated
// image/, sound/ and map/ folders linked in; hiscore.dat written there stays
// private to the test. The previous folder comes back and the folder goes
// away on scope exit.
struct TempGameDir {
    TempGameDir();
    ~TempGameDir();
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;
    std::string path;
    std::string previous;
};

// A fresh headless game with every asset loaded, in its own TempGameDir.
struct ScreenGame {
    ScreenGame();
    TempGameDir dir;
};

// One frame as the frame loop runs it: hold counters from the keys held,
// the fade step, then the title or interlude scene. Returns its kit calls.
KitCalls run_screen_frame(std::initializer_list<int> held = {});
KitCalls run_screen_frame(const std::vector<int>& held);

bool file_exists(const std::string& path);
