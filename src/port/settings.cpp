/*
 * Converts between the text of settings.ini and a KitPrefs, and loads, saves and resets that file.
 * parse_settings walks the lines, remembers the current section and hands each name and value to
 * that section's reader, which changes prefs or returns a reason that ends up in the error list.
 * settings_text writes the same sections with the same name tables, so a change to a name or
 * format has to be made on both sides. Saving goes through a temporary file, so the old settings
 * stay in place until the new text is complete.
 */
#include "port/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "kit/kit_scan_codes.h"
#include "port/language.h"
#include "shell/make_user_dir.h"

namespace {

// Indexed by action number, so the order must follow the action constants. The words are also the
// file format: action_named looks for them and settings_text writes them, so renaming one makes
// that line in an existing file an unknown action.
const char* const ACTION_NAMES[KIT_ACTION_COUNT] = {"left",   "right",   "up",    "down", "jump",
                                                    "attack", "give_up", "start", "quit"};

// Indexed by pad button value. The names must stay in lower case, because pad_button_named lowers
// only the word it is given before comparing.
const char* const PAD_NAMES[PAD_BUTTON_COUNT] = {"a",
                                                 "b",
                                                 "x",
                                                 "y",
                                                 "back",
                                                 "guide",
                                                 "start",
                                                 "leftstick",
                                                 "rightstick",
                                                 "leftshoulder",
                                                 "rightshoulder",
                                                 "dpup",
                                                 "dpdown",
                                                 "dpleft",
                                                 "dpright"};

// One table serves both directions: settings_key_name searches it by code, and settings_key_code
// finds names through that method.
struct KeyName {
    const char* name;
    int code;
};

// Keys other than letters, digits and F1..F12.
constexpr KeyName NAMED_KEYS[] = {
    {"Escape", SCAN_ESCAPE},
    {"Minus", SCAN_MINUS},
    {"Equals", SCAN_EQUALS},
    {"Backspace", SCAN_BACKSPACE},
    {"Tab", SCAN_TAB},
    {"LeftBracket", SCAN_LEFTBRACKET},
    {"RightBracket", SCAN_RIGHTBRACKET},
    {"Return", SCAN_RETURN},
    {"LCtrl", SCAN_LCTRL},
    {"Semicolon", SCAN_SEMICOLON},
    {"Apostrophe", SCAN_APOSTROPHE},
    {"Grave", SCAN_GRAVE},
    {"LShift", SCAN_LSHIFT},
    {"Backslash", SCAN_BACKSLASH},
    {"Comma", SCAN_COMMA},
    {"Period", SCAN_PERIOD},
    {"Slash", SCAN_SLASH},
    {"RShift", SCAN_RSHIFT},
    {"LAlt", SCAN_LALT},
    {"Space", SCAN_SPACE},
    {"KP7", SCAN_KP_7},
    {"KP8", SCAN_KP_8},
    {"KP9", SCAN_KP_9},
    {"KPMinus", SCAN_KP_MINUS},
    {"KP4", SCAN_KP_4},
    {"KP5", SCAN_KP_5},
    {"KP6", SCAN_KP_6},
    {"KPPlus", SCAN_KP_PLUS},
    {"KP1", SCAN_KP_1},
    {"KP2", SCAN_KP_2},
    {"KP3", SCAN_KP_3},
    {"KP0", SCAN_KP_0},
    {"KPPeriod", SCAN_KP_PERIOD},
    {"KPEnter", SCAN_KP_ENTER},
    {"RCtrl", SCAN_RCTRL},
    {"RAlt", SCAN_RALT},
    {"Home", SCAN_HOME},
    {"Up", SCAN_UP},
    {"PageUp", SCAN_PAGEUP},
    {"Left", SCAN_LEFT},
    {"Right", SCAN_RIGHT},
    {"End", SCAN_END},
    {"Down", SCAN_DOWN},
    {"PageDown", SCAN_PAGEDOWN},
    {"Insert", SCAN_INSERT},
    {"Delete", SCAN_DELETE},
};

// Letters by keyboard row: each row's scan codes run on from its first key.
struct LetterRow {
    // A letter's place in the string is added to first_code, so E, at index 2 of the first row, is
    // SCAN_Q + 2.
    const char* letters;
    int first_code;
};
constexpr LetterRow LETTER_ROWS[] = {
    {"QWERTYUIOP", SCAN_Q}, {"ASDFGHJKL", SCAN_A}, {"ZXCVBNM", SCAN_Z}};

// Stripping the carriage return as well lets a file with CRLF line ends read the same as one with
// plain newlines. Text of blanks alone becomes empty.
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An empty part before a separator is kept, so ",X" gives "" and "X" and the binding readers
// reject the empty word. A separator at the very end adds no part: "X," gives just "X".
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(trim(part));
    return parts;
}

// Takes plain digits alone, so "-5" and "+5" fail while "080" gives 80. The limit of six digits
// keeps std::stoi from overflowing and throwing. The out value is written only on success, which
// lets callers pass a preference directly and keep its old value after a bad line.
bool parse_digits(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(text);
    if (value < low || value > high) return false;
    out = value;
    return true;
}

// Leaves out alone when the word is not recognised, so a bad line keeps the earlier setting.
bool parse_flag(const std::string& text, bool& out) {
    const std::string word = lower(text);
    if (word == "yes" || word == "on" || word == "true" || word == "1") {
        out = true;
        return true;
    }
    if (word == "no" || word == "off" || word == "false" || word == "0") {
        out = false;
        return true;
    }
    return false;
}

// Compares exactly, which works for any case in the file because parse_settings lowers the name
// before it calls a reader.
int action_named(const std::string& name) {
    for (int a = 0; a < KIT_ACTION_COUNT; ++a)
        if (name == ACTION_NAMES[a]) return a;
    return -1;
}

// Lowers the word here because button names stand on the value side of the line, which
// parse_settings passes on in its original case.
int pad_button_named(const std::string& name) {
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
        if (lower(name) == PAD_NAMES[b]) return b;
    return -1;
}

// One section's "name = value" line; an empty string when it applied, else
// the reason it did not.
using LineReader = std::string (*)(const std::string& name, const std::string& value,
                                   KitPrefs& prefs);

std::string read_window_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    if (name == "scale") {
        if (!kit_scale_from_name(lower(value).c_str(), &prefs.scale))
            return "scale is sharp, integer or fit, not '" + value + "'";
    } else if (name == "fullscreen" || name == "vsync") {
        if (!parse_flag(value, name == "fullscreen" ? prefs.fullscreen : prefs.vsync))
            return name + " is yes or no, not '" + value + "'";
    } else if (name == "size") {
        if (lower(value) == "auto") {
            // Zero in window_w is the mark for auto: settings_text tests it to write the word
            // back.
            prefs.window_w = prefs.window_h = 0;
            return "";
        }
        // Lowering keeps the length, so the position found also holds in value, and "1280X960" is
        // accepted like "1280x960".
        const size_t x = lower(value).find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !parse_digits(trim(value.substr(0, x)), 640, 16384, w) ||
            !parse_digits(trim(value.substr(x + 1)), 480, 16384, h))
            return "size is WIDTHxHEIGHT of at least 640x480, or auto, not '" + value + "'";
        // Both numbers were parsed into locals first, so "1280x100", whose height is below 480,
        // changes neither field.
        prefs.window_w = w;
        prefs.window_h = h;
    } else {
        return "unknown setting '" + name + "' (scale, fullscreen, size, vsync)";
    }
    return "";
}

std::string read_sound_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    // Picks the field by name so that the three volumes share one range check; nullptr means the
    // name is not a volume and may still be mute.
    int* volume = name == "master"    ? &prefs.master_volume
                  : name == "music"   ? &prefs.music_volume
                  : name == "effects" ? &prefs.effect_volume
                                      : nullptr;
    if (volume) {
        if (!parse_digits(value, 0, 100, *volume))
            return name + " is a volume from 0 to 100, not '" + value + "'";
    } else if (name == "mute") {
        if (!parse_flag(value, prefs.mute)) return "mute is yes or no, not '" + value + "'";
    } else {
        return "unknown setting '" + name + "' (master, music, effects, mute)";
    }
    return "";
}

std::string read_practice_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    if (name != "ghost") return "unknown setting '" + name + "' (ghost)";
    if (!parse_flag(value, prefs.ghost)) return "ghost is on or off, not '" + value + "'";
    return "";
}

// Checks every word before touching prefs, so one bad key rejects the whole line and leaves all
// bindings as they were. An empty value is valid and leaves the action with no keys.
std::string read_key_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    const int action = action_named(name);
    if (action < 0) return "unknown action '" + name + "'";
    const std::vector<std::string> words =
        value.empty() ? std::vector<std::string>{} : split(value, ',');
    if (words.size() > KIT_BINDINGS) return "at most two keys for " + name;
    // Zero means no key, so a line with one key leaves the second place empty.
    uint8_t codes[KIT_BINDINGS] = {};
    for (size_t i = 0; i < words.size(); ++i) {
        const int code = settings_key_code(words[i]);
        if (code < 0) return "unknown key '" + words[i] + "'";
        if (kit_is_hotkey(code)) return words[i] + " is a hotkey and cannot be bound";
        if (code == KIT_OPTIONS_KEY) return words[i] + " opens the options and cannot be bound";
        // The cast loses nothing, since settings_key_code returns codes from 1 to 255 once -1 has
        // been ruled out.
        codes[i] = static_cast<uint8_t>(code);
    }
    // A key gives one action: binding it here takes it from any other, and
    // what another action keeps moves to its first places, as the file
    // written for it will read back.
    for (uint8_t code : codes)
        for (auto& keys : prefs.keys)
            for (uint8_t& key : keys)
                if (code && key == code) key = 0;
    // With up = Z, X, a later jump = Z turns up's pair into {0, X}, and this step makes it {X, 0}.
    // The partition has to be stable so that two remaining keys keep their order.
    for (auto& keys : prefs.keys)
        std::stable_partition(keys, keys + KIT_BINDINGS, [](uint8_t key) { return key != 0; });
    // This must follow the clearing loop, which would otherwise remove the keys just bound.
    std::copy(codes, codes + KIT_BINDINGS, prefs.keys[action]);
    return "";
}

// Unlike read_key_line, this does not take a button away from other actions, so one button may
// serve several. A bad word again leaves the action's old buttons in place.
std::string read_pad_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    const int action = action_named(name);
    if (action < 0) return "unknown action '" + name + "'";
    // Quit is a chord of its buttons; every other action takes either.
    const char separator = action == KIT_QUIT ? '+' : ',';
    // The separator decides what counts as a word: "a, b" for quit stays one word and is reported
    // as an unknown button, while "a + b" gives two.
    const std::vector<std::string> words =
        value.empty() ? std::vector<std::string>{} : split(value, separator);
    if (words.size() > KIT_BINDINGS) return "at most two buttons for " + name;
    KitPadButton buttons[KIT_BINDINGS] = {PAD_NONE, PAD_NONE};
    for (size_t i = 0; i < words.size(); ++i) {
        const int button = pad_button_named(words[i]);
        if (button < 0) return "unknown pad button '" + words[i] + "'";
        if (button == KIT_OPTIONS_PAD_BUTTON)
            return words[i] + " opens the options and cannot be bound";
        buttons[i] = static_cast<KitPadButton>(button);
    }
    std::copy(buttons, buttons + KIT_BINDINGS, prefs.pad[action]);
    return "";
}

std::string read_game_line(const std::string& name, const std::string& value, KitPrefs& prefs) {
    if (name != "language") return "unknown setting '" + name + "' (language)";
    if (!language_from_name(lower(value), prefs.language))
        return "language is ja or en, not '" + value + "'";
    return "";
}

// Ties a section header to the reader for its lines. A new section needs an entry in SECTIONS, its
// lines in settings_text and its name in the unknown-section message.
struct Section {
    const char* name;
    LineReader read;
};
constexpr Section SECTIONS[] = {{"window", read_window_line}, {"sound", read_sound_line},
                                {"keys", read_key_line},      {"pad", read_pad_line},
                                {"game", read_game_line},     {"practice", read_practice_line}};

// Both words must stay among those parse_flag accepts, or the written file would not read back.
const char* flag(bool on) {
    return on ? "yes" : "no";
}

} // namespace

// Letters, digits and function keys are worked out from their runs of scan codes, and the rest
// come from NAMED_KEYS. A code without a name gives an empty string, which settings_text uses to
// leave that key out.
std::string settings_key_name(int code) {
    for (const LetterRow& row : LETTER_ROWS)
        for (int i = 0; row.letters[i]; ++i)
            if (row.first_code + i == code) return std::string(1, row.letters[i]);
    // The digits run 1..9 then 0, F1..F10 and F11..F12 in two runs.
    if (code >= SCAN_1 && code <= SCAN_0) return std::to_string((code - SCAN_1 + 1) % 10);
    if (code >= SCAN_F1 && code <= SCAN_F10) return "F" + std::to_string(code - SCAN_F1 + 1);
    // The second run starts at 11, so SCAN_F11 + 1 gives "F12".
    if (code >= SCAN_F11 && code <= SCAN_F12) return "F" + std::to_string(code - SCAN_F11 + 11);
    for (const KeyName& key : NAMED_KEYS)
        if (key.code == code) return key.name;
    return "";
}

// Asks settings_key_name for each code and compares without regard to case, so the two directions
// cannot drift apart. Code 0 is skipped because a binding uses it for no key.
int settings_key_code(const std::string& name) {
    if (name.empty()) return -1;
    for (int code = 1; code < 256; ++code) {
        const std::string known = settings_key_name(code);
        if (!known.empty() && lower(known) == lower(name)) return code;
    }
    return -1;
}

// Lines apply in file order, so a repeated setting takes its last valid value, and a setting the
// text does not mention keeps what prefs held on entry.
void parse_settings(const std::string& text, KitPrefs& prefs, std::vector<std::string>& errors) {
    std::istringstream lines(text);
    std::string raw;
    int line_number = 0;
    const Section* section = nullptr;
    // Starts true although no section is open, so that a setting above the first header reaches
    // its own error further down instead of being skipped silently.
    bool section_known = true;
    while (std::getline(lines, raw)) {
        ++line_number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const auto report = [&](const std::string& reason) {
            errors.push_back("settings.ini:" + std::to_string(line_number) + ": " + reason);
        };
        if (line[0] == '[') {
            // The previous section is dropped before the lookup; otherwise settings under an
            // unknown header would go to the section above it.
            section = nullptr;
            section_known = false;
            // A header without its closing bracket gets an empty name, which matches no section.
            // Checking the bracket first also keeps size() - 2 from wrapping on a line that is
            // just "[".
            const std::string name =
                line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : "";
            for (const Section& s : SECTIONS)
                if (name == s.name) section = &s;
            section_known = section != nullptr;
            if (!section)
                report("unknown section '" + line + "' (window, sound, keys, pad, game, practice)");
            continue;
        }
        if (!section_known) continue; // its header was reported
        // The line splits at its first equals sign; any later one belongs to the value.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            report("expected 'name = value'");
            continue;
        }
        if (!section) {
            report("a setting before any [section]");
            continue;
        }
        const std::string name = lower(trim(line.substr(0, equals)));
        const std::string reason = section->read(name, trim(line.substr(equals + 1)), prefs);
        if (!reason.empty()) report(reason);
    }
}

// Writes every action even when it has no binding, since a line left out would keep whatever the
// reader's prefs already held.
std::string settings_text(const KitPrefs& p) {
    std::string out = "# nupurika settings, written by the game when you change one in play.\n"
                      "# Edit freely: a bad line is reported and skipped.\n\n";
    out += "[window]\n";
    out += std::string("# sharp, integer or fit\nscale = ") + kit_scale_name(p.scale) + "\n";
    out += std::string("fullscreen = ") + flag(p.fullscreen) + "\n";
    out += "# WIDTHxHEIGHT, or auto for the largest whole size that fits the desktop\nsize = " +
           (p.window_w ? std::to_string(p.window_w) + "x" + std::to_string(p.window_h)
                       : std::string("auto")) +
           "\n";
    out += std::string("vsync = ") + flag(p.vsync) + "\n\n";
    out += "[sound]\n# volumes 0..100\n";
    out += "master = " + std::to_string(p.master_volume) + "\n";
    out += "music = " + std::to_string(p.music_volume) + "\n";
    out += "effects = " + std::to_string(p.effect_volume) + "\n";
    out += std::string("mute = ") + flag(p.mute) + "\n\n";
    out += "[game]\n# the language of the texts: ja or en\n";
    out += std::string("language = ") + language_name(p.language) + "\n\n";
    out += "[keys]\n# up to two keys per action, separated by a comma\n";
    for (int a = 0; a < KIT_ACTION_COUNT; ++a) {
        std::string keys;
        for (uint8_t code : p.keys[a])
            if (code && !settings_key_name(code).empty())
                keys += (keys.empty() ? "" : ", ") + settings_key_name(code);
        // With no keys this gives "jump = ", which read_key_line takes as unbound.
        out += std::string(ACTION_NAMES[a]) + " = " + keys + "\n";
    }
    out += "\n[pad]\n# up to two buttons per action; give_up is held one second; quit "
           "needs both its buttons (a + b)\n";
    for (int a = 0; a < KIT_ACTION_COUNT; ++a) {
        std::string buttons;
        for (KitPadButton b : p.pad[a])
            if (b != PAD_NONE)
                buttons += (buttons.empty() ? ""
                            : a == KIT_QUIT ? " + "
                                            : ", ") +
                           std::string(PAD_NAMES[b]);
        out += std::string(ACTION_NAMES[a]) + " = " + buttons + "\n";
    }
    out +=
        "\n[practice]\n# the stage's best practice run drawn see-through beside yours: on or off\n";
    out += std::string("ghost = ") + (p.ghost ? "on" : "off") + "\n";
    return out;
}

// Bad lines are printed only after the whole text is parsed, and the good ones have been applied
// by then. A file that does not exist is normal and passes without a message.
void load_settings(const std::string& path, KitPrefs& prefs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (errno != ENOENT)
            std::fprintf(stderr, "nupurika: cannot read %s (%s); using the defaults\n",
                         path.c_str(), std::strerror(errno));
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> errors;
    parse_settings(text.str(), prefs, errors);
    for (const std::string& error : errors)
        std::fprintf(stderr, "%s\n", error.c_str());
}

bool save_settings(const std::string& path, const KitPrefs& prefs) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    // The temporary file sits in the same folder because rename can replace a file in one step
    // only within one file system.
    const std::string temporary = path + ".tmp";
    const std::string text = settings_text(prefs);
    bool ok = make_user_dir(folder);
    std::FILE* file = ok ? std::fopen(temporary.c_str(), "w") : nullptr;
    if (file) {
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // The call stands before "&& ok" here and in the next two steps so that it runs even after
        // an earlier failure; fclose in particular must always release the file.
        ok = std::fflush(file) == 0 && ok;
        ok = fsync(fileno(file)) == 0 && ok;
        ok = std::fclose(file) == 0 && ok;
        // Only a fully written, synced and closed file takes the real name, so a failed write
        // leaves the old settings untouched.
        ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
        if (!ok) std::remove(temporary.c_str());
    } else {
        ok = false;
    }
    if (!ok)
        std::fprintf(stderr, "nupurika: cannot write %s (%s)\n", path.c_str(),
                     std::strerror(errno));
    return ok;
}

// Moves the file aside before writing defaults, replacing any earlier .old copy. A missing file is
// no failure, as there is nothing to keep, but any other rename error stops here so that the
// player's settings are not overwritten.
bool reset_settings(const std::string& path) {
    if (std::rename(path.c_str(), (path + ".old").c_str()) != 0 && errno != ENOENT) {
        std::fprintf(stderr, "nupurika: cannot keep %s as %s.old (%s)\n", path.c_str(),
                     path.c_str(), std::strerror(errno));
        return false;
    }
    return save_settings(path, KitPrefs{});
}
