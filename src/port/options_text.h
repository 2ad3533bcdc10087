// Every text of the options screen, each in Japanese and in English in one
// table; the language in force (port_language) picks the one shown.
#pragma once

#include <initializer_list>
#include <string>

#include "kit/kit_port.h"
#include "kit/kit_text_forms.h"

enum class OptionsText {
    TITLE,
    MASTER,
    MUSIC,
    EFFECTS,
    MUTE,
    SCALE,
    FULLSCREEN,
    VSYNC,
    LANGUAGE,
    GHOST,
    KEYS,
    PAD,
    RESET,
    BACK,
    ON,
    OFF,
    SHARP,
    INTEGER,
    FIT,
    JAPANESE,
    ENGLISH,
    ACTION_LEFT, // the actions, in KitAction's order
    ACTION_RIGHT,
    ACTION_UP,
    ACTION_DOWN,
    ACTION_JUMP,
    ACTION_ATTACK,
    ACTION_GIVE_UP,
    ACTION_START,
    ACTION_QUIT,
    KEYS_TITLE,
    PAD_TITLE,
    PRESS_KEY,
    PRESS_BUTTON,
    RESET_ASK,
    YES,
    NO,
    HINT_LIST,    // the arrows' names, then choose and back
    HINT_KEYS,    // under the key list
    HINT_BUTTONS, // under the button list
    HOTKEY_REFUSED,
    OPTIONS_KEY_REFUSED,
    PORT_BUTTON_REFUSED,
    SWAPPED,
    RESET_DONE,
    GREETING, // the first start's notice: the options key's name, then the pad button's
    COUNT
};

extern const KitTextForms OPTIONS_TEXTS[static_cast<int>(OptionsText::COUNT)];

// The text in the language given, each %s in it replaced by the next of args.
std::string options_text(OptionsText id, KitLanguage language,
                         std::initializer_list<std::string> args = {});

OptionsText action_text(int action);
