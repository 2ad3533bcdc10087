// The fifteen kinds and the set-up of a fresh enemy.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "play_support.h"
#include "world/world.h"

namespace {

class EnemyKinds : public ::testing::Test {
  protected:
    void SetUp() override { start_play_test(); }
};

// The kinds' values themselves show in every replay's trace; here, what the
// set-up does with them: a slot reused for any kind keeps nothing of its last
// occupant, and the hitbox's top edge lies on the cell's top edge.
TEST_F(EnemyKinds, AReusedSlotStartsFreshWithItsHitboxTopOnTheCell) {
    for (int kind = 0; kind < ENEMY_KINDS; ++kind) {
        SCOPED_TRACE(kind);
        Enemy& e = enemies[7];
        e.stun_timer = e.dying_timer = e.action_timer = e.anim_counter = 9;
        e.dying = e.facing_right = true;
        e.hp = 0;
        e.immune = !enemy_kinds[kind].immune;
        init_enemy(3, e, static_cast<int8_t>(kind), 5);
        EXPECT_EQ(e.kind, kind);
        EXPECT_GT(e.hp_max, 0);
        EXPECT_EQ(e.hp, e.hp_max);
        EXPECT_EQ(e.immune, enemy_kinds[kind].immune);
        EXPECT_EQ(e.x, 5 * TILE_SIZE);
        EXPECT_EQ(e.y + e.box_top, 3 * TILE_SIZE);
        EXPECT_LT(e.box_left, e.box_right);
        EXPECT_LT(e.box_top, e.box_bottom);
        EXPECT_TRUE(e.active);
        EXPECT_FALSE(e.dying);
        EXPECT_FALSE(e.facing_right);
        EXPECT_EQ(e.anim_counter, 0);
        EXPECT_EQ(e.stun_timer, 0);
        EXPECT_EQ(e.dying_timer, 0);
        EXPECT_EQ(e.action_timer, 0);
    }
}

TEST_F(EnemyKinds, TargetSpeedIsDrawnUntilItIsNotZero) {
    bool seen[7] = {};
    for (int i = 0; i < 300; ++i) {
        Enemy& e = place_enemy(0, KIND_TARGET, 0, 5);
        ASSERT_NE(e.vy, 0.0);
        ASSERT_GE(e.vy, -3.0);
        ASSERT_LE(e.vy, 3.0);
        seen[static_cast<int>(e.vy) + 3] = true;
        EXPECT_EQ(e.y, -5);
    }
    for (int v : {-3, -2, -1, 1, 2, 3})
        EXPECT_TRUE(seen[v + 3]) << v;
}

TEST_F(EnemyKinds, TargetSpeedFollowsTheSeededDraws) {
    int expected = 0;
    reseed(5);
    while (expected == 0)
        expected = kit_random(6) - 3;
    reseed(5);
    EXPECT_EQ(place_enemy(0, KIND_TARGET, 2, 5).vy, expected);
}

TEST_F(EnemyKinds, KindsPastTheTableMakeNoEnemy) {
    for (int kind : {15, 22, 29, -1}) {
        enemies[4].kind = 3;
        enemies[4].x = 77;
        init_enemy(2, enemies[4], static_cast<int8_t>(kind), 3);
        EXPECT_FALSE(enemies[4].active) << kind;
        EXPECT_EQ(enemies[4].kind, 3) << kind;
        EXPECT_EQ(enemies[4].x, 77) << kind;
    }
}

TEST_F(EnemyKinds, MapCodesPastTheLastKindOnlyEmptyTheirCell) {
    set_tile(3, 4, 129 + 15); // kind 15
    set_tile(3, 6, 129 + 29); // kind 29
    set_tile(3, 8, 129 + 2);  // kind 2
    spawn_from_map();
    int live = 0;
    for (const Enemy& e : enemies)
        live += e.active;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(enemies[0].kind, 2);
    EXPECT_EQ(tile_at(3, 4), TILE_EMPTY);
    EXPECT_EQ(tile_at(3, 6), TILE_EMPTY);
}

} // namespace
