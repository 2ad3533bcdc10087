// What touching an enemy does to the player, and when it does nothing.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "play_support.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// Stands the player inside a motionless spike, runs update_enemy on it and reads the outcome from
// the global player and the recorded sounds. touching_spike builds the overlap, and the tests then
// shift the player or set a flag before updating. A hit sets hurt_timer to 60, which both marks
// the hit and blocks the next one, so tests that want several hits clear it in between.
constexpr const char* HURT_SOUND = "zugyan";

// A still spike (hitbox 0..31 x 23..46) on a floor, the player
// standing in it.
class EnemyContact : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(40, 15);
        load_play_assets();
        // Row 10 covers y 320..351, so whatever stands on it has its lowest pixel at 319.
        fill_cells(10, 10, 0, 39, 1);
        spike = &touching_spike(0);
    }
    static Enemy& touching_spike(int slot) {
        Enemy& e = place_enemy(slot, KIND_SPIKE, 9, 10);
        // The hitbox covers rows 23..46 of the sprite, so y 273 puts it at 296..319. Column 10
        // puts it at x 320..351.
        e.y = 320 - 47;     // resting on the floor: hitbox y 296..319
        // The player's hitbox runs from 6 to 25 across and 6 to 43 down from its position, so the
        // two share x 320..335 and y 296..319.
        player.pos_x = 310; // hitbox x 316..335
        player.pos_y = 276; // hitbox y 282..319
        return e;
    }
    Enemy* spike = nullptr;
};

TEST_F(EnemyContact, TouchCostsOneHealthAndKnocksThePlayerBack) {
    // Set beforehand so that the hit can be seen to break off an attack.
    player.attacking = true;
    update_enemy(*spike);
    EXPECT_EQ(player.hp, 2);
    EXPECT_EQ(player.vel_y, -13.0);
    EXPECT_EQ(player.vel_x, -5.0); // player centre 325 is left of the spike's 335
    EXPECT_EQ(player.hurt_timer, 60);
    EXPECT_FALSE(player.attacking);
    EXPECT_TRUE(player.airborne);
    EXPECT_EQ(plays_named(take_calls(), HURT_SOUND), 1);
}

TEST_F(EnemyContact, KnockBackSideFollowsTheCentresAndATiePushesLeft) {
    const struct {
        int pos_x;
        double vel_x;
    } cases[] = {{319, -5.0}, {320, -5.0}, {321, 5.0}, {340, 5.0}};
    // The player's centre is pos_x + 15.5 and the spike's 335.5, so 320 is the exact tie and 321
    // the first position that pushes right. Health is gone after the third hit, yet the fourth
    // still knocks back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos_x);
        player.hurt_timer = 0;
        player.pos_x = c.pos_x;
        update_enemy(*spike);
        EXPECT_EQ(player.hurt_timer, 60);
        EXPECT_EQ(player.vel_x, c.vel_x);
    }
}

TEST_F(EnemyContact, HitboxEdgesCountAsTouching) {
    // Sharing a single pixel column or row is enough: at 295 the player's right edge is 295 + 25 =
    // 320, the spike's first column, and at 294 it is 319 and misses.
    const struct {
        int pos_x, pos_y;
        bool hurts;
    } cases[] = {
        {320 - 25, 276, true}, // player's right edge on the spike's left edge
        {320 - 26, 276, false},
        {351 - 6, 276, true}, // player's left edge on the spike's right edge
        {352 - 6, 276, false},
        {320, 296 - 43, true}, // feet on the spike's top edge
        {320, 295 - 43, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos_x << "," << c.pos_y);
        player.hurt_timer = 0;
        player.pos_x = c.pos_x;
        player.pos_y = c.pos_y;
        update_enemy(*spike);
        EXPECT_EQ(player.hurt_timer == 60, c.hurts);
    }
}

TEST_F(EnemyContact, NoHarmWhileThePlayerOrTheEnemyIsProtected) {
    const struct {
        const char* why;
        void (*set)(Enemy&);
    } cases[] = {
        {"hurt", [](Enemy&) { player.hurt_timer = 1; }},
        {"star", [](Enemy&) { player.star_timer = 5; }},
        {"cleared", [](Enemy&) { player.stage_clear = true; }},
        {"giving up", [](Enemy&) { player.give_up = true; }},
        {"stunned", [](Enemy& e) { e.stun_timer = 3; }},
        {"dying", [](Enemy& e) { e.dying = true; }},
        {"mini game", [](Enemy&) { mini_game = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh start per case drops the previous case's protection, which would otherwise hide
        // whether this one works.
        start_play_test(40, 15);
        fill_cells(10, 10, 0, 39, 1);
        Enemy& e = touching_spike(0);
        // Must follow the placing of the spike, because setting up an enemy clears its stun and
        // dying state.
        c.set(e);
        update_enemy(e);
        // Put back by hand so that the mode does not leak into later tests.
        mini_game = false;
        EXPECT_EQ(player.hp, 3);
        // Unmoved speed shows there was no knock-back either. hurt_timer cannot serve as the sign
        // here, since the first case sets it.
        EXPECT_EQ(player.vel_y, 0.0);
    }
}

TEST_F(EnemyContact, TwoEnemiesTouchingInOneFrameCostOnePoint) {
    // Both spikes lie on the same spot, so only the hurt_timer started by the first can keep the
    // second from hurting.
    Enemy& second = touching_spike(1);
    update_enemy(*spike);
    update_enemy(second);
    EXPECT_EQ(player.hp, 2);
    EXPECT_EQ(plays_named(take_calls(), HURT_SOUND), 1);
}

TEST_F(EnemyContact, EmptyHealthStaysEmptyButTheKnockBackStillComes) {
    player.hp = 0;
    update_enemy(*spike);
    EXPECT_EQ(player.hp, 0);
    EXPECT_EQ(player.hurt_timer, 60);
    EXPECT_EQ(player.vel_y, -13.0);
    EXPECT_EQ(plays_named(take_calls(), HURT_SOUND), 1);
}

TEST_F(EnemyContact, AnEnemyBeyondTheGateCannotHurt) {
    // This puts the player at x 961, one pixel past the 640 at which enemies still take part. The
    // widened hitbox reaches 1020 and covers the player's 967..986, so distance alone prevents the
    // hit.
    player.pos_x = spike->x + 641;
    spike->box_right = 700; // even with a hitbox reaching the player
    update_enemy(*spike);
    EXPECT_EQ(player.hp, 3);
}

} // namespace
