// The window backend over SDL2: starting and stopping SDL and waiting with
// the window answering. The clock and the frame pacing, the window itself,
// its events and hotkeys, the pads and the overlay each have a file of their own.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
// SDL, its window and what presents into it; false (the reason in
// kit.init_error) when any of them fails, with SDL stopped again.
bool start_video() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        kit.init_error = SDL_GetError();
        return false;
    }
    if (window_open()) return true;
    window_close();
    SDL_Quit();
    return false;
}

bool start_x11_video() {
    // The game reads keys, never text, so the input method SDL opens under X
    // need not parse the locale's thousands of compose sequences: that took
    // about 15 of the 40-60 ms SDL_Init spends before the window can open.
    // (Wayland's keyboard reads the same variable and would report the
    // empty file as an error.)
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    return start_video();
}

// On a Wayland desktop an X11 window goes through XWayland, which blurs it
// under the desktop's scaling; SDL itself still picks X11 first there.
bool wayland_wanted() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (!asked || !*asked) && wayland && *wayland;
}

// A native Wayland window where the desktop has one; X11 when that fails,
// with a line saying why.
bool start_native_video() {
    if (!wayland_wanted()) return start_x11_video();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    const bool native = start_video();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (native) return true;
    std::fprintf(stderr, "nupurika: no Wayland window (%s), opening an X11 one\n",
                 kit.init_error.c_str());
    kit.init_error.clear();
    return start_x11_video();
}

bool start_window() {
    kit.init_error.clear();
    if (!start_native_video()) return false;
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
        lend_pause_time(until);
        const int64_t left = until - real_now_us();
        if (left <= 0) return;
        sleep_real_us(std::min<int64_t>(left, 10000));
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
