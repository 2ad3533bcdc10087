// The headless backend: no window, no audio device, no keyboard. Its clock is
// virtual and moves only when the game sleeps or waits, so two runs of the
// same input are identical to the bit.
#include "kit/core/kit_internal.h"

namespace {
int64_t virtual_us = 0;

bool start_headless() {
    return true;
}
void stop_headless() {}
bool pump_headless() {
    return true;
}
void present_headless() {}
void reset_virtual_clock() {
    virtual_us = 0;
}
int64_t virtual_now_us() {
    return virtual_us;
}
void advance_by_sleep(int64_t us) {
    virtual_us += us;
}
void advance_by_wait(int ms) {
    virtual_us += int64_t{ms} * 1000;
}
void no_keys(uint8_t*) {}
} // namespace

void set_virtual_clock(int64_t us) {
    virtual_us = us;
}

const KitBackend kit_headless_backend = {
    start_headless, stop_headless,    pump_headless,   present_headless, reset_virtual_clock,
    virtual_now_us, advance_by_sleep, advance_by_wait, no_keys,
};
