// The mini game's target spawner and the rice cooker's offspring.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "play_support.h"
#include "player/player_state.h"
#include "shell/game_state.h"

namespace {

// Dying enemies count too: an enemy leaves this count only once its active flag is cleared, not
// when its dying flag is set.
int live_enemies() {
    int live = 0;
    for (const Enemy& e : enemies)
        live += e.active;
    return live;
}

class TargetSpawner : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(20, 15);
        mini_game = true;
        player.weapon = 2;
    }
    // mini_game is a global that outlives the fixture, so leaving it on would carry the mini
    // game's rules into later tests.
    void TearDown() override { mini_game = false; }
};

// The five targets stand in slots 0, 2, 4, 6 and 8, so slot 1 is the lowest hole and must receive
// the sixth. The second call finds six and adds none.
TEST_F(TargetSpawner, FiveLiveTargetsGetASixthSixGetNone) {
    for (int slot = 0; slot < 5; ++slot)
        place_enemy(slot * 2, KIND_TARGET, 3, 6);
    spawn_targets();
    EXPECT_EQ(live_enemies(), 6);
    EXPECT_TRUE(enemies[1].active); // the lowest free slot
    spawn_targets();
    EXPECT_EQ(live_enemies(), 6);
}

// The first call counts six, the dying one included, and makes nothing even though slot 2 comes
// free during that same call. Only the second call sees five and fills slot 2 again.
TEST_F(TargetSpawner, DyingTargetsAndOnesFreedThisFrameStillCount) {
    for (int slot = 0; slot < 6; ++slot)
        place_enemy(slot, KIND_TARGET, 3, 6);
    enemies[2].dying = true;
    enemies[2].dying_timer = 1; // its blink ends in this frame's draw
    spawn_targets();
    EXPECT_FALSE(enemies[2].active);
    EXPECT_EQ(live_enemies(), 5);
    spawn_targets();
    EXPECT_TRUE(enemies[2].active);
    EXPECT_EQ(enemies[2].kind, KIND_TARGET);
}

// The expected values come from making the same draws in the same order after the same seed, then
// reseeding for the real call. The bounds include both ends of the ranges: rows 0 to 11 give y
// from -5 to 347, columns 5 to 12 give x from 160 to 384.
TEST_F(TargetSpawner, NewTargetsTakeRowThenColumnThenSpeedFromTheDraws) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        for (Enemy& e : enemies)
            e.active = false;
        reseed(seed);
        const int row = kit_random(11);
        const int column = kit_random(7) + 5;
        int vy = 0;
        // A speed of 0 is thrown away and drawn again, so one target can use more than three
        // draws.
        while (vy == 0)
            vy = kit_random(6) - 3;
        reseed(seed);
        spawn_targets();
        const Enemy& e = enemies[0];
        ASSERT_TRUE(e.active);
        EXPECT_EQ(e.x, column * 32);
        EXPECT_EQ(e.y, row * 32 - 5);
        EXPECT_EQ(e.vy, vy);
        EXPECT_GE(e.x, 160);
        EXPECT_LE(e.x, 384);
        EXPECT_GE(e.y, -5);
        EXPECT_LE(e.y, 347);
        EXPECT_EQ(e.hp, 1);
    }
}

class Offspring : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        fill_cells(10, 10, 0, 39, 1);
        player.pos_x = 400;
        player.pos_y = 200;
    }
    // A parent whose next update brings its cycle to 1.
    static Enemy& parent_about_to_spawn(int slot) {
        Enemy& parent = place_enemy(slot, KIND_RICE_COOKER, 9, 3);
        parent.x = 100;
        parent.y = 70;
        parent.action_timer = 2;
        return parent;
    }
    // Spawning needs both a true return from update_enemy and a timer at 1. A frozen parent keeps
    // its timer at 1, so the timer alone would give a child on each frozen frame.
    static void play_frame_for(Enemy& e) {
        const bool moved = update_enemy(e);
        if (moved && e.kind == KIND_RICE_COOKER && e.action_timer == 1) spawn_offspring(e);
    }
};

TEST_F(Offspring, KindFollowsTheStage) {
    const struct {
        int stage;
        int kind; // -1: none
    } cases[] = {{0, -1}, {1, -1}, {2, -1}, {3, KIND_EUGLENA}, {4, KIND_CAPACITOR}, {5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Freeing the whole pool between stages leaves the parent in slot 0 and slot 1 as the
        // first free one, where the child is looked for.
        for (Enemy& e : enemies)
            e.active = false;
        stage = c.stage;
        Enemy& parent = parent_about_to_spawn(0);
        play_frame_for(parent);
        if (c.kind < 0) {
            EXPECT_EQ(live_enemies(), 1);
            continue;
        }
        ASSERT_TRUE(enemies[1].active);
        const Enemy& child = enemies[1];
        EXPECT_EQ(child.kind, c.kind);
        // The cell holding the parent's corner (100, 70): column 3, row 2.
        EXPECT_EQ(child.x, 96);
        // Subtracting box_top puts the upper edge of the child's box, rather than its y, on the
        // cell's top at 64.
        EXPECT_EQ(child.y, 64 - child.box_top);
        EXPECT_EQ(child.hp, child.hp_max);
        EXPECT_EQ(child.action_timer, 0);
    }
    stage = 1;
}

TEST_F(Offspring, AFrozenParentMakesOnlyOneOffspringPerCycle) {
    stage = 3;
    Enemy& parent = parent_about_to_spawn(0);
    play_frame_for(parent);
    EXPECT_EQ(live_enemies(), 2);
    parent.stun_timer = 10; // hit: frozen with its timer at 1
    for (int i = 0; i < 5; ++i)
        play_frame_for(parent);
    EXPECT_EQ(live_enemies(), 2);
    parent.stun_timer = 0;
    player.pos_x = parent.x + 700; // beyond the gate: frozen again
    for (int i = 0; i < 5; ++i)
        play_frame_for(parent);
    EXPECT_EQ(live_enemies(), 2);
    EXPECT_EQ(parent.action_timer, 1);
    stage = 1;
}

// A timer that is loaded with N on the first update and then loses one per update stands at 1 on
// update N, so the birth is expected on update `first`. The five updates after it are far fewer
// than the shortest reload of 100, so a second birth there would be a repeat within one cycle.
TEST_F(Offspring, CycleRestartsFromTheReloadAndSpawnsOncePerCycle) {
    stage = 4;
    reseed(6);
    const int first = kit_random(100) + 100;
    reseed(6);
    Enemy& parent = place_enemy(0, KIND_RICE_COOKER, 9, 12);
    parent.y = 320 - 61; // on the floor
    int births = 0, first_birth = 0;
    for (int update = 1; update <= first + 5; ++update) {
        const int before = live_enemies();
        play_frame_for(parent);
        if (live_enemies() > before && births++ == 0) first_birth = update;
        // Children are removed after the comparison, so the next update starts from the parent
        // alone and the pool cannot fill up.
        for (int slot = 1; slot < ENEMY_SLOTS; ++slot)
            enemies[slot].active = false;
    }
    EXPECT_EQ(births, 1);
    EXPECT_EQ(first_birth, first);
    stage = 1;
}

TEST_F(Offspring, AFullPoolTakesNoOffspring) {
    stage = 3;
    // With the parent in slot 0 these spikes take the rest of the pool. Slot 1 still holding a
    // spike afterwards shows that no enemy was overwritten to make room.
    for (int slot = 1; slot < ENEMY_SLOTS; ++slot)
        place_enemy(slot, KIND_SPIKE, 9, 30);
    Enemy& parent = parent_about_to_spawn(0);
    play_frame_for(parent);
    EXPECT_EQ(live_enemies(), ENEMY_SLOTS);
    EXPECT_EQ(enemies[1].kind, KIND_SPIKE);
    stage = 1;
}

} // namespace
