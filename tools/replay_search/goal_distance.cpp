#include "goal_distance.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

#include "world/world.h"

namespace {

constexpr int JUMP_UP = 4;     // rows a jump surely climbs (169 px at the apex)
constexpr int JUMP_ACROSS = 6; // columns a running jump crosses on the level (a five-tile gap)
constexpr int JUMP_DOWN = 10;  // rows a jump may come down; it flies further as it falls

struct Cells {
    int width, height;
    std::vector<char> solid, riding;
    bool in(int r, int c) const { return r >= 0 && r < height && c >= 0 && c < width; }
    bool is_solid(int r, int c) const { return in(r, c) && solid[r * width + c]; }
    bool open(int r, int c) const { return in(r, c) && !is_solid(r, c) && !is_solid(r - 1, c); }
    // Room for the player's two rows with something to stand on.
    bool foothold(int r, int c) const {
        return open(r, c) && (is_solid(r + 1, c) || riding[r * width + c]);
    }
};

// Marks the cells just above every position each platform passes through.
void mark_platform_paths(Cells& cells) {
    for (const MovingPlatform& p : platforms) {
        if (!p.active || p.period <= 0) continue;
        int x = p.x, y = p.y, phase = p.phase;
        const int dx = static_cast<int>(p.vx), dy = static_cast<int>(p.vy);
        for (int f = 0; f < p.period; ++f) {
            const int row = (y - 1) / TILE_SIZE;
            for (int c = x / TILE_SIZE; c <= (x + p.box_right - 1) / TILE_SIZE; ++c)
                if (cells.in(row, c)) cells.riding[row * cells.width + c] = 1;
            if (phase < p.period / 2) {
                x += dx;
                y += dy;
            } else {
                x -= dx;
                y -= dy;
            }
            phase = (phase + 1) % p.period;
        }
    }
}

// Where a runner stepping into (r, c) comes to rest, or -1 when it falls out.
int landing_row(const Cells& cells, int r, int c) {
    for (; r < cells.height; ++r) {
        if (cells.is_solid(r, c)) return -1;
        if (cells.foothold(r, c)) return r;
    }
    return -1;
}

} // namespace

int GoalDistance::at(int row, int col) const {
    if (row < 0 || row >= height || col < 0 || col >= width) return UNREACHABLE;
    return steps[row * width + col];
}

GoalDistance measure_goal_distance() {
    Cells cells{map_width, map_height, {}, {}};
    cells.solid.assign(map_width * map_height, 0);
    cells.riding.assign(map_width * map_height, 0);
    for (int r = 0; r < map_height; ++r)
        for (int c = 0; c < map_width; ++c)
            cells.solid[r * map_width + c] = is_solid(tile_at(r, c));
    mark_platform_paths(cells);

    GoalDistance d;
    d.width = map_width;
    d.height = map_height;
    d.steps.assign(map_width * map_height, GoalDistance::UNREACHABLE);
    d.on_tiles.assign(map_width * map_height, 0);
    for (int r = 0; r < map_height; ++r)
        for (int c = 0; c < map_width; ++c)
            d.on_tiles[r * map_width + c] = cells.open(r, c) && cells.is_solid(r + 1, c);
    for (const Pickup& p : pickups)
        if (p.active && p.kind == PICKUP_GOAL) {
            d.goal_row = p.y / TILE_SIZE;
            d.goal_col = p.x / TILE_SIZE;
        }
    if (d.goal_row < 0) return d;

    // Edges run from a foothold to the footholds it leads to; the search
    // walks them backwards from the goal.
    std::vector<std::vector<std::pair<int, int>>> into(map_width * map_height);
    auto link = [&](int r, int c, int r2, int c2, int cost) {
        if (r2 >= 0) into[r2 * map_width + c2].push_back({r * map_width + c, cost});
    };
    for (int r = 0; r < map_height; ++r)
        for (int c = 0; c < map_width; ++c) {
            if (!cells.foothold(r, c)) continue;
            for (int side : {-1, 1}) {
                if (cells.open(r, c + side))
                    link(r, c, landing_row(cells, r, c + side), c + side, 1);
                for (int up = -JUMP_UP; up <= JUMP_DOWN; ++up)
                    for (int across = 0; across <= JUMP_ACROSS + std::max(0, up) / 2; ++across) {
                        const int r2 = r + up, c2 = c + side * across;
                        if (cells.foothold(r2, c2)) link(r, c, r2, c2, 2 + across);
                    }
            }
            // Riding a platform reaches every cell of its path.
            if (cells.riding[r * map_width + c]) {
                for (int r2 = r - 1; r2 >= 0 && cells.riding[r2 * map_width + c]; --r2)
                    link(r, c, r2, c, r - r2);
                for (int r2 = r + 1; r2 < map_height && cells.riding[r2 * map_width + c]; ++r2)
                    link(r, c, r2, c, r2 - r);
            }
        }
    using Item = std::pair<int, int>; // steps, cell
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const int goal = d.goal_row * map_width + d.goal_col;
    d.steps[goal] = 0;
    open.push({0, goal});
    while (!open.empty()) {
        const auto [steps, cell] = open.top();
        open.pop();
        if (steps > d.steps[cell]) continue;
        for (const auto& [from, cost] : into[cell])
            if (steps + cost < d.steps[from]) {
                d.steps[from] = steps + cost;
                open.push({steps + cost, from});
            }
    }
    return d;
}

int player_goal_distance(const GoalDistance& d, int pos_x, int pos_y) {
    const int col = (pos_x + 15) / TILE_SIZE;
    const int row = std::max(0, (pos_y + 43) / TILE_SIZE);
    if (d.at(row, col) != GoalDistance::UNREACHABLE) return d.at(row, col);
    // In the air: the best foothold a fall or the rest of a jump may still
    // reach, a little below and to either side: a tile, or a cell just above
    // where a platform is now (not anywhere on its path).
    auto platform_below = [](int r, int c) {
        for (const MovingPlatform& p : platforms)
            if (p.active && (p.y - 1) / TILE_SIZE == r && p.x / TILE_SIZE <= c &&
                c <= (p.x + p.box_right - 1) / TILE_SIZE)
                return true;
        return false;
    };
    int best = GoalDistance::UNREACHABLE;
    for (int r = std::max(0, row - 1); r < d.height && r <= row + 10; ++r)
        for (int c = std::max(0, col - 3); c <= col + 3 && c < d.width; ++c)
            if (d.at(r, c) != GoalDistance::UNREACHABLE &&
                (d.on_tiles[r * d.width + c] || platform_below(r, c)))
                best = std::min(best, d.at(r, c) + std::abs(c - col) + 1);
    return best;
}

std::vector<std::pair<int, int>> unreachable_footholds(const GoalDistance& d) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < d.height; ++r)
        for (int c = 0; c < d.width; ++c) {
            const bool stand = !is_solid(tile_at(r, c)) && !is_solid(tile_at(r - 1, c)) &&
                               is_solid(tile_at(r + 1, c)) && r + 1 < d.height;
            if (stand && d.at(r, c) == GoalDistance::UNREACHABLE) cells.push_back({r, c});
        }
    return cells;
}
