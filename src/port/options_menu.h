// What the options screen does with the player's presses, apart from its
// picture: the rows of its three pages, the values they change, the waits
// for a new key or button and the question before a reset. It works on a
// copy of the settings; the screen applies and saves them after each step.
#pragma once

#include <string>

#include "kit/kit_port.h"
#include "port/options_text.h"

enum class OptionsPage { MAIN, KEYS, PAD };
enum class OptionsWait { NONE, KEY, BUTTON, RESET };

// The rows of the main page, top to bottom; each row's label is the text of
// its name (OptionsText). GHOST turns practice's ghost on or off.
// clang-format off
#define OPTIONS_MAIN_ROW_LIST(X) \
    X(MASTER) \
    X(MUSIC) \
    X(EFFECTS) \
    X(MUTE) \
    X(SCALE) \
    X(FULLSCREEN) \
    X(VSYNC) \
    X(LANGUAGE) \
    X(GHOST) \
    X(KEYS) \
    X(PAD) \
    X(RESET) \
    X(BACK)
// clang-format on
#define OPTIONS_ROW_NAME(name) name,
enum class OptionsRow { OPTIONS_MAIN_ROW_LIST(OPTIONS_ROW_NAME) COUNT };
#undef OPTIONS_ROW_NAME
constexpr int OPTIONS_MAIN_ROWS = static_cast<int>(OptionsRow::COUNT);
constexpr int OPTIONS_VOLUME_STEP = 10;
// The pad's page leaves out quit, a chord of the give-up and start buttons.
constexpr int OPTIONS_PAD_ACTIONS = KIT_QUIT;

struct OptionsMenu {
    OptionsPage page = OptionsPage::MAIN;
    int row = 0;
    OptionsWait wait = OptionsWait::NONE;
    bool reset_yes = false; // the answer chosen in the reset's question
    std::string note;       // a line over the hints: why a key was refused, what was swapped
    bool closed = false;
};

// What a step did, for the screen to apply and make heard.
struct OptionsStep {
    bool changed = false; // the settings changed: apply and save them
    bool moved = false;   // the cursor or a page moved
    bool volume = false;  // a volume, mute or nothing else changed: heard at once
};

// The rows of the page shown now.
int options_rows(const OptionsMenu& menu);

// One press, with the settings as they are and are changed. defaults is what
// a reset gives.
OptionsStep options_press(OptionsMenu& menu, const KitPress& press, KitPrefs& prefs,
                          const KitPrefs& defaults);

// The names shown for a key and a pad button ("X", "↑", "B", "L3").
std::string options_key_name(int code);
std::string options_button_name(int button);
