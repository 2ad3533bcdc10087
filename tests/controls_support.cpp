/*
 * Builds the default controls from a default-constructed KitPrefs, turning key codes and button
 * numbers into names, and tells whether a word is such a name. default_controls and is_button_name
 * both go through written_button, so a name listed by one is accepted by the other.
 */
#include "controls_support.h"

#include "kit/kit_port.h"
#include "port/options_menu.h"
#include "port/settings.h"

namespace {

std::string written_button(int button) {
    return button >= PAD_DPAD_UP && button <= PAD_DPAD_RIGHT ? "D-pad"
                                                             : options_button_name(button);
}

} // namespace

std::vector<Control> default_controls() {
    const KitPrefs defaults;
    std::vector<Control> controls(KIT_ACTION_COUNT);
    for (int action = 0; action < KIT_ACTION_COUNT; ++action)
        for (int slot = 0; slot < KIT_BINDINGS; ++slot) {
            if (defaults.keys[action][slot])
                controls[action].keys.insert(settings_key_name(defaults.keys[action][slot]));
            if (defaults.pad[action][slot] != PAD_NONE)
                controls[action].buttons.insert(written_button(defaults.pad[action][slot]));
        }
    controls.push_back({{KIT_OPTIONS_KEY_NAME}, {KIT_OPTIONS_PAD_NAME}});
    return controls;
}

bool is_key_name(const std::string& name) {
    // The name must survive the trip to a key code and back unchanged, so another spelling that
    // led to the same code would be turned down.
    return !name.empty() && settings_key_name(settings_key_code(name)) == name;
}

bool is_button_name(const std::string& name) {
    for (int button = 0; button < PAD_BUTTON_COUNT; ++button)
        if (written_button(button) == name) return true;
    return false;
}

std::string names_text(const Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}
