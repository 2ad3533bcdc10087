// The player's step: jumps, running and braking, walls, ceilings, the map's
// edges and falling out of the map.
#include <gtest/gtest.h>

#include <vector>

#include "player/player_state.h"
#include "shell/game_state.h"
#include "world/world.h"
#include "world_play.h"

namespace {

// A flat floor (rows 10 to 14) with the start above it and room to run and
// to jump to full height.
std::vector<std::string> flat_map() {
    std::vector<std::string> rows(10, std::string(30, '.'));
    rows[9][3] = 'P';
    rows.resize(15, std::string(30, '#'));
    return rows;
}
const std::vector<std::string> FLAT = flat_map();

bool standing() {
    return !player.jumping && !player.airborne;
}

// Lets the player drop onto the floor below the start tile.
void settle() {
    for (int i = 0; i < 10; ++i)
        play_frame();
    ASSERT_TRUE(standing());
}

// Height of the player above `ground_y` on each frame while X is held for
// `x_frames` frames from the first.
std::vector<int> jump_heights(int x_frames, int frames) {
    const int ground_y = player.pos_y;
    std::vector<int> heights;
    for (int f = 1; f <= frames; ++f) {
        if (f <= x_frames)
            play_frame({KEY_X});
        else
            play_frame();
        heights.push_back(ground_y - player.pos_y);
    }
    return heights;
}

TEST(Jump, ATapLiftsSixPixelsAndLandsOnTheSeventhFrame) {
    start_with_map(FLAT);
    settle();
    const int ground_y = player.pos_y;
    EXPECT_EQ((feet_y() + 1) % 32, 0); // the feet rest on the floor's top edge
    std::vector<bool> stood;
    std::vector<int> heights;
    for (int f = 1; f <= 8; ++f) {
        play_frame(f == 1 ? std::initializer_list<int>{KEY_X} : std::initializer_list<int>{});
        heights.push_back(ground_y - player.pos_y);
        stood.push_back(standing());
    }
    EXPECT_EQ(heights, (std::vector<int>{3, 5, 6, 6, 5, 3, 0, 0}));
    EXPECT_EQ(stood, (std::vector<bool>{false, false, false, false, false, false, true, true}));
}

TEST(Jump, NineBoostFramesLiftTheFeet169PixelsAndMoreChangeNothing) {
    start_with_map(FLAT);
    settle();
    const std::vector<int> nine = jump_heights(9, 46);
    start_with_map(FLAT);
    settle();
    const std::vector<int> held = jump_heights(46, 46);
    EXPECT_EQ(nine, held);
    int apex = 0;
    for (int h : nine)
        apex = std::max(apex, h);
    EXPECT_EQ(apex, 169);
    EXPECT_EQ(nine[43], 4);  // still in the air on frame 44
    EXPECT_EQ(nine[44], 0);  // landed on frame 45
    EXPECT_TRUE(standing()); // and X held on does not jump again
    EXPECT_EQ(nine[45], 0);
}

TEST(Jump, XPressedJustBeforeLandingGivesAFullJumpAfterIt) {
    start_with_map(FLAT);
    settle();
    const int ground_y = player.pos_y;
    play_frame({KEY_X}); // a tap that lands on frame 7
    for (int f = 2; f <= 4; ++f)
        play_frame();
    for (int f = 5; f <= 7; ++f)
        play_frame({KEY_X}); // pressed in the air
    ASSERT_TRUE(standing());
    int apex = 0;
    for (int f = 0; f < 30; ++f) {
        play_frame({KEY_X});
        apex = std::max(apex, ground_y - player.pos_y);
    }
    EXPECT_EQ(apex, 169);
}

TEST(Jump, NoJumpStartsAfterTheGoal) {
    start_with_map(FLAT);
    settle();
    player.stage_clear = true;
    const int ground_y = player.pos_y;
    for (int f = 0; f < 5; ++f)
        play_frame({KEY_X, KEY_RIGHT});
    EXPECT_EQ(player.pos_y, ground_y);
    EXPECT_DOUBLE_EQ(player.vel_x, 0.0);
}

TEST(Run, FirstFramesFromRestTruncateTowardZero) {
    struct Case {
        int key;
        std::vector<int> steps; // px moved on each frame
    } cases[] = {
        {KEY_RIGHT, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {KEY_LEFT, {-1, -1, -2, -2, -3, -3, -4, -4, -4, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        start_with_map(FLAT);
        settle();
        player.pos_x = 400;
        std::vector<int> steps;
        for (int f = 0; f < 10; ++f) {
            const int before = player.pos_x;
            play_frame({c.key});
            steps.push_back(player.pos_x - before);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_DOUBLE_EQ(std::abs(player.vel_x), 4.0); // the limit, reached on the 9th frame
    }
}

TEST(Run, BrakingFollowsTheFacing) {
    start_with_map(FLAT);
    settle();
    for (int f = 0; f < 12; ++f)
        play_frame({KEY_RIGHT});
    ASSERT_DOUBLE_EQ(player.vel_x, 4.0);
    std::vector<double> speeds;
    for (int f = 0; f < 10; ++f) {
        play_frame();
        speeds.push_back(player.vel_x);
    }
    for (int f = 0; f < 8; ++f)
        EXPECT_NEAR(speeds[f], 3.55 - 0.45 * f, 1e-9) << f;
    EXPECT_EQ(speeds[8], 0.0);
    EXPECT_EQ(speeds[9], 0.0);

    // Facing left while still moving right stops at once.
    player.vel_x = 3.0;
    player.facing_right = 0;
    play_frame();
    EXPECT_EQ(player.vel_x, 0.0);
}

TEST(Run, LeftWinsAndAttacksOrKnockBacksIgnoreTheArrows) {
    start_with_map(FLAT);
    settle();
    play_frame({KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(player.facing_right, 0);
    EXPECT_DOUBLE_EQ(player.vel_x, -0.45);

    // An attack started while running slides to a stop.
    player.vel_x = 2.0;
    player.facing_right = 1;
    play_frame({KEY_Z, KEY_RIGHT});
    EXPECT_TRUE(player.attacking);
    EXPECT_DOUBLE_EQ(player.vel_x, 1.55);

    // A knock-back's speed is cut to the limit and then carried.
    player.attacking = false;
    player.hurt_timer = 60;
    player.vel_x = -5.0;
    play_frame({KEY_RIGHT});
    EXPECT_DOUBLE_EQ(player.vel_x, -4.0);
    player.hurt_timer = 35;
    play_frame({KEY_RIGHT});
    EXPECT_DOUBLE_EQ(player.vel_x, -4.0);
    player.hurt_timer = 34;
    play_frame();
    EXPECT_EQ(player.vel_x, 0.0); // braking while facing right stops a leftward slide
}

TEST(Keys, ZStartsAnAttackAndKGivesUpOnlyFromTheNormalState) {
    struct Case {
        std::initializer_list<int> keys;
        int hurt_timer;
        bool attacking, give_up;
    } cases[] = {
        {{KEY_Z}, 0, true, false},  {{KEY_K}, 0, false, true},  {{KEY_Z, KEY_K}, 0, true, false},
        {{KEY_Z}, 1, false, false}, {{KEY_K}, 5, false, false},
    };
    for (const Case& c : cases) {
        start_with_map(FLAT);
        settle();
        player.hurt_timer = c.hurt_timer;
        player.action_frame = 9;
        play_frame(c.keys);
        EXPECT_EQ(player.attacking, c.attacking);
        EXPECT_EQ(player.give_up, c.give_up);
        EXPECT_EQ(player.action_frame, c.attacking || c.give_up ? 0 : 9);
        play_frame(c.keys); // held, not pressed: nothing new
        EXPECT_EQ(player.attacking, c.attacking);
    }
}

// The player in mid-air with the hitbox over three rows: head in row 1,
// body in row 2, feet in row 3; a wall tile in column 8 on one of them.
TEST(Walls, OnlyTheHeadAndFeetRowsStopThePlayer) {
    struct Case {
        int wall_row;
        bool stops;
    } cases[] = {{1, true}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall_row);
        std::vector<std::string> rows(15, "..........");
        rows[c.wall_row][8] = '#';
        rows[14] = "##########";
        start_with_map(rows);
        player.pos_x = 220; // right edge 245, the wall begins at 256
        player.airborne = true;
        player.vel_x = 4.0;
        for (int f = 0; f < 3; ++f) {
            // Hover: after the vertical move the head is at y 60, the feet at 97.
            player.pos_y = 55;
            player.vel_y = -1.0;
            play_frame({KEY_RIGHT});
        }
        if (c.stops) {
            EXPECT_EQ(player.pos_x + player.hit_right + 1, 256);
            EXPECT_EQ(player.vel_x, 0.0);
        } else {
            EXPECT_EQ(player.pos_x, 232);
        }
    }
}

TEST(Walls, AWallOnTheLeftPushesBackToItsEdge) {
    start_with_map(FLAT);
    settle();
    set_tile(9, 2, 1);  // the feet row
    set_tile(8, 2, 1);  // the head row
    player.pos_x = 120; // left edge 126
    for (int f = 0; f < 20; ++f)
        play_frame({KEY_LEFT});
    EXPECT_EQ(player.pos_x + player.hit_left, 96);
    EXPECT_EQ(player.vel_x, 0.0);
}

// At the right side the column just past the map counts as a wall when it
// holds a solid code (0 in a cell no map has written).
TEST(Walls, TheMapSidesHoldThePlayerIn) {
    for (uint8_t past_edge : {uint8_t{0}, TILE_EMPTY}) {
        SCOPED_TRACE(int{past_edge});
        start_with_map(FLAT);
        settle();
        player.pos_x = 10;
        for (int f = 0; f < 20; ++f)
            play_frame({KEY_LEFT});
        EXPECT_EQ(player.pos_x, -player.hit_left);
        for (int row = 0; row < 15; ++row)
            set_tile(row, 30, past_edge);
        player.pos_x = 30 * 32 - 40;
        for (int f = 0; f < 20; ++f)
            play_frame({KEY_RIGHT});
        EXPECT_EQ(player.pos_x, 30 * 32 - player.hit_right - (past_edge == 0 ? 1 : 0));
    }
}

TEST(Ceiling, RisingIntoATileStopsTheHeadAtItsLowerEdge) {
    start_with_map(FLAT);
    settle();
    const int head_row = (player.pos_y + player.hit_top) / 32;
    for (int col = 0; col < 30; ++col)
        set_tile(head_row - 2, col, 1);
    for (int f = 0; f < 12; ++f) {
        play_frame({KEY_X});
        if (player.vel_y >= 0.0) break;
    }
    // The same call that stopped the rise added one frame of gravity.
    EXPECT_DOUBLE_EQ(player.vel_y, 1.0);
    EXPECT_EQ(player.pos_y + player.hit_top, 32 * (head_row - 1));
    EXPECT_TRUE(player.jumping || player.airborne);
}

TEST(FallOut, BelowTheMapHealthIsGoneAndTheFeetStop48PixelsDown) {
    for (int hp : {1, 2, 3}) {
        SCOPED_TRACE(hp);
        start_with_map({"...", ".P.", "...", "...", "..."});
        // Nothing solid just below the map, where the falling head passes.
        for (int col = 0; col < 3; ++col) {
            set_tile(5, col, TILE_EMPTY);
            set_tile(6, col, TILE_EMPTY);
        }
        player.hp = hp;
        for (int f = 0; f < 60 && player.hurt_timer == 0; ++f)
            play_frame();
        EXPECT_EQ(player.hp, 0);
        EXPECT_EQ(feet_y(), 5 * 32 + 48);
        EXPECT_EQ(player.hurt_timer, 10);
        EXPECT_TRUE(player.airborne);
        play_frame(); // falling on: the line holds the feet again
        EXPECT_EQ(feet_y(), 5 * 32 + 48);
        EXPECT_EQ(player.hp, 0);
    }
}

TEST(TopEdge, TheHeadStaysInsideTheMap) {
    start_with_map({"....", ".P..", "####", "####"});
    settle();
    for (int f = 0; f < 12; ++f)
        play_frame({KEY_X});
    EXPECT_EQ(player.pos_y + player.hit_top, 0);
}

TEST(StarTimer, CountsDownToZero) {
    start_with_map(FLAT);
    settle();
    player.star_timer = 2;
    play_frame();
    EXPECT_EQ(player.star_timer, 1);
    play_frame();
    play_frame();
    EXPECT_EQ(player.star_timer, 0);
}

} // namespace
