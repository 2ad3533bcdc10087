// Map designers read the solid limit in the stage maps' notes and in the map
// legend, not in the game's headers: both must give the number the game and
// the map compiler use.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_support.h"
#include "world/tile_sheet.h"

namespace {

const std::string MAP_SOURCES = std::string(NUPURIKA_SOURCE_DIR) + "/data/maps/";

// Every number the text gives where the pattern's group stands, in order.
std::vector<int> numbers_stated(const std::string& text, const char* pattern) {
    std::vector<int> numbers;
    const std::regex sentence(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), sentence);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi((*it)[1].str()));
    return numbers;
}

void expect_all_are(const std::vector<int>& numbers, int value) {
    EXPECT_FALSE(numbers.empty()) << "the sentence is gone";
    for (int n : numbers)
        EXPECT_EQ(n, value);
}

TEST(TileSheetNotes, TheMapNotesGiveTheSolidLimit) {
    const std::string notes = read_file(MAP_SOURCES + "README.md");
    ASSERT_FALSE(notes.empty());
    // Markdown may break a sentence at any space.
    expect_all_are(numbers_stated(notes, R"(solid\s+below\s+code\s+(\d+))"), SOLID_BELOW);
    expect_all_are(numbers_stated(notes, R"(passable\s+from\s+(\d+))"), SOLID_BELOW);
}

TEST(TileSheetNotes, TheLegendGivesTheSolidLimit) {
    const std::string legend = read_file(MAP_SOURCES + "legend.txt");
    ASSERT_FALSE(legend.empty());
    expect_all_are(numbers_stated(legend, R"(Codes\s+below\s+(\d+)\s+are\s+solid)"), SOLID_BELOW);
}

} // namespace
