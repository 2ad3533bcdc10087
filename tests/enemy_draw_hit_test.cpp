// Drawing enemies (walk cycle, blinks, mirroring) and what a hit does to them.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "play_support.h"
#include "player/player_state.h"

namespace {

// Exercises draw_enemy and hit_enemy on one enemy placed in slot 0. Drawing also moves state on:
// it advances the walk cycle, counts down the stun and dying timers and frees the slot when the
// dying blink ends, so the number of draws matters as much as their content. hit_enemy starts
// those timers, takes health and pays score. Tests use draw_once to draw and collect the sprites
// of both sheets, and hit_all_of to land a sure hit.
class EnemyDrawHit : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        load_play_assets();
    }
    // Draws the enemy once and returns its sprite draws.
    static std::vector<Draw> draw_once(Enemy& e) {
        draw_enemy(e);
        const KitCalls calls = take_calls();
        // Both sheets are searched because the kind decides which one is used; the size of the
        // result then tells shown from hidden.
        std::vector<Draw> draws = draws_from(calls, ENEMY01_FILE);
        for (const Draw& d : draws_from(calls, ENEMY02_FILE))
            draws.push_back(d);
        return draws;
    }
    // A kick-sized box over the whole enemy, as offsets from the player at (0, 0).
    static void hit_all_of(Enemy& e) {
        hit_enemy(e, 0, 0, e.x + e.box_left, e.y + e.box_top, e.x + e.box_right,
                  e.y + e.box_bottom);
    }
};

TEST_F(EnemyDrawHit, WalkCycleShowsFramesOneZeroOneTwoTenCountsEach) {
    const struct {
        int kind;
        const char* file;
        // Four tiles per kind, counted within its own sheet.
        int first_tile;
    } kinds[] = {{KIND_JUMP_WIRE, ENEMY01_FILE, 12}, {KIND_EUGLENA, ENEMY02_FILE, 8}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Enemy& e = place_enemy(0, k.kind, 4, 6);
        // 41 draws take the counter past its wrap: draw 40 brings it back to 0 and draw 41 to 1.
        for (int n = 1; n <= 41; ++n) {
            const std::vector<Draw> draws = draw_once(e);
            ASSERT_EQ(draws.size(), 1u) << n;
            const int counter = n % 40;
            // The counter moves before the frame is chosen, so draw 10 already shows frame 0, draw
            // 20 frame 1 and draw 30 frame 2.
            const int frame = counter < 10 ? 1 : counter < 20 ? 0 : counter < 30 ? 1 : 2;
            EXPECT_EQ(draws[0].tile, k.first_tile + frame) << n;
            EXPECT_EQ(e.anim_counter, counter);
        }
    }
}

TEST_F(EnemyDrawHit, SpriteSitsAtItsScreenPlaceAndIsMirroredWhenFacingRight) {
    player.pos_x = 1000;
    player.pos_y = 500;
    player.screen_x = 304;
    player.screen_y = 224;
    Enemy& e = place_enemy(0, KIND_FLOWER, 10, 30); // x 960, y 304
    std::vector<Draw> draws = draw_once(e);
    ASSERT_EQ(draws.size(), 1u);
    // World position minus the player's, plus the player's place on screen: 264 across and, below,
    // 28 down.
    EXPECT_EQ(draws[0].x, 960 - 1000 + 304);
    EXPECT_EQ(draws[0].y, 304 - 500 + 224);
    EXPECT_FALSE(draws[0].mirrored);
    e.facing_right = true;
    draws = draw_once(e);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].mirrored);
}

TEST_F(EnemyDrawHit, StunBlinksInFrameOneAndFreezesTheEnemy) {
    Enemy& e = place_enemy(0, KIND_FACE, 4, 6); // three hit points
    hit_all_of(e);
    EXPECT_EQ(e.hp, 2);
    EXPECT_EQ(e.stun_timer, 45);
    const int x = e.x;
    for (int left = 44; left >= 0; --left) {
        // Updating comes before drawing, as the draw does the counting. In the last round the
        // enemy is still frozen at 1 when updated, and the draw then brings the timer to 0.
        update_enemy(e);
        EXPECT_EQ(e.x, x);
        const std::vector<Draw> draws = draw_once(e);
        EXPECT_EQ(e.stun_timer, left);
        // Shown on 44, 41, 40, 37, 36, ..., 1, 0; hidden on 43, 42, 39, 38, ...
        EXPECT_EQ(draws.size(), left % 4 < 2 ? 1u : 0u) << left;
        if (!draws.empty()) {
            EXPECT_EQ(draws[0].tile, 4 * 2 + 1);
        }
        // The walk cycle stands still during the stun.
        EXPECT_EQ(e.anim_counter, 0);
    }
    update_enemy(e);
    EXPECT_NE(e.x, x); // moves again
}

TEST_F(EnemyDrawHit, DefeatBlinksInFrameThreeAndFreesTheSlotAfterTheLastShow) {
    Enemy& e = place_enemy(0, KIND_EUGLENA, 4, 6);
    // One point left makes the next hit fatal, whatever the kind's usual health.
    e.hp = 1;
    hit_all_of(e);
    EXPECT_TRUE(e.dying);
    for (int left = 44; left >= 0; --left) {
        // The slot must stay in use up to the last draw: that one counts to 0, still shows the
        // sprite, and only then gives the slot up.
        ASSERT_TRUE(e.active) << left;
        const std::vector<Draw> draws = draw_once(e);
        EXPECT_EQ(draws.size(), left % 4 < 2 ? 1u : 0u) << left;
        if (!draws.empty()) {
            EXPECT_EQ(draws[0].tile, 4 * 2 + 3);
        }
    }
    EXPECT_FALSE(e.active);
}

TEST_F(EnemyDrawHit, ImmuneKindsIgnoreEveryAttack) {
    for (int kind : {KIND_METAL_ALPACA, KIND_SPIKE}) {
        for (int weapon : {0, 1, 2}) {
            player.weapon = weapon;
            // Placed anew for each weapon, so no result carries over; score and sounds are checked
            // once for all the combinations together.
            Enemy& e = place_enemy(0, kind, 4, 6);
            hit_all_of(e);
            EXPECT_EQ(e.hp, 1) << kind << "/" << weapon;
            EXPECT_EQ(e.stun_timer, 0);
            EXPECT_FALSE(e.dying);
        }
    }
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(plays_named(take_calls(), "target"), 0);
}

TEST_F(EnemyDrawHit, AStunnedEnemyIgnoresFurtherHitsUntilItsBlinkEnds) {
    Enemy& e = place_enemy(0, KIND_FLOWER, 4, 6); // two hit points
    hit_all_of(e);
    // Lands during the stun from the first hit and must cost nothing.
    hit_all_of(e);
    EXPECT_EQ(e.hp, 1);
    // Drawing alone ends the stun: 45 draws for a timer of 45, with no update needed.
    for (int i = 0; i < 45; ++i)
        draw_enemy(e);
    hit_all_of(e);
    EXPECT_TRUE(e.dying);
    EXPECT_EQ(e.dying_timer, 45);
    // The total after all three hits, so the one that only stunned paid nothing.
    EXPECT_EQ(player.score, 100);
}

TEST_F(EnemyDrawHit, BoxesMustOverlapEdgesIncluded) {
    const struct {
        int left, top, right, bottom;
        bool hits;
    } cases[] = {
        {0, 0, 193, 200, true}, // right edge on the hitbox's left edge (x 193)
        {0, 0, 192, 200, false},   {218, 0, 400, 200, true}, // left edge on its right edge (x 218)
        {219, 0, 400, 200, false}, {0, 0, 400, 128, true},   // bottom edge on its top edge (y 128)
        {0, 0, 400, 127, false},   {0, 155, 400, 300, true}, // top edge on its bottom edge (y 155)
        {0, 156, 400, 300, false},
    };
    for (const auto& c : cases) {
        Enemy& e = place_enemy(0, KIND_FLOWER, 4, 6); // hitbox x 193..218, y 128..155
        // Offsets from an origin, as the kick and sword give them.
        hit_enemy(e, 100, 50, c.left - 100, c.top - 50, c.right - 100, c.bottom - 50);
        // This kind has two hit points, so a single hit shows as a full stun timer and not as a
        // defeat.
        EXPECT_EQ(e.stun_timer == 45, c.hits) << c.left << "," << c.top;
    }
}

TEST_F(EnemyDrawHit, GunDefeatPaysByHowHighTheShotLands) {
    // depth: the shot's top edge below the enemy's centre
    const struct {
        // The cases sit on both sides of each limit: up to 2 pays 1000, 3 to 9 pays 500, 10 to 14
        // pays 250, and 15 pays 100.
        int depth, score;
    } cases[] = {{-30, 1000}, {2, 1000}, {3, 500}, {9, 500}, {10, 250}, {14, 250}, {15, 100}};
    player.weapon = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        Enemy& e = place_enemy(0, KIND_TARGET, 4, 6); // hitbox y 128..181
        // Twice y plus both box edges is 128 + 181 = 309, halved to 154. Depth 3 then starts the
        // shot at 157.
        const int centre = (2 * e.y + e.box_top + e.box_bottom) / 2;
        const int top = centre + c.depth;
        player.score = 0;
        // With weapon 2 the box is already in world coordinates; adding the far-off origin would
        // make every shot miss. At depth -30 the box is 124..128 and only its bottom edge touches.
        hit_enemy(e, 5000, 5000, 0, top, 1000, top + 4); // world box; origin unused
        EXPECT_TRUE(e.dying);
        EXPECT_EQ(player.score, c.score);
        EXPECT_EQ(plays_named(take_calls(), "target"), 1);
    }
}

TEST_F(EnemyDrawHit, OtherWeaponsPayAHundredSilently) {
    for (int weapon : {0, 1}) {
        player.weapon = weapon;
        player.score = 0;
        Enemy& e = place_enemy(0, KIND_JUMP_WIRE, 4, 6);
        hit_all_of(e);
        EXPECT_TRUE(e.dying);
        EXPECT_EQ(player.score, 100);
        // Nothing is drawn in this test, so an empty record means that the defeat itself made no
        // sound.
        EXPECT_TRUE(take_calls().empty());
    }
}

} // namespace
