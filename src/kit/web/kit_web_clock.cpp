// The page's clock and its frame pacing. The clock starts with the page's
// navigation, as the window's starts with the program's launch. A pause first
// runs the loading that is queued (kit_web_background.cpp), then yields to
// the browser (ASYNCIFY unwinds the game's stack into a timer) until a little
// before its deadline and waits out the rest, so frames keep their 16 ms
// whatever the display's refresh.
//
// Browsers coarsen their clock (to 0.1 ms or 1 ms), so it is read in whole
// microseconds, rounded: deadlines made from its readings then fall on the
// readings themselves, where milliseconds in floating point would now and
// then pass one by and wait a tick more, a tenth of a millisecond a frame.
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "kit/sdl/kit_sdl_internal.h"
#include "kit/web/kit_web_background.h"

namespace {
// A browser timer fires late by a millisecond or two, and by several when the
// page or the machine is busy: a sleep yields until this long before its
// deadline. The margin follows the lateness seen lately, rising at once and
// falling slowly, so a quiet page spins little and a busy one stays on time.
constexpr double LEAST_SLACK_MS = 3, MOST_SLACK_MS = 12;
double slack_ms = 4;

int64_t clock_start_us = 0;

int64_t page_now_us() {
    return std::llround(emscripten_get_now() * 1000.0);
}

} // namespace

void reset_real_clock() {
    static bool first = true;
    // The page's first clock counts from its navigation, the time origin of
    // emscripten_get_now; a later start of the kit from its reset.
    clock_start_us = first ? 0 : page_now_us();
    first = false;
}

int64_t real_now_us() {
    return page_now_us() - clock_start_us;
}

void sleep_real_us(int64_t us) {
    const int64_t deadline = page_now_us() + us;
    const double deadline_ms = static_cast<double>(deadline) / 1000.0;
    background_run_until(deadline_ms - slack_ms);
    const double asked = std::floor(deadline_ms - emscripten_get_now() - slack_ms);
    if (asked >= 1) {
        const double slept_from = emscripten_get_now();
        emscripten_sleep(static_cast<unsigned>(asked));
        const double late = emscripten_get_now() - slept_from - asked;
        slack_ms = std::clamp(std::max(late + 1, slack_ms * 0.99), LEAST_SLACK_MS, MOST_SLACK_MS);
    }
    while (page_now_us() < deadline) {
    }
    // When the frame's work begins, for the page's measure of it.
    EM_ASM({ Module.frameWoke = performance.now(); });
}

void lend_pause_time(int64_t until_us) {
    background_run_until(static_cast<double>(until_us + clock_start_us) / 1000.0);
}

void clock_stand_still(int64_t us) {
    clock_start_us += us;
}
