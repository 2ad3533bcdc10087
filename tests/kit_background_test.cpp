// The worker that loads beside the game: every job runs on it, one at a time
// (the decoders' libraries are not safe on two threads at once), a wait
// clears its ticket, and a job that needs one queued behind it still ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/core/kit_internal.h"

namespace {

// What the jobs saw: the threads they ran on, their order, and how many ran at once.
struct Record {
    std::mutex lock;
    std::vector<char> order;
    std::vector<std::thread::id> threads;
    std::atomic<int> running{0};
    int most_at_once = 0;

    void enter(char name) {
        const int now = ++running;
        std::lock_guard<std::mutex> held(lock);
        most_at_once = std::max(most_at_once, now);
        order.push_back(name);
        threads.push_back(std::this_thread::get_id());
    }
    void leave() { --running; }
};

TEST(KitBackground, JobsRunOnTheWorkerOneAtATimeAndAJobMovedAheadStillGetsWhatItNeeds) {
    Record record;
    std::atomic<bool> at_gate{false}, open_gate{false};
    // The gate holds the worker while the game's thread asks for the last job,
    // which then needs the one queued before it (as a sound needs the card).
    long gate = background_run([&] {
        record.enter('G');
        at_gate = true;
        while (!open_gate)
            std::this_thread::yield();
        record.leave();
    });
    long card = background_run([&] {
        record.enter('D');
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        record.leave();
    });
    long sound = background_run([&, card]() mutable {
        background_wait(card);
        record.enter('S');
        record.leave();
    });
    while (!at_gate)
        std::this_thread::yield();
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        open_gate = true;
    });
    background_wait(sound);
    EXPECT_EQ(sound, 0) << "a wait clears its ticket";
    opener.join();
    background_wait(gate);
    background_wait(card);
    background_stop();

    ASSERT_EQ(record.order.size(), 3u);
    EXPECT_EQ(record.order.front(), 'G');
    EXPECT_EQ(record.order.back(), 'S') << "the sound after the card it waited for";
    EXPECT_EQ(record.most_at_once, 1);
    for (std::thread::id id : record.threads) {
        EXPECT_NE(id, std::this_thread::get_id()) << "a job ran on the game's thread";
        EXPECT_EQ(id, record.threads.front()) << "jobs ran on two threads";
    }
}

TEST(KitBackground, AStoppedWorkerStartsAgainAndOldTicketsAreDone) {
    int runs = 0;
    long first = background_run([&] { ++runs; });
    background_stop(); // runs what is queued
    EXPECT_EQ(runs, 1);
    long stale = first;
    background_wait(stale); // its job has run: returns at once
    long second = background_run([&] { ++runs; });
    EXPECT_GT(second, first) << "tickets are never given twice";
    background_wait(second);
    EXPECT_EQ(runs, 2);
    long none = 0;
    background_wait(none);
    background_stop();
}

} // namespace
