// Frames outside the game (the options screen): real time goes by while the
// game's clock stands still, so the game goes on from where it was as from a
// pause.
#include "kit/sdl/kit_sdl_internal.h"

namespace {

bool held = false;
int64_t held_since_us = 0;
int64_t last_frame_us = 0;

bool in_window() {
    return kit.running && !kit.options.headless;
}
} // namespace

void kit_hold_clock(bool hold) {
    if (hold == held) return;
    held = hold;
    if (!in_window()) return;
    // A pause while held moves the clock's start on, and so this reading:
    // the pause is skipped once, not twice.
    if (hold) {
        held_since_us = last_frame_us = real_now_us();
    } else {
        clock_stand_still(real_now_us() - held_since_us);
    }
}

bool kit_pace_held_frame() {
    if (!in_window()) return !kit.ended;
    // After a pause the reading may stand before the last frame's.
    const int64_t since_us = real_now_us() - last_frame_us;
    if (since_us >= 0 && since_us < KIT_FRAME_US) sleep_real_us(KIT_FRAME_US - since_us);
    last_frame_us = real_now_us();
    return pump_window();
}
