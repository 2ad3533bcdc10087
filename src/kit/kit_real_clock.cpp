// The window's clock and its frame pacing sleep, on the monotonic clock. The
// pacing sleeps to an absolute deadline instead of spinning: the thread wakes
// a little before it and spins only the last fraction of a millisecond, so
// frames keep their 16.0 ms average without keeping a core busy.
#include <sys/prctl.h>
#include <time.h>

#include "kit/kit_internal.h"

namespace {
// A timed sleep's wake-up comes this early; the spin after it makes the
// deadline exact.
constexpr int64_t SPIN_NS = 200000;

int64_t clock_start_ns = 0;

int64_t monotonic_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}
} // namespace

void reset_real_clock() {
    clock_start_ns = monotonic_ns();
    // The kernel would otherwise add up to 50 us of slack to every timed sleep.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

int64_t real_now_us() {
    return (monotonic_ns() - clock_start_ns) / 1000;
}

void sleep_real_us(int64_t us) {
    const int64_t deadline_ns = monotonic_ns() + us * 1000;
    const int64_t wake_ns = deadline_ns - SPIN_NS;
    if (wake_ns > monotonic_ns()) {
        const timespec wake = {static_cast<time_t>(wake_ns / 1000000000),
                               static_cast<long>(wake_ns % 1000000000)};
        // Cut short by a signal, it simply goes on to the spin.
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr);
    }
    while (monotonic_ns() < deadline_ns) {
    }
}

void clock_stand_still(int64_t us) {
    clock_start_ns += us * 1000;
}
