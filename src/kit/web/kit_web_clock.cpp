// The page's clock and its frame pacing. The clock starts with the page's
// navigation, as the window's starts with the program's launch. A pause
// yields to the browser (ASYNCIFY unwinds the game's stack into a timer) until
// about a millisecond before its deadline, then waits out the rest, so frames
// keep their 16 ms whatever the display's refresh.
#include <emscripten.h>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
// A browser timer often fires a few milliseconds late.
constexpr double TIMER_SLACK_MS = 4;

double clock_start_ms = 0;

} // namespace

void reset_real_clock() {
    static bool first = true;
    // The page's first clock counts from its navigation, the time origin of
    // emscripten_get_now; a later start of the kit from its reset.
    clock_start_ms = first ? 0 : emscripten_get_now();
    first = false;
}

int64_t real_now_us() {
    return static_cast<int64_t>((emscripten_get_now() - clock_start_ms) * 1000.0);
}

void sleep_real_us(int64_t us) {
    const double deadline = emscripten_get_now() + static_cast<double>(us) / 1000.0;
    const double yield_ms = deadline - emscripten_get_now() - TIMER_SLACK_MS;
    if (yield_ms >= 1) emscripten_sleep(static_cast<unsigned>(yield_ms));
    while (emscripten_get_now() < deadline) {
    }
    // When the frame's work begins, for the page's measure of it.
    EM_ASM({ Module.frameWoke = performance.now(); });
}

void clock_stand_still(int64_t us) {
    clock_start_ms += static_cast<double>(us) / 1000.0;
}
