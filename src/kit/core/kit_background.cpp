// One worker thread beside the game's, so the window can open its sound card,
// decode pictures and sounds and find its fonts while the game waits out its
// opening pause. Jobs run in the order given, all of them on the worker: the
// decoders' libraries set themselves up lazily without a lock, so two decodes
// must never run at once. The game's thread waits for a job only when it needs
// the result, and moves it to the front when the worker has not come to it
// yet, so what the first frame needs never queues behind the rest.
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "kit/core/kit_internal.h"

namespace {
struct Job {
    long ticket;
    std::function<void()> work;
};

std::mutex lock;
std::condition_variable changed;
std::deque<Job> queue;
std::set<long> unfinished; // queued or running
std::thread worker;
long given = 0; // never reset, so a ticket from an earlier start is simply done
bool stopping = false;
thread_local bool on_worker = false;

// Runs a job taken off the queue, with the lock held on entry and on return.
void run(Job job, std::unique_lock<std::mutex>& held) {
    held.unlock();
    job.work();
    held.lock();
    unfinished.erase(job.ticket);
    changed.notify_all();
}

void work() {
    on_worker = true;
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
        changed.wait(held, [] { return stopping || !queue.empty(); });
        if (queue.empty()) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        run(std::move(job), held);
    }
}
} // namespace

long background_run(std::function<void()> job) {
    std::lock_guard<std::mutex> held(lock);
    if (!worker.joinable()) {
        // A thread still running when the program's statics go would end it
        // with std::terminate: the kit may never have been ended.
        static const bool stop_at_exit = std::atexit(background_stop) == 0;
        (void)stop_at_exit;
        stopping = false;
        worker = std::thread(work);
    }
    queue.push_back({++given, std::move(job)});
    unfinished.insert(given);
    changed.notify_all();
    return given;
}

void background_wait(long& ticket) {
    const long wanted = ticket;
    ticket = 0;
    if (!wanted) return;
    std::unique_lock<std::mutex> held(lock);
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->ticket != wanted) continue;
        Job job = std::move(*it);
        queue.erase(it);
        // A job that needs an earlier one (a sound needs the sound card) runs
        // it on the spot; the worker could never come to it while it waits.
        if (on_worker) {
            run(std::move(job), held);
            return;
        }
        queue.push_front(std::move(job));
        break;
    }
    changed.wait(held, [wanted] { return unfinished.count(wanted) == 0; });
}

void background_stop() {
    {
        std::lock_guard<std::mutex> held(lock);
        if (!worker.joinable()) return;
        stopping = true;
        changed.notify_all();
    }
    worker.join(); // after the jobs still queued
}
