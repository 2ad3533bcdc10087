#include "port/wording_choice.h"

#include <cstdio>

#include "kit/kit_port.h"
#include "port/language.h"
#include "port/options_menu.h"
#include "shell/wording.h"

namespace {

// The action behind each key the game's texts name.
constexpr KitAction NAMED_ACTIONS[NAMED_KEYS] = {KIT_LEFT, KIT_RIGHT, KIT_DOWN, KIT_ATTACK,
                                                 KIT_JUMP};

// Each named key as the player's first binding of its action calls it; an
// action bound to nothing keeps the name it had.
void follow_bindings(const KitPrefs& prefs) {
    for (int k = 0; k < NAMED_KEYS; ++k) {
        const KitAction action = NAMED_ACTIONS[k];
        if (prefs.keys[action][0])
            std::snprintf(wording.key_names[k], sizeof wording.key_names[k], "%s",
                          options_key_name(prefs.keys[action][0]).c_str());
        if (prefs.pad[action][0] != PAD_NONE)
            std::snprintf(wording.pad_names[k], sizeof wording.pad_names[k], "%s",
                          options_button_name(prefs.pad[action][0]).c_str());
    }
}

} // namespace

void follow_player_wording(bool pad_prompts_asked) {
    const KitPrefs& prefs = kit_prefs();
    wording.language = port_language() == KitLanguage::en ? LANGUAGE_EN : LANGUAGE_JA;
    wording.pad_prompts = pad_prompts_asked || kit_last_input_from_pad();
    follow_bindings(prefs);
}
