// The README's status-bar sheet: the whole bar twice (nine lives, 999999
// points, the clock at 000 and at 999) over the health-and-weapon panel of
// every weapon, all drawn by the game's own status bar with the generated
// pictures, so the sheet can be compared and retaken like any screenshot.
#pragma once

#include "rgb_png.h"

// Starts a headless game in the current folder, which must be a data folder
// (image/, sound/, map/), and lays the sheet out; false when the game cannot
// start or draws nothing.
bool draw_status_sheet(RgbImage& sheet);
