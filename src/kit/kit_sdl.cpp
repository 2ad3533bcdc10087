// The window backend over SDL2: starting and stopping SDL, the performance
// counter as clock and the frame pacing. The window itself, its events and
// hotkeys, the pads and the overlay each have a file of their own.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "kit/kit_internal.h"

namespace {
Uint64 clock_start = 0;

bool start_window() {
    kit.init_error.clear();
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
    if (!open_mixer(true)) {
        std::fprintf(stderr, "nupurika: no sound device (%s); playing silent\n", SDL_GetError());
        open_mixer(false);
    }
    sound_apply_volumes();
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

void reset_real_clock() {
    clock_start = SDL_GetPerformanceCounter();
}

int64_t real_now_us() {
    const Uint64 ticks = SDL_GetPerformanceCounter() - clock_start;
    const Uint64 rate = SDL_GetPerformanceFrequency();
    return static_cast<int64_t>(ticks / rate * 1000000 + ticks % rate * 1000000 / rate);
}

// SDL_Delay oversleeps by up to a millisecond or two, so it covers the bulk
// and a short spin on the counter the rest; frames then average 16.0 ms.
void sleep_precisely(int64_t us) {
    const int64_t until = real_now_us() + us;
    const int64_t coarse_ms = (us - 2000) / 1000;
    if (coarse_ms > 0) SDL_Delay(static_cast<Uint32>(coarse_ms));
    while (real_now_us() < until) {
    }
}

void wait_with_events(int ms) {
    const int64_t until = real_now_us() + int64_t{ms} * 1000;
    for (;;) {
        if (!pump_window()) return;
        const int64_t left = until - real_now_us();
        if (left <= 0) return;
        SDL_Delay(static_cast<Uint32>(std::clamp<int64_t>(left / 1000, 1, 10)));
    }
}
} // namespace

void clock_stand_still(int64_t us) {
    clock_start += static_cast<Uint64>(us) * SDL_GetPerformanceFrequency() / 1000000;
}

const KitBackend kit_window_backend = {
    start_window, stop_window,     pump_window,      present_window,   reset_real_clock,
    real_now_us,  sleep_precisely, wait_with_events, read_window_keys,
};
