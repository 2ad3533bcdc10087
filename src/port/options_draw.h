// The options screen's picture, drawn into the back buffer over whatever the
// game showed last, in the game's fonts and colours.
#pragma once

#include "kit/kit_port.h"
#include "port/options_menu.h"

// pad_hints: the hints name the pad's buttons, else the keys.
void draw_options(const OptionsMenu& menu, const KitPrefs& prefs, bool pad_hints);
