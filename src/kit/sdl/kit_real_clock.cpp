// The window's clock and its frame pacing sleep, on the monotonic clock. The
// pacing sleeps to an absolute deadline instead of spinning: the thread wakes
// a little before it and spins only the last fraction of a millisecond, so
// frames keep their 16.0 ms average without keeping a core busy.
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
// A timed sleep's wake-up comes this early; the spin after it makes the
// deadline exact.
constexpr int64_t SPIN_NS = 200000;

int64_t clock_start_ns = 0;

int64_t clock_ns(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

int64_t monotonic_ns() {
    return clock_ns(CLOCK_MONOTONIC);
}

// When the process was started, on the monotonic clock: the kernel keeps it
// in clock ticks since boot, the 22nd field of /proc/self/stat. 0 when it
// cannot be read.
int64_t launch_ns() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file) return 0;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The name in parentheses may hold spaces; the fields after it are plain.
    const char* after_name = read ? std::strrchr(line, ')') : nullptr;
    unsigned long long ticks = 0;
    if (!after_name || std::sscanf(after_name + 1,
                                   " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d "
                                   "%*d %*d %*d %*d %*d %llu",
                                   &ticks) != 1)
        return 0;
    const long per_second = sysconf(_SC_CLK_TCK);
    if (per_second <= 0) return 0;
    // Half a tick added: the kernel's count is truncated to whole ticks.
    const int64_t tick_ns = 1000000000 / per_second;
    const int64_t since_boot_ns = static_cast<int64_t>(ticks) * tick_ns + tick_ns / 2;
    return monotonic_ns() - (clock_ns(CLOCK_BOOTTIME) - since_boot_ns);
}
} // namespace

void reset_real_clock() {
    static bool first = true;
    clock_start_ns = monotonic_ns();
    // The program's first clock starts at its launch, so that the opening
    // pause, which runs on this clock, also covers the loading of the
    // libraries and the opening of the window. A kit started later (a test
    // binary's later tests) starts its clock when it is reset.
    const int64_t launched = first ? launch_ns() : 0;
    first = false;
    if (launched > 0 && clock_start_ns - launched < 1000000000) clock_start_ns = launched;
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

void lend_pause_time(int64_t) {}

void clock_stand_still(int64_t us) {
    clock_start_ns += us * 1000;
}
