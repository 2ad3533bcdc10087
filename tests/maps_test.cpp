// The generated stage maps, read with the game's own reader and spawner:
// sizes as drawn, one start, a goal, and the enemies and platforms each
// stage was designed with.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "enemies/enemy.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

// Checks the stage map data by running each file through the real loader and comparing the result
// with a table. load() resets the game state, parses the text, tallies the tile codes, spawns from
// the map and then counts the active pool entries into a Loaded value. The parameterised test
// holds each stage against its StageMap row, and the later tests compare or combine several loads.
// The map, the player and the pools are globals that every load refills, so checks that read them
// directly must run before the next load; only the returned Loaded outlives it.
constexpr uint8_t CODE_GOAL = PICKUP_GOAL - PICKUP_KIND_OFFSET;
constexpr int KIND_SWORD = 1;
constexpr int KIND_GUN = 2;

// The two sets are compared for equality with what was spawned, so an extra kind fails just as a
// missing one does. Any change to the kinds placed in a map needs its row changed too.
struct StageMap {
    const char* file;
    int width, height;
    std::set<int> enemy_kinds;
    std::set<int> platform_kinds;
};

const StageMap STAGES[] = {
    {"map1.dat", 200, 15, {0, 1, 2, 3, 9}, {0}},
    {"map2.dat", 240, 15, {0, 3, 4, 5, 6, 7, 8}, {0, 6}},
    {"map3.dat", 280, 30, {0, 1, 3, 10, 11, 12, 13}, {0, 3, 4}},
    {"map4.dat", 320, 30, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 3, 4, 6}},
};
const StageMap EXPERT_STAGES[] = {
    {"emap1.dat", 200, 15, {0, 1, 2, 3, 5, 7, 9}, {0}},
    {"emap2.dat", 240, 15, {0, 4, 5, 6, 7, 8}, {0, 6}},
    {"emap3.dat", 280, 30, {0, 1, 3, 10, 11, 12, 13}, {0, 3, 4}},
    {"emap4.dat", 320, 30, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {0, 3, 4, 6}},
};

// Names the case by its map in test listings.
void PrintTo(const StageMap& m, std::ostream* os) {
    *os << m.file;
}

std::string read_generated(const std::string& name) {
    // Binary mode keeps the bytes as stored, with no newline translation. A file that cannot be
    // opened gives an empty string rather than an error here; the count of values in the tests is
    // what reports it.
    std::ifstream in(std::string(NUPURIKA_DATA_DIR) + "/map/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one map holds once the game has loaded it.
struct Loaded {
    int values = 0;
    int starts = 0, goals = 0, enemy_codes = 0;
    // Stays -1 until a start tile is seen. With several starts the last one in row order is kept,
    // so the position means something only together with starts == 1.
    int start_row = -1, start_col = -1;
    std::map<int, int> enemies_by_kind;
    std::map<int, int> pickups_by_kind;
    std::map<int, int> blocks_by_kind;
    std::set<int> platform_kinds;
};

// Platform kinds are not stored, but each kind has its own velocities.
int platform_kind(const MovingPlatform& p) {
    // Comparing doubles with == works because 1.5, 2.0 and -3.0 are exact in binary and the
    // platforms are read straight after spawning, before any frame runs.
    if (p.vx == 1.5 && p.vy == 0.0) return 0;
    // Kinds 3 and 4 share their velocities, so the period alone separates them: 300 means 3, any
    // other value 4.
    if (p.vx == 0.0 && p.vy == -3.0) return p.period == 300 ? 3 : 4;
    if (p.vx == 2.0 && p.vy == -3.0) return 6;
    // An unknown velocity pair puts -1 into the set, which then matches no expected set and fails
    // the test.
    return -1;
}

Loaded load(const std::string& name) {
    mini_game = false;
    reset_game_state();
    const std::string text = read_generated(name);
    Loaded got;
    got.values = read_map_text(text.data(), static_cast<int>(text.size()));
    for (int r = 0; r < map_height; ++r)
        for (int c = 0; c < map_width; ++c) {
            // Codes are tallied before spawn_from_map() runs, so they give a count of what was
            // drawn that does not depend on the spawner.
            const uint8_t code = tile_at(r, c);
            if (code == TILE_PLAYER_START) {
                ++got.starts;
                got.start_row = r;
                got.start_col = c;
            }
            got.goals += code == CODE_GOAL;
            got.enemy_codes += code >= 129 && code <= 158;
        }
    spawn_from_map();
    // A kind gets an entry only when an active enemy has it, so being in the map at all means at
    // least one was spawned. kinds() and the count() checks rely on this.
    for (const Enemy& e : enemies)
        if (e.active) ++got.enemies_by_kind[e.kind];
    for (const Pickup& p : pickups)
        if (p.active) ++got.pickups_by_kind[p.kind];
    for (const ItemBlock& b : item_blocks)
        if (b.active) ++got.blocks_by_kind[b.kind];
    for (const MovingPlatform& p : platforms)
        if (p.active) got.platform_kinds.insert(platform_kind(p));
    return got;
}

int count_of(const std::map<int, int>& counts, int kind) {
    const auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
}

int total(const std::map<int, int>& counts) {
    int sum = 0;
    for (const auto& [kind, count] : counts)
        sum += count;
    return sum;
}

std::set<int> kinds(const std::map<int, int>& counts) {
    std::set<int> keys;
    for (const auto& [kind, count] : counts)
        keys.insert(kind);
    return keys;
}

class StageMaps : public testing::TestWithParam<StageMap> {};

TEST_P(StageMaps, LoadsAsDrawn) {
    const StageMap& stage = GetParam();
    const Loaded got = load(stage.file);
    // The reader's count covers width, height and one value per tile: 2 + 200 * 15 = 3002 for
    // map1.dat. ASSERT ends the case here, since the later checks would mean nothing on a partial
    // map.
    ASSERT_EQ(got.values, 2 + stage.width * stage.height) << "a short or unreadable file";
    EXPECT_EQ(map_width, stage.width);
    EXPECT_EQ(map_height, stage.height);
    // Sizes must be whole screens of 20 by 15 tiles; 280 by 30 is 14 screens across and 2 down.
    EXPECT_EQ(map_width % 20, 0);
    EXPECT_GE(map_width, 200);
    EXPECT_LE(map_width, 400);
    EXPECT_EQ(map_height % 15, 0);

    EXPECT_EQ(got.starts, 1);
    EXPECT_EQ(player.pos_x, got.start_col * TILE_SIZE);
    EXPECT_EQ(player.pos_y, got.start_row * TILE_SIZE - 16);
    bool ground_below = false;
    // Solid ground at any depth below the start will do, but only in the start's own column.
    for (int r = got.start_row + 1; r < map_height; ++r)
        ground_below = ground_below || is_solid(tile_at(r, got.start_col));
    EXPECT_TRUE(ground_below) << "the player would start over a pit";

    EXPECT_EQ(got.goals, 1);
    EXPECT_EQ(count_of(got.pickups_by_kind, PICKUP_GOAL), 1);
    // Every enemy drawn in the map fits the pool and gets the kind it was drawn as.
    EXPECT_EQ(total(got.enemies_by_kind), got.enemy_codes);
    EXPECT_EQ(kinds(got.enemies_by_kind), stage.enemy_kinds);
    EXPECT_EQ(got.platform_kinds, stage.platform_kinds);
    EXPECT_FALSE(got.enemies_by_kind.count(KIND_TARGET)) << "targets belong to the mini game";

    // Something to find on every stage.
    EXPECT_GE(count_of(got.pickups_by_kind, PICKUP_COIN), 10);
    EXPECT_GE(count_of(got.blocks_by_kind, PICKUP_COIN), 3) << "hidden coin blocks";
    EXPECT_TRUE(got.pickups_by_kind.count(PICKUP_HEART));
    EXPECT_TRUE(got.pickups_by_kind.count(PICKUP_ONE_UP));
    EXPECT_TRUE(got.pickups_by_kind.count(PICKUP_STAR));
    // One weapon is enough for a single stage; expect_complete_set() asks for both across the
    // four.
    EXPECT_TRUE(got.blocks_by_kind.count(KIND_SWORD) || got.blocks_by_kind.count(KIND_GUN))
        << "a weapon block";
}

std::string map_name(const testing::TestParamInfo<StageMap>& info) {
    const std::string file = info.param.file;
    // GoogleTest allows only letters, digits and underscores in these names, so "map1.dat" becomes
    // "map1".
    return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Normal, StageMaps, testing::ValuesIn(STAGES), map_name);
INSTANTIATE_TEST_SUITE_P(Expert, StageMaps, testing::ValuesIn(EXPERT_STAGES), map_name);

// Across the four stages of a set: every placeable kind, offspring makers
// where offspring appear, both weapons and every kind of moving platform.
void expect_complete_set(const StageMap (&set)[4]) {
    std::set<int> enemy_kinds, platform_kinds, block_kinds;
    for (int stage = 1; stage <= 4; ++stage) {
        const Loaded got = load(set[stage - 1].file);
        for (int kind : kinds(got.enemies_by_kind))
            enemy_kinds.insert(kind);
        for (int kind : got.platform_kinds)
            platform_kinds.insert(kind);
        for (int kind : kinds(got.blocks_by_kind))
            block_kinds.insert(kind);
        // Compares two bools, so kind 11 on stage 1 or 2 fails, and so does its absence from stage
        // 3 or 4.
        EXPECT_EQ(got.enemies_by_kind.count(11) > 0, stage >= 3)
            << set[stage - 1].file << ": the rice cooker breeds only on stages 3 and 4";
    }
    for (int kind = 0; kind < KIND_TARGET; ++kind)
        EXPECT_TRUE(enemy_kinds.count(kind)) << "no stage has enemy kind " << kind;
    // The extra parentheses stop the macro from splitting the set's braces at the commas.
    EXPECT_EQ(platform_kinds, (std::set<int>{0, 3, 4, 6}));
    EXPECT_TRUE(block_kinds.count(KIND_SWORD));
    EXPECT_TRUE(block_kinds.count(KIND_GUN));
}

TEST(StageMapSets, NormalStagesShowEverything) {
    expect_complete_set(STAGES);
}
TEST(StageMapSets, ExpertStagesShowEverything) {
    expect_complete_set(EXPERT_STAGES);
}

TEST(StageMapSets, ExpertStagesHaveMoreEnemiesAndFewerHearts) {
    for (int i = 0; i < 4; ++i) {
        const Loaded normal = load(STAGES[i].file);
        const Loaded expert = load(EXPERT_STAGES[i].file);
        EXPECT_GT(total(expert.enemies_by_kind), total(normal.enemies_by_kind))
            << EXPERT_STAGES[i].file;
        // Strictly fewer, while LoadsAsDrawn wants a heart on expert stages too, so each normal
        // stage needs at least two.
        EXPECT_LT(count_of(expert.pickups_by_kind, PICKUP_HEART),
                  count_of(normal.pickups_by_kind, PICKUP_HEART))
            << EXPERT_STAGES[i].file;
    }
}

TEST(StageMapSets, EnemiesGrowInNumberFromStageToStage) {
    // Starting from 0 makes the first stage need at least one enemy; after that, equal counts fail
    // too.
    int previous = 0;
    for (const StageMap& stage : STAGES) {
        const int count = total(load(stage.file).enemies_by_kind);
        EXPECT_GT(count, previous) << stage.file;
        previous = count;
    }
}

TEST(MiniGameField, OneScreenWithGroundUnderTheTargets) {
    const Loaded got = load("specialmap.csv");
    ASSERT_EQ(got.values, 2 + 20 * 15);
    EXPECT_EQ(map_width, 20);
    EXPECT_EQ(map_height, 15);
    EXPECT_EQ(got.starts, 1);
    EXPECT_EQ(total(got.enemies_by_kind), 0) << "the spawner places every target";
    // Targets appear in columns 5..12, rows 0..11, and their 64 px sprite
    // reaches into the next column and row: all of that must be open, with
    // solid ground under it to bounce from.
    for (int col = 5; col <= 13; ++col) {
        for (int row = 0; row <= 12; ++row)
            EXPECT_FALSE(is_solid(tile_at(row, col))) << "row " << row << " col " << col;
        EXPECT_TRUE(is_solid(tile_at(13, col))) << "no ground under col " << col;
    }
    // The player shoots from the side, standing outside the target columns.
    EXPECT_TRUE(got.start_col < 5 || got.start_col > 13);
}

} // namespace
