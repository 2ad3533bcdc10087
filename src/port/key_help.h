// The paragraphs of --help that name keys: the actions' default keys and pad
// buttons (KitPrefs) with what each does, and the window's hotkeys
// (KIT_HOTKEYS). The man page is made from them; tests hold README.md's
// tables and the web page's line to the same defaults.
#pragma once

#include <string>

#include "kit/kit_port.h"

// One line of the actions' keys: the actions it names, and what they do.
// The keys and buttons of both actions are named, or, for a chord, the first
// key and the first button of each, held together.
struct KeyHelpLine {
    KitAction actions[2]; // KIT_ACTION_COUNT: no second action
    bool chord;
    const char* help;
};

// Up has no line: the game never reads it, only the practice menu and the
// options screen move their cursor with it, and their own hints name it.
inline constexpr KeyHelpLine KEY_HELP_LINES[] = {
    {{KIT_LEFT, KIT_RIGHT}, false, "run (left wins when both are held)"},
    {{KIT_JUMP, KIT_ACTION_COUNT}, false, "jump (held up to nine frames: higher)"},
    {{KIT_ATTACK, KIT_ACTION_COUNT}, false, "attack; confirm on the game-over menu"},
    {{KIT_GIVE_UP, KIT_ACTION_COUNT}, false, "give up this life (on a pad: held one second)"},
    {{KIT_START, KIT_ACTION_COUNT}, false, "start on the title"},
    {{KIT_QUIT, KIT_ACTION_COUNT}, false, "quit (on a pad: both buttons at once)"},
    {{KIT_ATTACK, KIT_JUMP}, true, "held about 3 s on the title: EXPERT mode (harder maps)"},
    {{KIT_DOWN, KIT_ATTACK}, true, "held on the title: back to the normal mode"},
};

// The "Keys" and "Hotkeys" paragraphs, each with its heading.
std::string key_help_text();
