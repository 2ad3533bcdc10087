// Music after watch seeks and steps back: the frames a seek plays to reach
// its target are quiet and start or stop no sound, so the kit follows the
// music the game's calls want beside each kept state, and a seek that lands
// plays that music in place of the one left playing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/kit_port.h"
#include "port/watch_player.h"
#include "test_support.h"

namespace {

const std::string WHOLE_GAME = std::string(NUPURIKA_SOURCE_DIR) + "/tests/replays/whole_game.txt";

} // namespace

TEST(WatchMusic, ASeekPlaysTheMusicTheGameWantsWhereItLands) {
    InDataDir data;
    std::string error;
    WatchPlayer straight;
    ASSERT_TRUE(open_watch(straight, WHOLE_GAME, SessionOptions{}, error)) << error;
    std::vector<int> wanted = {kit_music().wanted};
    while (watch_step(straight)) {
        wanted.push_back(kit_music().wanted);
        ASSERT_EQ(kit_music().playing, kit_music().wanted) << "frame " << straight.frame;
    }
    ASSERT_EQ(straight.frame, straight.run.last_frame);
    EXPECT_GE(std::set<int>(wanted.begin(), wanted.end()).size(), 6u)
        << "the title's, four stages' and none";

    WatchPlayer watch;
    ASSERT_TRUE(open_watch(watch, WHOLE_GAME, SessionOptions{}, error)) << error;
    for (long frame = 1; frame <= 300; ++frame)
        watch_step(watch);
    // Each stage's play and the title, in an order that goes back and forth.
    const std::vector<long>& starts = straight.stage_starts;
    ASSERT_GE(starts.size(), 5u);
    int left_playing = 0; // seeks after which the card still played the old track
    for (const long frame : {starts[3] + 200, starts[1] + 50, 5L, starts[4] + 900, starts[2] + 10,
                             starts[1] - 20, 11000L, starts[3] + 200}) {
        watch_seek(watch, frame);
        ASSERT_EQ(kit_music().wanted, wanted[static_cast<size_t>(frame)]) << "seek to " << frame;
        left_playing += kit_music().playing != kit_music().wanted;
        watch_show(watch, frame);
        EXPECT_EQ(kit_music().wanted, wanted[static_cast<size_t>(frame)]) << "frame " << frame;
        EXPECT_EQ(kit_music().playing, kit_music().wanted) << "frame " << frame;
    }
    EXPECT_GE(left_playing, 5) << "quiet frames started and stopped no music";

    // Back from stage 2's play through its card into stage 1's clear.
    watch_show(watch, starts[2] + 5);
    for (int step = 0; step < 400; ++step) {
        ASSERT_TRUE(watch_step_back(watch));
        ASSERT_EQ(kit_music().wanted, wanted[static_cast<size_t>(watch.frame)])
            << "frame " << watch.frame;
    }
    EXPECT_NE(wanted[static_cast<size_t>(watch.frame)], wanted[static_cast<size_t>(starts[2])]);
    kit_sync_music();
    EXPECT_EQ(kit_music().playing, wanted[static_cast<size_t>(watch.frame)]);
}
