#include "port/key_help.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "port/options_menu.h"
#include "port/settings.h"

namespace {

// The names in the column of the options, then what they do.
std::string help_line(std::string names, const char* help) {
    constexpr size_t NAMES_WIDTH = 22;
    names.resize(std::max(names.size() + 2, NAMES_WIDTH), ' ');
    return "  " + names + help + "\n";
}

// The options screen's names, but a terminal and the man page take ASCII
// only, so its arrows are the d-pad there.
std::string button_name(KitPadButton button) {
    return button >= PAD_DPAD_UP && button <= PAD_DPAD_RIGHT ? "D-pad"
                                                             : options_button_name(button);
}

// The names joined, each once (both d-pad buttons of running are one "D-pad").
std::string joined(const std::vector<std::string>& names, const char* separator) {
    std::vector<std::string> once;
    for (const std::string& name : names)
        if (std::find(once.begin(), once.end(), name) == once.end()) once.push_back(name);
    std::string text;
    for (const std::string& name : once)
        text += (text.empty() ? "" : separator) + name;
    return text;
}

std::string action_names(const KeyHelpLine& line, const KitPrefs& defaults) {
    std::vector<std::string> keys, buttons;
    for (KitAction action : line.actions) {
        if (action == KIT_ACTION_COUNT) continue;
        for (int slot = 0; slot < (line.chord ? 1 : KIT_BINDINGS); ++slot) {
            if (defaults.keys[action][slot])
                keys.push_back(settings_key_name(defaults.keys[action][slot]));
            if (defaults.pad[action][slot] != PAD_NONE)
                buttons.push_back(button_name(defaults.pad[action][slot]));
        }
    }
    // A pad quits only with both its buttons held at once.
    const bool together = line.chord || line.actions[0] == KIT_QUIT;
    return joined(keys, line.chord ? "+" : ", ") + " / " + joined(buttons, together ? "+" : ", ");
}

// Keys side by side that do the same share their line.
std::string hotkey_lines() {
    std::string text;
    for (size_t i = 0; i < std::size(KIT_HOTKEYS);) {
        std::string keys = KIT_HOTKEYS[i].name;
        size_t next = i + 1;
        while (next < std::size(KIT_HOTKEYS) &&
               std::strcmp(KIT_HOTKEYS[next].help, KIT_HOTKEYS[i].help) == 0)
            keys += std::string(", ") + KIT_HOTKEYS[next++].name;
        text += help_line(keys, KIT_HOTKEYS[i].help);
        i = next;
    }
    return text;
}

} // namespace

std::string key_help_text() {
    const KitPrefs defaults;
    std::string text = "Keys / pad buttons (the defaults; the options screen changes them):\n";
    for (const KeyHelpLine& line : KEY_HELP_LINES)
        text += help_line(action_names(line, defaults), line.help);
    text += help_line(std::string(KIT_OPTIONS_KEY_NAME) + " / " + KIT_OPTIONS_PAD_NAME,
                      "the options screen, on the title and in a pause");
    return text + "\nHotkeys (they never reach the game):\n" + hotkey_lines();
}
