// The window backend over SDL2: starting and stopping SDL and waiting with
// the window answering. The clock and the frame pacing, the window itself,
// its events and hotkeys, the pads and the overlay each have a file of their own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
bool start_window() {
    kit.init_error.clear();
    // The game reads keys, never text, so the input method SDL opens under X
    // need not parse the locale's thousands of compose sequences: that took
    // about 15 of the 40-60 ms SDL_Init spends before the window can open.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        kit.init_error = SDL_GetError();
        return false;
    }
    if (!window_open()) {
        window_close();
        SDL_Quit();
        return false;
    }
    events_reset();
    pads_start();
    sound_open_device();
    return true;
}

void stop_window() {
    pads_stop();
    window_close();
    SDL_Quit();
}

void present_window() {
    window_upload();
    window_show(false);
}

void wait_with_events(int ms) {
    // Until the first picture a pause ends where the game's clock will stand
    // after it, on a clock that started at launch: the window's opening and
    // the loading then happen within the opening pause instead of before it.
    const int64_t from = kit.shown_a_frame ? real_now_us() : kit_clock_state();
    const int64_t until = from + int64_t{ms} * 1000;
    for (;;) {
        if (!pump_window()) return;
        const int64_t left = until - real_now_us();
        if (left <= 0) return;
        SDL_Delay(static_cast<Uint32>(std::clamp<int64_t>(left / 1000, 1, 10)));
    }
}
} // namespace

const KitBackend kit_window_backend = {
    start_window, stop_window,   pump_window,      present_window,   reset_real_clock,
    real_now_us,  sleep_real_us, wait_with_events, read_window_keys,
};

// Beside the backend rather than in the clock's file, which another platform
// replaces with its own clock.
void window_set_clock(int64_t us) {
    clock_stand_still(real_now_us() - us);
}
