// Moving platforms: their motion, drawing, the landing and the carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_state.h"
#include "shell/game_state.h"
#include "test_support.h"
#include "world/world.h"
#include "world_play.h"

namespace {

// An empty field 40 x 15 with one platform code `code` of `cells` cells at
// row 10, column 10, and no player start.
std::vector<std::string> field_with_platform(char code, int cells) {
    std::vector<std::string> rows(15, std::string(40, '.'));
    rows[10].replace(10, cells, std::string(cells, code));
    return rows;
}

TEST(Platform, EachKindTravelsHalfItsPeriodAndComesBack) {
    struct Case {
        char code;
        int half;   // frames of each half of the period
        int dx, dy; // px per frame in the first half
    } cases[] = {{'=', 160, 1, 0}, {'^', 150, 0, -3}, {'|', 125, 0, -3}, {'/', 85, 2, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        start_with_map(field_with_platform(c.code, 2));
        const MovingPlatform& platform = platforms[0];
        player.pos_x = 0; // the player stays away
        EXPECT_EQ(platform.x, 320);
        EXPECT_EQ(platform.y, 320);
        draw_stage();
        EXPECT_EQ(platform.x, 320 + c.dx);
        EXPECT_EQ(platform.y, 320 + c.dy);
        for (int f = 1; f < c.half; ++f)
            draw_stage();
        EXPECT_EQ(platform.x, 320 + c.dx * c.half);
        EXPECT_EQ(platform.y, 320 + c.dy * c.half);
        for (int f = 0; f < c.half; ++f)
            draw_stage();
        EXPECT_EQ(platform.x, 320);
        EXPECT_EQ(platform.y, 320);
        EXPECT_EQ(platform.phase, 0);
    }
}

TEST(Platform, KindsWithoutAMotionStandStillAlsoInAReusedSlot) {
    start_with_map(field_with_platform('=', 2));
    for (int f = 0; f < 40; ++f)
        draw_stage();
    platforms[0].carrying = true;
    load_map_for_test(map_art(field_with_platform('~', 2)));
    const MovingPlatform& platform = platforms[0];
    EXPECT_EQ(platform.period, 0);
    EXPECT_FALSE(platform.carrying); // the old platform's mark is gone
    for (int f = 0; f < 500; ++f)
        draw_stage();
    EXPECT_EQ(platform.x, 320);
    EXPECT_EQ(platform.y, 320);
    EXPECT_EQ(platform.phase, 0);
}

TEST(Platform, SegmentsAreDrawnWithCapsAndTheDiagonalSet) {
    struct Case {
        char code;
        int cells;
        std::vector<int> tiles;
    } cases[] = {
        {'=', 4, {96, 97, 97, 98}}, {'=', 2, {96, 98}}, {'=', 1, {96}},
        {'^', 3, {96, 97, 98}},     {'|', 2, {96, 98}}, {'/', 3, {99, 100, 101}},
    };
    start_with_map({}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << c.cells);
        restart_with_map(field_with_platform(c.code, c.cells));
        player.pos_x = 400;
        player.pos_y = 300;
        player.screen_x = 304;
        player.screen_y = 224;
        draw_platform(platforms[0]);
        std::vector<int> tiles;
        const std::vector<ImageDraw> draws = take_image_draws();
        for (const ImageDraw& draw : draws)
            tiles.push_back(draw.tile);
        EXPECT_EQ(tiles, c.tiles);
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0].x, 320 - 400 + 304);
        EXPECT_EQ(draws[0].y, 320 - 300 + 224);
        for (std::size_t i = 1; i < draws.size(); ++i)
            EXPECT_EQ(draws[i].x, draws[0].x + 32 * int(i));
    }
}

// The player falling at full speed onto a platform that rises 3 px a frame
// lands on it from every height: the landing zone is 15 px tall.
TEST(Platform, AFallAtFullSpeedLandsOnARisingPlatform) {
    for (int feet = 250; feet <= 316; ++feet) {
        SCOPED_TRACE(feet);
        start_with_map(field_with_platform('^', 2));
        player.pos_x = 320;
        player.pos_y = feet - 43;
        player.airborne = true;
        player.vel_y = 10.0;
        int frames = 0;
        while (player.airborne && frames < 10) {
            play_frame();
            ++frames;
        }
        EXPECT_FALSE(player.airborne);
        EXPECT_EQ(feet_y(), platforms[0].y - 1);
        EXPECT_TRUE(platforms[0].carrying);
    }
}

TEST(Platform, TheHitboxMustTouchThePlatformEdgesIncluded) {
    struct Case {
        int pos_x;
        bool lands;
    } cases[] = {
        {320 - 25, true},      // right edge of the hitbox on the left end
        {320 - 26, false},     //
        {320 + 64 - 6, true},  // left edge on the right end (box_right is the width)
        {320 + 64 - 5, false}, //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos_x);
        start_with_map(field_with_platform('~', 2));
        player.pos_x = c.pos_x;
        player.pos_y = 320 - 43 - 2; // the feet line reaches 320
        player.airborne = true;
        player.vel_y = 2.0;
        play_frame();
        EXPECT_EQ(!player.airborne, c.lands);
    }
}

TEST(Platform, ThePlayerRidesAlongAndJumpsOffStillCarried) {
    start_with_map(field_with_platform('=', 2));
    player.pos_x = 330;
    player.pos_y = 320 - 44;
    player.airborne = true;
    play_frame();
    ASSERT_TRUE(platforms[0].carrying);
    const int offset = player.pos_x - platforms[0].x;
    for (int f = 0; f < 100; ++f)
        play_frame();
    EXPECT_EQ(player.pos_x - platforms[0].x, offset);
    EXPECT_EQ(feet_y(), 319);

    // Rising off the platform, the player is still moved with it.
    const int x_before = player.pos_x;
    for (int f = 0; f < 5; ++f)
        play_frame({KEY_X});
    EXPECT_TRUE(player.vel_y < 0.0);
    EXPECT_TRUE(platforms[0].carrying);
    EXPECT_EQ(player.pos_x, x_before + 5);
}

// A player who walks from a platform onto solid ground stands on the ground
// and is no longer dragged along by the platform.
TEST(Platform, SolidGroundEndsTheCarry) {
    std::vector<std::string> rows(15, std::string(40, '.'));
    rows[10] = std::string(6, '#') + "==" + std::string(32, '.');
    start_with_map(rows);
    player.pos_x = 200;
    player.pos_y = 320 - 44;
    player.airborne = true;
    play_frame();
    ASSERT_TRUE(platforms[0].carrying);
    for (int f = 0; f < 30; ++f)
        play_frame({KEY_LEFT});
    for (int f = 0; f < 12; ++f)
        play_frame();
    ASSERT_LT(player.pos_x + player.hit_right, 6 * 32);
    EXPECT_FALSE(platforms[0].carrying);
    const int x_resting = player.pos_x;
    for (int f = 0; f < 30; ++f)
        play_frame();
    EXPECT_EQ(player.pos_x, x_resting);
}

} // namespace
