// The window backend over SDL2: a resizable window that shows the software
// back buffer scaled with its 4:3 shape kept, the sound card, the keyboard
// and the performance counter as clock.
#include <SDL_mixer.h>

#include <algorithm>

#include "kit/kit_internal.h"

namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* screen_texture = nullptr;
Uint64 clock_start = 0;
bool quit_seen = false;

void close_window() {
    if (screen_texture) SDL_DestroyTexture(screen_texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    screen_texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

bool open_window() {
    window =
        SDL_CreateWindow(kit.window_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         KIT_SCREEN_W, KIT_SCREEN_H, SDL_WINDOW_RESIZABLE);
    if (!window) return false;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    // Whole pixels, scaled without smoothing, letterboxed to keep 4:3.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_RenderSetLogicalSize(renderer, KIT_SCREEN_W, KIT_SCREEN_H);
    screen_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, KIT_SCREEN_W, KIT_SCREEN_H);
    return screen_texture != nullptr;
}

bool start_window() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
    if (!open_window()) {
        close_window();
        SDL_Quit();
        return false;
    }
    // Without a sound card the game runs silent on the dummy driver.
    if (!open_mixer(true)) open_mixer(false);
    quit_seen = false;
    return true;
}

void stop_window() {
    close_window();
    SDL_Quit();
}

bool pump_window() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) quit_seen = true;
    return !quit_seen;
}

void present_window() {
    if (!renderer || !kit.back_buffer) return;
    SDL_UpdateTexture(screen_texture, nullptr, settled_pixels(), kit.back_buffer->pitch);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, screen_texture, nullptr, nullptr);
    draw_notice(renderer);
    SDL_RenderPresent(renderer);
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
        if (window && !pump_window()) return;
        const int64_t left = until - real_now_us();
        if (left <= 0) return;
        SDL_Delay(static_cast<Uint32>(std::clamp<int64_t>(left / 1000, 1, 10)));
    }
}

void read_keyboard(uint8_t* keys) {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        if (!state[scancode]) continue;
        const int code = direct_input_code(scancode);
        if (code > 0) keys[code] = 1;
    }
}
} // namespace

const KitBackend kit_window_backend = {
    start_window, stop_window,     pump_window,      present_window, reset_real_clock,
    real_now_us,  sleep_precisely, wait_with_events, read_keyboard,
};
