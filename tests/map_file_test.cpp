// The map reader: its tolerant grammar, the extra row, clipping to the grid,
// and the choice of file for the stage and mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "shell/game_state.h"
#include "test_support.h"
#include "world/world.h"

namespace {

constexpr uint8_t MARK = 7; // a code no test map writes

// Fills the top-left corner of the grid with MARK so untouched cells show.
void mark_corner() {
    // Four by four is one cell more than the three columns the tests compare, and it takes in the
    // extra row that a map of height 1 or 2 may store.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            set_tile(row, col, MARK);
}

// Returns the reader's own count, which takes in the two size numbers as well as the cells.
int read_text(const std::string& text) {
    return read_map_text(text.data(), static_cast<int>(text.size()));
}

std::vector<int> row_codes(int row, int count) {
    std::vector<int> codes;
    for (int col = 0; col < count; ++col)
        codes.push_back(tile_at(row, col));
    return codes;
}

struct GrammarCase {
    const char* name;
    const char* text;
    std::vector<int> row0; // first three cells of grid rows 0 and 1 afterwards
    std::vector<int> row1;
};

// A comma straight after a number, blanks, or a comma and then blanks may separate values.
// Anything else ends the reading for good, so the rows after it keep their marks too. Cells keep
// the low 8 bits: 300 is stored as 300 - 256 = 44, -1 as 255, and 4294967341, which is 2^32 + 45,
// as 45.
const GrammarCase GRAMMAR_CASES[] = {
    {"commas", "3,2\n1,2,3\n4,5,6\n", {1, 2, 3}, {4, 5, 6}},
    {"blanks", "3 2\n1 2 3\n4 5 6", {1, 2, 3}, {4, 5, 6}},
    {"comma and blank", "3, 2\n1, 2, 3\n4, 5, 6\n", {1, 2, 3}, {4, 5, 6}},
    {"trailing commas", "3,2,\n1,2,3,\n4,5,6,\n", {1, 2, 3}, {4, 5, 6}},
    {"tabs and CRLF", "\t3,2\r\n1,\t2,3\r\n4,5,6\r\n", {1, 2, 3}, {4, 5, 6}},
    {"signs", "+3,2\n+1,2,3\n4,5,6", {1, 2, 3}, {4, 5, 6}},
    {"blank before comma ends", "3,2\n1,2 ,3\n4,5,6", {1, 2, MARK}, {MARK, MARK, MARK}},
    {"two commas end", "3,2\n1,,2,3\n4,5,6", {1, MARK, MARK}, {MARK, MARK, MARK}},
    {"letter ends", "3,2\n1,2,x3\n4,5,6", {1, 2, MARK}, {MARK, MARK, MARK}},
    {"lone sign ends", "3,2\n1,-,3\n4,5,6", {1, MARK, MARK}, {MARK, MARK, MARK}},
    {"low 8 bits", "3,2\n300,-1,256\n511,-256,4294967341", {44, 255, 0}, {255, 0, 45}},
    {"short file", "3,2\n9,8", {9, 8, MARK}, {MARK, MARK, MARK}},
};

TEST(MapGrammar, ValuesAreReadUpToTheFirstTextThatDoesNotParse) {
    for (const GrammarCase& c : GRAMMAR_CASES) {
        SCOPED_TRACE(c.name);
        start_headless_game();
        // Marked again after every restart, so a case never sees cells left by the one before.
        mark_corner();
        read_text(c.text);
        EXPECT_EQ(map_width, 3);
        EXPECT_EQ(map_height, 2);
        EXPECT_EQ(row_codes(0, 3), c.row0);
        EXPECT_EQ(row_codes(1, 3), c.row1);
    }
}

TEST(MapGrammar, OneRowBeyondTheDeclaredHeightIsStoredAndNoMore) {
    start_headless_game();
    mark_corner();
    // The text holds eight numbers but six are read: the two sizes, the declared row and one more
    // row. The 5 and the 6 are left alone.
    EXPECT_EQ(read_text("2,1\n1,2\n3,4\n5,6\n"), 6);
    EXPECT_EQ(map_height, 1);
    EXPECT_EQ(row_codes(0, 3), (std::vector<int>{1, 2, MARK}));
    EXPECT_EQ(row_codes(1, 3), (std::vector<int>{3, 4, MARK}));
    EXPECT_EQ(row_codes(2, 3), (std::vector<int>{MARK, MARK, MARK}));
}

TEST(MapGrammar, ASmallerMapLeavesTheLargerMapsCellsAroundIt) {
    start_headless_game();
    read_text("3,3\n1,1,1\n1,1,1\n1,1,1\n2,2,2");
    // This text ends before its extra row, so row 1 keeps the first map's cells, as does column 2
    // of row 0. The 2s in row 3 are the first map's own extra row.
    read_text("2,1\n5,5");
    EXPECT_EQ(row_codes(0, 3), (std::vector<int>{5, 5, 1}));
    EXPECT_EQ(row_codes(1, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(row_codes(3, 3), (std::vector<int>{2, 2, 2}));
}

// One bad dimension empties both: "2,0" leaves a width of 0, not 2. A text that ends before both
// sizes are given counts as the same case.
TEST(MapGrammar, ASizeOfZeroOrLessGivesAnEmptyMapAndWritesNothing) {
    for (const char* text :
         {"0,2\n1,2\n3,4", "-3,2\n1,2,3", "2,0\n1,2\n3,4", "2,-1\n1,2", "5", ""}) {
        SCOPED_TRACE(text);
        start_headless_game();
        mark_corner();
        read_text(text);
        EXPECT_EQ(map_width, 0);
        EXPECT_EQ(map_height, 0);
        EXPECT_EQ(row_codes(0, 3), (std::vector<int>{MARK, MARK, MARK}));
    }
}

// A map wider than the grid keeps its row layout; the cells past the grid's
// last column are dropped and the size is cut to the grid.
TEST(MapGrammar, AMapWiderThanTheGridIsClipped) {
    start_headless_game();
    std::string text = "2001,1\n";
    // The 9 stands in the last column alone, so it would show up if the dropped cell were stored
    // in the spare column or at the start of the next row.
    for (int col = 0; col < 2001; ++col)
        text += col == 2000 ? "9," : "5,";
    text += "\n6,";
    read_text(text);
    EXPECT_EQ(map_width, MAP_STRIDE);
    EXPECT_EQ(map_height, 1);
    EXPECT_EQ(tile_at(0, 1999), 5);
    EXPECT_EQ(tile_at(0, MAP_STRIDE), TILE_EMPTY); // the spare column is untouched
    EXPECT_EQ(tile_at(1, 0), 6);                   // the next row starts in column 0
}

TEST(MapGrammar, AMapTallerThanTheGridIsClipped) {
    start_headless_game();
    std::string text = "1,600\n";
    // Runs to 600 inclusive: the 600 declared rows and the extra one.
    for (int row = 0; row <= 600; ++row)
        text += "3\n";
    // 2 sizes and 601 cells make 603, so rows past the grid are still read and counted, though not
    // stored.
    EXPECT_EQ(read_text(text), 603);
    EXPECT_EQ(map_height, MAP_ROWS);
    EXPECT_EQ(tile_at(MAP_ROWS - 1, 0), 3);
    EXPECT_EQ(tile_at(MAP_ROWS, 0), TILE_EMPTY);
    EXPECT_EQ(tile_at(MAP_ROWS + 1, 0), TILE_EMPTY);
}

TEST(MapGrammar, AHugeDeclaredSizeReadsWhatTheFileHas) {
    start_headless_game();
    // The product of these sizes does not fit in 32 bits. The end of the text stops the reading,
    // after 2 sizes and 3 cells.
    EXPECT_EQ(read_text("2147483647,2147483647\n4,5,6"), 5);
    EXPECT_EQ(map_width, MAP_STRIDE);
    EXPECT_EQ(map_height, MAP_ROWS);
    EXPECT_EQ(row_codes(0, 3), (std::vector<int>{4, 5, 6}));
}

// ---- the file of the stage ----

class StageMapFile : public ::testing::Test {
  protected:
    void SetUp() override {
        start_headless_game();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("nupurika_maps_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "map");
    }
    void TearDown() override {
        // A global that would otherwise stay set for later tests in the same process.
        mini_game = false;
        std::filesystem::remove_all(folder);
    }
    void write_map(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen((folder / "map" / name).c_str(), "wb");
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    std::filesystem::path folder;
};

TEST_F(StageMapFile, TheStageAndModeChooseTheFile) {
    struct Case {
        int stage;
        bool expert, mini;
        const char* file;
        int width;
    } cases[] = {
        {2, false, false, "map2.dat", 21},
        {2, true, false, "emap2.dat", 22},
        {12, false, false, "map12.dat", 23},
        {3, true, true, "specialmap.csv", 24},
    };
    // All four files exist before the first load, each with its own width, so a wrong choice shows
    // as a wrong map_width. The last case sets both flags: the mini game's file wins over the
    // expert one.
    for (const Case& c : cases)
        write_map(c.file, std::to_string(c.width) + ",15\n128");
    // The map paths are relative, so the loads must run from inside this folder.
    InDataDir in_folder(folder.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        stage = c.stage;
        expert_mode = c.expert;
        mini_game = c.mini;
        EXPECT_TRUE(load_stage_map());
        EXPECT_EQ(map_width, c.width);
        EXPECT_EQ(tile_at(0, 0), TILE_EMPTY); // the start tile was spawned
        EXPECT_STREQ(failed_map_path, "");
    }
}

TEST_F(StageMapFile, AMissingFileIsReportedAndNothingIsRead) {
    struct Case {
        int stage;
        bool expert, mini;
        const char* path;
    } cases[] = {
        {7, false, false, "./map/map7.dat"},
        {1, true, false, "./map/emap1.dat"},
        {1, false, true, "map/specialmap.csv"},
    };
    InDataDir in_folder(folder.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        start_headless_game();
        // Put there by hand, as no file supplies it. A load that went on to spawn after failing
        // would clear it, as the test above shows for a good file.
        set_tile(0, 0, 128);
        stage = c.stage;
        expert_mode = c.expert;
        mini_game = c.mini;
        EXPECT_FALSE(load_stage_map());
        // The path is compared exactly as it was tried; the mini game's has no leading "./".
        EXPECT_STREQ(failed_map_path, c.path);
        EXPECT_EQ(map_width, 0);
        EXPECT_EQ(tile_at(0, 0), 128); // not spawned
    }
}

} // namespace
