// The options screen as the program runs it: opened from the title by the
// options key or pad button (kit_port.h), or from a pause by the same, it
// runs frames of its own between the game's. While it is open the game's
// clock stands still and no frame of the game is played, traced or recorded,
// so the game goes on exactly where it was. Every change is applied at once
// and written to settings.ini.
#pragma once

#include "kit/kit_port.h"
#include "port/options_menu.h"

struct OptionsScreen {
    bool open = false;
    OptionsMenu menu;
    int brightness[3] = {};  // the game's, given back on closing
    bool tracing = false;    // the game's frame trace, off while open
    bool over_pause = false; // opened from a pause, which closing gives back
};

void open_options(OptionsScreen& screen, bool over_pause = false);

// One frame of the screen with these presses: the settings changed, the
// sounds, the picture presented and the pacing. pad_hints: the hints name the
// pad's buttons. False once the window was closed.
bool run_options_frame(OptionsScreen& screen, const KitPress* presses, int count, bool pad_hints);

// The same with the window's presses since the last frame; its hints name
// the pad's buttons when a pad was pressed last, or when asked (--prompts pad).
bool run_window_options_frame(OptionsScreen& screen, bool pad_hints_asked = false);
