// Where the 640 x 480 picture goes in a window of any size, and how big the
// window opens. Plain arithmetic with no SDL, so tests can run every case.
#pragma once

enum class KitScale {
    sharp,   // the largest whole factor that fits, then smoothly to the final size
    integer, // whole factors only, black around
    fit,     // nearest at any size
};

struct KitViewport {
    int x, y, w, h; // the picture's rectangle in window pixels, centred, 4:3
    int factor;     // the whole factor the picture is first enlarged by (at least 1)
};

// The picture's place in an output of out_w x out_h pixels.
KitViewport kit_letterbox(int out_w, int out_h, KitScale mode);

// The largest whole multiple of 640 x 480 within 90% of the usable desktop
// area, at least 640 x 480.
void kit_initial_window_size(int usable_w, int usable_h, int* w, int* h);

// Whether a display refreshing refresh_hz times a second may pace the game,
// one frame per refresh: at 59 to 61 Hz only, where that runs the game at most
// about 4% slower than its 16 ms frames. 0 (unknown) does not.
bool kit_vsync_suits(int refresh_hz);

// The scale mode named "sharp", "integer" or "fit"; false for anything else.
bool kit_scale_from_name(const char* name, KitScale* mode);
const char* kit_scale_name(KitScale mode);
