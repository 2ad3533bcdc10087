// The page runs on one thread, so the work the window hands to its worker
// (decoding pictures and sounds, finding the face) waits in a queue and runs
// in the time the page would otherwise sleep: the opening pause, and what a
// frame leaves of its 16 ms. A job the game needs now runs at once, with the
// jobs it needs in turn. Jobs never run two at a time, as the decoders ask.
#include <emscripten.h>

#include <deque>

#include "kit/core/kit_internal.h"
#include "kit/web/kit_web_background.h"

namespace {
struct Job {
    long ticket;
    std::function<void()> work;
};

std::deque<Job> queue;
long given = 0; // never reset, so a ticket from an earlier start is simply done
// The longest job so far, in milliseconds: a job starts in a frame's spare
// time only when one as long would still end before the frame is due.
double longest_ms = 0;

void run(Job job) {
    const double started = emscripten_get_now();
    job.work();
    longest_ms = std::max(longest_ms, emscripten_get_now() - started);
}

} // namespace

long background_run(std::function<void()> job) {
    queue.push_back({++given, std::move(job)});
    return given;
}

void background_wait(long& ticket) {
    const long wanted = ticket;
    ticket = 0;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->ticket != wanted) continue;
        Job job = std::move(*it);
        queue.erase(it);
        run(std::move(job));
        return;
    }
}

// The jobs not yet run are dropped: each would only fill a picture, a sound,
// the face or the sound card, which the kit's end lets go of next.
void background_stop() {
    queue.clear();
}

void background_run_until(double deadline_ms) {
    while (!queue.empty() && emscripten_get_now() + longest_ms < deadline_ms) {
        Job job = std::move(queue.front());
        queue.pop_front();
        run(std::move(job));
    }
}
