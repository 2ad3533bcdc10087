// How each kind moves: walkers on floors and against walls, jumpers, the
// hovering dasher, fliers and homers, the distance gate and the mini game.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "play_support.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

constexpr uint8_t SOLID = 1;
constexpr int FLOOR_ROW = 10; // enemies placed on row 9 stand on it

class EnemyMotion : public ::testing::Test {
  protected:
    void SetUp() override {
        start_play_test(60, 15);
        // The player waits far above, out of reach of every enemy.
        player.pos_x = 640;
        player.pos_y = 0;
    }
    static void floor_under(int first_col, int last_col) {
        fill_cells(FLOOR_ROW, FLOOR_ROW, first_col, last_col, SOLID);
    }
    // Puts a freshly placed enemy's feet on the floor row, at rest.
    static Enemy& stand(Enemy& e) {
        e.y = FLOOR_ROW * 32 - e.box_bottom - 1;
        e.airborne = false;
        return e;
    }
    static void run(Enemy& e, int frames) {
        for (int i = 0; i < frames; ++i)
            update_enemy(e);
    }
};

TEST_F(EnemyMotion, WalkerOnFlatGroundWalksLeftTwoPixelsAFrame) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_FLOWER, 9, 20));
    const int y = e.y;
    for (int i = 1; i <= 5; ++i) {
        update_enemy(e);
        EXPECT_EQ(e.x, 640 - 2 * i);
        EXPECT_EQ(e.y, y);
        EXPECT_FALSE(e.airborne);
    }
}

TEST_F(EnemyMotion, WalkerTurnsAtBothLedgesOfItsPlatform) {
    floor_under(8, 12); // x 256..415
    Enemy& e = place_enemy(0, KIND_FLOWER, 9, 9);
    int lowest = e.x, highest = e.x, turns = 0;
    bool facing = e.facing_right;
    for (int i = 0; i < 300; ++i) {
        update_enemy(e);
        lowest = std::min(lowest, e.x);
        highest = std::max(highest, e.x);
        turns += e.facing_right != facing;
        facing = e.facing_right;
    }
    // It turns once the cell just outside its hitbox has no floor.
    EXPECT_EQ(lowest, 254);
    EXPECT_EQ(highest, 390);
    EXPECT_GE(turns, 4);
    EXPECT_TRUE(e.active);
    EXPECT_FALSE(e.airborne);
}

TEST_F(EnemyMotion, WithNoFloorOnEitherSideTheWalkerTurnsRight) {
    floor_under(10, 10);
    Enemy& e = stand(place_enemy(0, KIND_SPIKE, 9, 10)); // hitbox 320..351: the one floor cell
    update_enemy(e);
    EXPECT_TRUE(e.facing_right);
    EXPECT_FALSE(e.airborne);
}

TEST_F(EnemyMotion, FacesAndAmmonitesWalkOffLedges) {
    for (int kind : {KIND_FACE, KIND_AMMONITE}) {
        SCOPED_TRACE(kind);
        start_play_test(60, 15);
        player.pos_x = 0; // the ammonite heads for the player, to the left
        floor_under(8, 12);
        Enemy& e = place_enemy(0, kind, 9, 9);
        int frames = 0;
        while (e.active && frames < 200) {
            update_enemy(e);
            ++frames;
        }
        EXPECT_FALSE(e.active); // it fell out of the map
        EXPECT_LT(e.x + e.box_right, 256);
    }
}

TEST_F(EnemyMotion, WalkerStopsAgainstAWallAndTurns) {
    floor_under(0, 59);
    set_tile(9, 5, SOLID); // a wall cell covering x 160..191
    Enemy& e = stand(place_enemy(0, KIND_FLOWER, 9, 8));
    int lowest = e.x;
    bool turned = false;
    for (int i = 0; i < 40; ++i) {
        update_enemy(e);
        lowest = std::min(lowest, e.x);
        if (e.x == 191 && e.facing_right) turned = true;
    }
    EXPECT_EQ(lowest, 191); // hitbox left edge 192, the wall's right neighbour
    EXPECT_TRUE(turned);
}

TEST_F(EnemyMotion, MapSidesTurnWalkers) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_FLOWER, 9, 0));
    update_enemy(e);
    EXPECT_EQ(e.x, -1); // hitbox left edge on the map's left edge
    EXPECT_TRUE(e.facing_right);
}

TEST_F(EnemyMotion, RandomTurnersFlipOnTheirFirstUpdate) {
    for (int kind : {KIND_ISLAND, KIND_ONE_EYED_BOMB}) {
        SCOPED_TRACE(kind);
        start_play_test(60, 15, 3);
        player.pos_x = 640;
        Enemy& e = place_enemy(0, kind, 5, 20); // in the air: no wall or ledge turns
        reseed(3);
        const int timer = kit_random(200) + 50;
        reseed(3);
        update_enemy(e);
        EXPECT_TRUE(e.facing_right);
        EXPECT_EQ(e.action_timer, timer);
    }
}

TEST_F(EnemyMotion, JumperTakesOffFromRestAndAgainWhenItsTimerRunsOut) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_JUMP_WIRE, 9, 20));
    const int ground_y = e.y;
    reseed(9);
    const int first_wait = kit_random(50) + 50;
    reseed(9);
    update_enemy(e);
    EXPECT_EQ(e.y, ground_y - 20); // lifted 5 px, then the first -15 step
    EXPECT_EQ(e.vy, -14.0);        // gravity already applies
    EXPECT_TRUE(e.airborne);
    EXPECT_EQ(e.action_timer, first_wait);
    int frames = 1;
    while (e.airborne && frames < 100) {
        update_enemy(e);
        ++frames;
    }
    EXPECT_EQ(e.y, ground_y);
    EXPECT_EQ(e.vy, 0.0);
    // The next jump comes when the timer, counted from the take-off, reaches 0.
    while (e.y == ground_y && frames < 300) {
        update_enemy(e);
        ++frames;
    }
    EXPECT_EQ(frames, first_wait + 1);
}

TEST_F(EnemyMotion, HopperMovesSidewaysOnlyInTheAirAndTakesOffTowardsThePlayer) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_CAPACITOR, 9, 20));
    e.action_timer = 5; // standing: waits without moving sideways
    for (int i = 0; i < 4; ++i)
        update_enemy(e);
    EXPECT_EQ(e.x, 640);
    EXPECT_FALSE(e.airborne);
    player.pos_x = 1000; // to its right
    update_enemy(e);     // timer reaches 0: take-off
    update_enemy(e);
    EXPECT_TRUE(e.airborne);
    EXPECT_TRUE(e.facing_right);
    EXPECT_EQ(e.x, 640 + 2 * 4);
}

TEST_F(EnemyMotion, LongNeckJumpsWhenThePlayerJumps) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_LONG_NECK, 9, 20));
    const int ground_y = e.y;
    update_enemy(e);
    EXPECT_EQ(e.y, ground_y);
    player.jumping = true;
    update_enemy(e);
    EXPECT_EQ(e.y, ground_y - 20);
    EXPECT_TRUE(e.airborne);
    EXPECT_EQ(e.vy, -15.0); // gravity starts with its next update
}

TEST_F(EnemyMotion, AmmoniteFacesThePlayerEveryFrame) {
    floor_under(0, 59);
    Enemy& e = stand(place_enemy(0, KIND_AMMONITE, 9, 20));
    player.pos_x = 640; // at its x counts as to the right
    update_enemy(e);
    EXPECT_TRUE(e.facing_right);
    EXPECT_EQ(e.x, 642);
    player.pos_x = 600;
    update_enemy(e);
    EXPECT_FALSE(e.facing_right);
    EXPECT_EQ(e.x, 640);
}

TEST_F(EnemyMotion, FakeFishHoversUntilThePlayerIsCloseThenDashesForGood) {
    set_tile(5, 25, SOLID);
    fill_cells(0, 14, 25, 25, SOLID); // a wall at x 800..831
    Enemy& e = place_enemy(0, KIND_FAKE_FISH, 6, 20);
    const int y = e.y;
    player.pos_y = y;
    player.pos_x = 640 + 48; // one pixel too far
    run(e, 3);
    EXPECT_EQ(e.x, 640);
    EXPECT_EQ(e.y, y); // no gravity
    EXPECT_EQ(e.action_timer, 0);
    player.pos_x = 640 + 47;
    player.pos_y = y + 31;
    update_enemy(e);
    EXPECT_EQ(e.vx, -10.0);
    EXPECT_EQ(e.x, 650);
    player.pos_x = 400; // out of reach again: the dash goes on
    player.pos_y = y;
    run(e, 30);
    EXPECT_EQ(e.x, 800 - 29); // hitbox right edge against the wall
    EXPECT_EQ(e.vx, -10.0);
    EXPECT_FALSE(e.facing_right);
    EXPECT_EQ(e.y, y);
}

TEST_F(EnemyMotion, FakeFishDashesLeftAtAPlayerOnItsLeft) {
    Enemy& e = place_enemy(0, KIND_FAKE_FISH, 6, 20);
    player.pos_y = e.y - 31;
    player.pos_x = 640 - 47;
    update_enemy(e);
    EXPECT_EQ(e.vx, 10.0);
    EXPECT_EQ(e.x, 630);
    EXPECT_FALSE(e.facing_right);
}

TEST_F(EnemyMotion, FlierDrawsItsSpeedsAndTimerInOrderAndPassesThroughWalls) {
    fill_cells(0, 14, 0, 59, SOLID);
    Enemy& e = place_enemy(0, KIND_CLOTH, 6, 20);
    const int x = e.x, y = e.y;
    reseed(4);
    const int vy = kit_random(4) - 2;
    const int vx = kit_random(4) - 2;
    const int timer = kit_random(50) + 50;
    reseed(4);
    update_enemy(e);
    EXPECT_EQ(e.vy, vy);
    EXPECT_EQ(e.vx, vx);
    EXPECT_EQ(e.action_timer, timer);
    EXPECT_EQ(e.facing_right, vx > 0);
    EXPECT_EQ(e.x, x + vx);
    EXPECT_EQ(e.y, y + vy);
    run(e, 3);
    EXPECT_EQ(e.x, x + 4 * vx);
    EXPECT_EQ(e.y, y + 4 * vy);
    EXPECT_EQ(e.action_timer, timer - 3);
}

TEST_F(EnemyMotion, FlierStopsAtTheMapEdgesWithoutTurning) {
    player.pos_x = 0;
    Enemy& e = place_enemy(0, KIND_CLOTH, 0, 0);
    e.x = -16;
    e.y = -12;
    e.action_timer = 50;
    e.vx = -2;
    e.vy = -2;
    update_enemy(e);
    EXPECT_EQ(e.x, -17);
    EXPECT_EQ(e.y, -13);
    EXPECT_EQ(e.vx, -2.0);
    EXPECT_EQ(e.vy, -2.0);
}

TEST_F(EnemyMotion, HomerClosesInOnThePlayerThroughWalls) {
    fill_cells(0, 14, 0, 59, SOLID);
    Enemy& e = place_enemy(0, KIND_EUGLENA, 6, 20);
    const int x = e.x, y = e.y;
    player.pos_x = x + 100;
    player.pos_y = y + 100;
    run(e, 3);
    EXPECT_EQ(e.x, x + 3);
    EXPECT_EQ(e.y, y + 3);
    EXPECT_TRUE(e.facing_right);
    player.pos_x = e.x; // level with it counts as to the left and above
    player.pos_y = e.y;
    update_enemy(e);
    EXPECT_EQ(e.x, x + 2);
    EXPECT_EQ(e.y, y + 2);
    EXPECT_FALSE(e.facing_right);
}

TEST_F(EnemyMotion, AnEnemyThatFallsOutIsFreedAtOnceButDrawnThatFrame) {
    load_play_assets();
    player.pos_y = 300;
    Enemy& e = place_enemy(0, KIND_FLOWER, 11, 20); // no floor anywhere
    int last_y = e.y;
    while (e.active) {
        last_y = e.y;
        update_enemy(e);
    }
    EXPECT_LE(last_y + e.box_bottom, 15 * 32 - 10);
    EXPECT_GT(e.y + e.box_bottom, 15 * 32 - 10);
    draw_enemy(e);
    EXPECT_EQ(draws_from(take_calls(), ENEMY01_FILE).size(), 1u);
}

struct GateCase {
    int dx, dy;
    bool moves;
};

TEST_F(EnemyMotion, OnlyEnemiesWithinAScreenOfThePlayerTakePart) {
    const GateCase cases[] = {
        {640, 0, true}, {641, 0, false}, {-640, 0, true}, {-641, 0, false},
        {0, 480, true}, {0, 481, false}, {0, -480, true}, {0, -481, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        start_play_test(60, 40);
        fill_cells(20, 20, 0, 59, SOLID);
        Enemy& e = place_enemy(0, KIND_FLOWER, 19, 28);
        const int x = e.x;
        player.pos_x = x + c.dx;
        player.pos_y = e.y + c.dy;
        update_enemy(e);
        draw_enemy(e);
        EXPECT_EQ(e.x != x, c.moves);
        EXPECT_EQ(e.anim_counter, 1); // the walk cycle runs either way
    }
}

TEST_F(EnemyMotion, TargetsBounceOffTheTopAndOffFloorsBelow) {
    mini_game = true;
    fill_cells(12, 12, 0, 59, SOLID);
    Enemy& e = place_enemy(0, KIND_TARGET, 0, 10);
    e.vy = -3;
    update_enemy(e);
    EXPECT_EQ(e.y, -5);
    EXPECT_EQ(e.vy, 3.0);
    e.y = 384 - 59 - 2; // hitbox bottom two rows above the floor
    update_enemy(e);
    EXPECT_EQ(e.y, 384 - 59); // resting on the floor, turned back up
    EXPECT_EQ(e.vy, -3.0);
    EXPECT_EQ(e.x, 320);
    mini_game = false;
}

} // namespace
