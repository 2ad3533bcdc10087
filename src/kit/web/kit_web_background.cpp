// The page runs on one thread: a job the window would hand to its worker runs
// at once, which suits the decoders too, since they must never run two at a
// time. The opening pause is then spent waiting rather than loading.
#include "kit/core/kit_internal.h"

namespace {
long given = 0;
} // namespace

long background_run(std::function<void()> job) {
    job();
    return ++given;
}

void background_wait(long& ticket) {
    ticket = 0;
}

void background_stop() {}
