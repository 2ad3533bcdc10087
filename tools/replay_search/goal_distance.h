// A coarse map of how far each tile is from the goal for a runner who walks,
// jumps about four tiles up and five across, drops down and rides platforms.
// It guides the search and names the places from which the goal cannot be
// reached at all.
#pragma once

#include <vector>

struct GoalDistance {
    int width = 0, height = 0;
    int goal_row = -1, goal_col = -1;
    std::vector<int> steps;     // per cell (row * width + col); UNREACHABLE when no way leads on
    std::vector<char> on_tiles; // the foothold is a tile, not a platform's path
    static constexpr int UNREACHABLE = 1 << 28;
    int at(int row, int col) const;
};

// Built from the loaded stage: the grid, the platforms' paths and the goal pickup.
GoalDistance measure_goal_distance();

// Distance of the player's position: the cell of the feet, or the cell the
// player would fall to when that one gives no footing.
int player_goal_distance(const GoalDistance& d, int pos_x, int pos_y);

// Standing cells from which the goal cannot be reached, as "row,col" runs.
std::vector<std::pair<int, int>> unreachable_footholds(const GoalDistance& d);
