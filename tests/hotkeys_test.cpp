// The hotkeys are listed once, in kit/kit_hotkeys.h; the README's table of
// them is written by hand, so it is held to that list here, and the list to
// the keys the game and the settings give the actions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit_hotkeys.h"
#include "kit/kit_port.h"
#include "text_tables.h"

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" `");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" `") - first + 1);
}

// The names in text split at any of the separators, without spaces or backticks.
std::vector<std::string> key_names_in(const std::string& text, const char* separators) {
    std::vector<std::string> names;
    for (size_t start = 0;;) {
        const size_t end = text.find_first_of(separators, start);
        names.push_back(trimmed(text.substr(start, end - start)));
        if (end == std::string::npos) return names;
        start = end + 1;
    }
}

// The keys in the first column of the markdown table headed "| hotkey |",
// where a row may name several keys ("F11, Alt+Enter", "`-` / `=`").
std::set<std::string> readme_hotkey_names(const std::string& markdown) {
    std::set<std::string> names;
    for (const std::vector<std::string>& cells : markdown_table_rows(markdown, "| hotkey |"))
        for (const std::string& name : key_names_in(cells.at(0), ",/"))
            names.insert(name);
    return names;
}

// What the README's keys lack and what they have beyond the hotkeys, one
// line each; empty when they agree.
std::vector<std::string> hotkey_table_differences(const std::set<std::string>& readme) {
    std::vector<std::string> differences;
    std::set<std::string> listed;
    for (const KitHotkey& hotkey : KIT_HOTKEYS) {
        listed.insert(hotkey.name);
        if (!readme.count(hotkey.name))
            differences.push_back(std::string("missing ") + hotkey.name);
    }
    for (const std::string& name : readme)
        if (!listed.count(name)) differences.push_back("not a hotkey: " + name);
    return differences;
}

TEST(Hotkeys, TheReadmeTableListsExactlyTheHotkeys) {
    const std::string readme = read_file(std::string(NUPURIKA_SOURCE_DIR) + "/README.md");
    const std::set<std::string> names = readme_hotkey_names(readme);
    ASSERT_FALSE(names.empty()) << "README.md has no table headed | hotkey |";
    EXPECT_EQ(hotkey_table_differences(names), std::vector<std::string>{});
}

// A README that drops a row, or names a key that is no hotkey, is caught.
TEST(Hotkeys, ADroppedOrStrayReadmeRowIsCaught) {
    std::string rows;
    for (const KitHotkey& hotkey : KIT_HOTKEYS)
        if (std::string(hotkey.name) != "Pause")
            rows += std::string("| ") + hotkey.name + " | x |\n";
    const std::string dropped = "intro\n| hotkey | what |\n|---|---|\n" + rows + "\nafter\n";
    EXPECT_EQ(hotkey_table_differences(readme_hotkey_names(dropped)),
              std::vector<std::string>{"missing Pause"});
    const std::string stray = "| hotkey | what |\n|---|---|\n" + rows + "| Pause, `F5` | x |\n";
    EXPECT_EQ(hotkey_table_differences(readme_hotkey_names("\n" + stray)),
              std::vector<std::string>{"not a hotkey: F5"});
}

// A hotkey never reaches the game, so none may be a key that gives an
// action, by default or as the game reads it.
TEST(Hotkeys, NoHotkeyIsAnActionsKey) {
    const KitPrefs defaults;
    for (int action = 0; action < KIT_ACTION_COUNT; ++action) {
        EXPECT_FALSE(kit_is_hotkey(KIT_ACTION_CODES[action])) << "action " << action;
        for (uint8_t key : defaults.keys[action])
            EXPECT_FALSE(key && kit_is_hotkey(key)) << "action " << action;
    }
}

// Each key the --help lines under "Hotkeys" name, with the text after the keys.
std::map<std::string, std::string> help_hotkeys(const std::string& help) {
    std::map<std::string, std::string> found;
    for (const std::string& line : help_paragraph(help, "Hotkeys")) {
        const size_t gap = line.find("  ", 2);
        if (gap == std::string::npos) break;
        for (const std::string& name : key_names_in(line.substr(2, gap - 2), ","))
            found[name] = trimmed(line.substr(gap));
    }
    return found;
}

TEST(Hotkeys, HelpListsEveryHotkeyWithWhatItDoes) {
    const RunResult help = run_nupurika({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::map<std::string, std::string> listed = help_hotkeys(help.out);
    EXPECT_EQ(listed.size(), std::size(KIT_HOTKEYS)) << help.out;
    for (const KitHotkey& hotkey : KIT_HOTKEYS) {
        const auto found = listed.find(hotkey.name);
        ASSERT_NE(found, listed.end()) << hotkey.name << " in\n" << help.out;
        EXPECT_EQ(found->second, hotkey.help);
    }
}

} // namespace
