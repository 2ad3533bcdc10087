// The fifteen kinds and the set-up of a fresh enemy.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "play_support.h"
#include "world/world.h"

namespace {

struct KindCase {
    const char* name;
    int left, top, right, bottom;
    double vx, vy;
    int hp;
    bool immune;
};

const KindCase EXPECTED[ENEMY_KINDS] = {
    {"カピ花", 1, 16, 26, 43, 2, 0, 2, false},
    {"無人島", 1, 16, 26, 43, 2, 0, 2, false},
    {"顔面", 3, 23, 28, 43, 2, 0, 3, false},
    {"ジャンプワイヤー", 4, 18, 28, 43, 3, 0, 1, false},
    {"コンデンサー", 10, 14, 20, 40, 4, 0, 1, false},
    {"ガンモナイト", 4, 11, 26, 42, 2, 0, 2, false},
    {"メタリックアルパカ", 3, 16, 26, 43, 4, 0, 1, true},
    {"首恐竜", 4, 18, 25, 43, 4, 0, 2, false},
    {"ニセししゃも", 3, 26, 28, 47, 0, 0, 1, false},
    {"トゲ", 0, 23, 31, 46, 0, 0, 1, true},
    {"布", 17, 13, 54, 50, 1, 1, 3, false},
    {"炊飯器", 12, 20, 51, 60, 0, 0, 5, false},
    {"ミドリムシ", 4, 16, 55, 41, 1, 1, 2, false},
    {"一つ目爆弾", 15, 23, 46, 58, 3, 3, 3, false},
    {"", 19, 5, 45, 58, 0, 0, 1, false},
};

class EnemyKinds : public ::testing::Test {
  protected:
    void SetUp() override { start_play_test(); }
};

TEST_F(EnemyKinds, InitGivesEachKindItsValuesAndPlacesItsHitboxTopOnTheCell) {
    for (int kind = 0; kind < ENEMY_KINDS; ++kind) {
        SCOPED_TRACE(kind);
        const KindCase& want = EXPECTED[kind];
        EXPECT_STREQ(enemy_kinds[kind].name, want.name);
        Enemy& e = enemies[7];
        // A used slot: every field the set-up writes must be overwritten.
        e.stun_timer = e.dying_timer = e.action_timer = e.anim_counter = 9;
        e.dying = e.facing_right = true;
        e.immune = !want.immune;
        init_enemy(3, e, static_cast<int8_t>(kind), 5);
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.box_left, want.left);
        EXPECT_EQ(e.box_top, want.top);
        EXPECT_EQ(e.box_right, want.right);
        EXPECT_EQ(e.box_bottom, want.bottom);
        EXPECT_EQ(e.vx, want.vx);
        if (kind != TARGET_KIND) {
            EXPECT_EQ(e.vy, want.vy);
        }
        EXPECT_EQ(e.hp_max, want.hp);
        EXPECT_EQ(e.hp, want.hp);
        EXPECT_EQ(e.immune, want.immune);
        EXPECT_EQ(e.x, 160);
        EXPECT_EQ(e.y, 96 - want.top);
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
        Enemy& e = place_enemy(0, TARGET_KIND, 0, 5);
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
    EXPECT_EQ(place_enemy(0, TARGET_KIND, 2, 5).vy, expected);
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
