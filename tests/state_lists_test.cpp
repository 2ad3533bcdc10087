// The state lists give every record and game-wide variable its start value.
#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "world/world.h"

TEST(StateLists, FreshPlayerHoldsItsStartValues) {
    mini_game = false;
    reset_game_state();
    EXPECT_EQ(player.hp, 3);
    EXPECT_EQ(player.hp_max, 3);
    EXPECT_EQ(player.time_limit, 120);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.weapon, 0);
    EXPECT_DOUBLE_EQ(player.run_accel, 0.45);
    EXPECT_EQ(player.facing_right, 1);
    EXPECT_EQ(player.hit_left, 6);
    EXPECT_EQ(player.hit_top, 6);
    EXPECT_EQ(player.hit_right, 25);
    EXPECT_EQ(player.hit_bottom, 43);
    EXPECT_EQ(player.frozen_time, -1);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(scene, SCENE_TITLE);
    EXPECT_EQ(fade_state, FADE_IN);
}

TEST(StateLists, MiniGameStartValues) {
    mini_game = true;
    reset_game_state();
    EXPECT_EQ(player.time_limit, 60);
    EXPECT_EQ(player.lives, 1);
    EXPECT_EQ(player.weapon, 2);
    mini_game = false;
    reset_game_state();
}

TEST(StateLists, GridReadsOutsideStayInBoundsAndEmpty) {
    reset_game_state();
    set_tile(MAP_ROWS - 1, MAP_STRIDE - 1, 5);
    EXPECT_EQ(tile_at(MAP_ROWS - 1, MAP_STRIDE - 1), 5);
    EXPECT_EQ(tile_at(MAP_ROWS, 0), TILE_EMPTY);
    EXPECT_EQ(tile_at(MAP_ROWS + 1, MAP_STRIDE), TILE_EMPTY);
    EXPECT_EQ(tile_at(0, MAP_STRIDE), TILE_EMPTY);
    EXPECT_EQ(tile_at(-1, 0), TILE_EMPTY);
    set_tile(MAP_ROWS, 0, 7); // ignored: outside the grid
    EXPECT_EQ(tile_at(MAP_ROWS, 0), TILE_EMPTY);
    EXPECT_EQ(tile_at(3, 3), 0); // never written
}
