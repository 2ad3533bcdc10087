/* The control for the window's frame intervals: a bare loop that sleeps to
 * 16 ms deadlines the way the game paces its frames (an absolute timed sleep
 * that wakes 0.2 ms early, then a spin) and draws nothing. Late intervals
 * here are the machine's (timer wake-ups, a virtual CPU held by its host),
 * not the game's.
 *   timer_control FRAMES   prints mean, p50, p99, max and the late counts */
#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <time.h>

static int64_t now_ns(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? atoi(argv[1]) : 1875;
    if (frames < 1) return 2;
    double* ms = malloc(sizeof *ms * (size_t)frames);
    if (!ms) return 1;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    int64_t last = now_ns();
    double sum = 0;
    int over17 = 0, over18 = 0;
    for (int i = 0; i < frames; ++i) {
        const int64_t deadline = last + 16000000, wake = deadline - 200000;
        const struct timespec at = {wake / 1000000000, wake % 1000000000};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL);
        while (now_ns() < deadline) {
        }
        const int64_t now = now_ns();
        ms[i] = (now - last) / 1e6;
        last = now;
        sum += ms[i];
        over17 += ms[i] > 17.0;
        over18 += ms[i] > 18.0;
    }
    qsort(ms, (size_t)frames, sizeof *ms, by_value);
    printf("mean %.3f  p50 %.3f  p99 %.3f  max %.3f ms  (%d frames, %d over 17 ms, %d over 18 ms)\n",
           sum / frames, ms[frames / 2], ms[(int)(0.99 * frames)], ms[frames - 1], frames, over17,
           over18);
    free(ms);
    return 0;
}
