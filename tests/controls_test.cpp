// The default keys and pad buttons of the actions are set once, in KitPrefs.
// --help's lines are made from them and README.md's controls table is
// written by hand; both are held to them here (the web page's line in
// web_controls_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_support.h"
#include "controls_support.h"
#include "kit/kit_port.h"
#include "port/key_help.h"
#include "text_tables.h"

namespace {

// Up is named nowhere: the game never reads it, only the port's menus do.
bool game_reads(int action) {
    return action != KIT_UP;
}
// The game reads Down only held with attack on the title, so a chord of the
// two may be all that names it.
bool read_alone(int action) {
    return action != KIT_DOWN;
}

// A row of a table of controls, or a line of them: the keys and buttons it
// names, whether the keys are held together, and what it says they do.
struct ControlRow {
    Names keys, buttons;
    bool chord = false;
    std::string words;
};

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::string(" ,/+()").find(c) == std::string::npos) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The key names in a cell, up to "held", after which the words say how long.
Names keys_in(const std::string& cell) {
    Names keys;
    for (const std::string& word : words_of(cell)) {
        if (word == "held") break;
        if (is_key_name(word)) keys.insert(word);
    }
    return keys;
}

Names buttons_in(const std::string& cell) {
    Names buttons;
    for (const std::string& word : words_of(cell))
        if (is_button_name(word)) buttons.insert(word);
    return buttons;
}

ControlRow control_row(const std::string& keys, const std::string& buttons) {
    return {keys_in(keys), buttons_in(buttons), keys.find('+') != std::string::npos, ""};
}

// What the rows lack of the defaults and what they name beyond them, one
// line each; empty when they agree. An action's own rows are those that name
// one of its keys outside a chord (unless the game reads it only in one);
// together they must name all its keys and buttons. Every key a row names
// must be some control's, and every button one of the controls its keys
// belong to.
std::vector<std::string> control_differences(const std::vector<ControlRow>& rows) {
    const std::vector<Control> controls = default_controls();
    std::vector<std::string> differences;
    for (size_t c = 0; c < controls.size(); ++c) {
        if (c < KIT_ACTION_COUNT && !game_reads(static_cast<int>(c))) continue;
        Names keys, buttons;
        for (const ControlRow& row : rows)
            for (const std::string& key : controls[c].keys)
                if ((!row.chord || !read_alone(static_cast<int>(c))) && row.keys.count(key)) {
                    keys.insert(row.keys.begin(), row.keys.end());
                    buttons.insert(row.buttons.begin(), row.buttons.end());
                }
        for (const std::string& key : controls[c].keys)
            if (!keys.count(key)) differences.push_back("missing " + key);
        for (const std::string& button : controls[c].buttons)
            if (!buttons.count(button))
                differences.push_back("missing " + button + " beside " +
                                      names_text(controls[c].keys));
    }
    for (const ControlRow& row : rows) {
        Names allowed;
        for (const std::string& key : row.keys) {
            bool owned = false;
            for (const Control& control : controls)
                if (control.keys.count(key)) {
                    owned = true;
                    allowed.insert(control.buttons.begin(), control.buttons.end());
                }
            if (!owned) differences.push_back("stray " + key);
        }
        for (const std::string& button : row.buttons)
            if (!allowed.count(button))
                differences.push_back("stray " + button + " beside " + names_text(row.keys));
    }
    return differences;
}

// The rows of the markdown table headed "| key | pad |": keys in the first
// column, pad buttons in the second.
std::vector<ControlRow> readme_control_rows(const std::string& markdown) {
    std::vector<ControlRow> rows;
    for (const std::vector<std::string>& cells : markdown_table_rows(markdown, "| key | pad |"))
        if (cells.size() >= 2) rows.push_back(control_row(cells[0], cells[1]));
    return rows;
}

TEST(Controls, TheReadmeTableNamesEachActionsDefaults) {
    const std::string readme = read_file(std::string(NUPURIKA_SOURCE_DIR) + "/README.md");
    const std::vector<ControlRow> rows = readme_control_rows(readme);
    ASSERT_FALSE(rows.empty()) << "README.md has no table headed | key | pad |";
    EXPECT_EQ(control_differences(rows), std::vector<std::string>{});
}

// A table that drops an action's row, or names a key no action has, is caught.
TEST(Controls, ADroppedOrRenamedReadmeRowIsCaught) {
    const std::string head = "| key | pad | in play | elsewhere |\n|---|---|---|---|\n"
                             "| Left / Right | D-pad, left stick | run | |\n"
                             "| Down | D-pad, left stick | | title: with Z |\n";
    const std::string jump = "| X | South (A) | jump | |\n";
    const std::string tail = "| Z | East (B), West (X) | attack | |\n"
                             "| K | Back held one second | give up | |\n"
                             "| Space | Start | | start |\n"
                             "| Z + X held about 3 s | B + A | | EXPERT on |\n"
                             "| Escape | Back + Start | quit | quit |\n"
                             "| F1 | left stick button (L3) | the options | the options |\n";
    EXPECT_EQ(control_differences(readme_control_rows("\n" + head + jump + tail)),
              std::vector<std::string>{});
    EXPECT_EQ(control_differences(readme_control_rows("\n" + head + tail)),
              (std::vector<std::string>{"missing X", "missing A beside X"}));
    std::string renamed = tail;
    renamed.replace(renamed.find("| K |"), 5, "| J |");
    EXPECT_EQ(control_differences(readme_control_rows("\n" + head + jump + renamed)),
              (std::vector<std::string>{"missing K", "missing Back beside K", "stray J",
                                        "stray Back beside J"}));
}

// Each line under --help's "Keys": "  KEYS / BUTTONS  what they do".
std::vector<ControlRow> help_control_rows(const std::string& help) {
    std::vector<ControlRow> rows;
    for (const std::string& line : help_paragraph(help, "Keys")) {
        const size_t slash = line.find(" / ");
        const size_t gap = line.find("  ", 2);
        if (slash == std::string::npos || gap == std::string::npos || gap < slash) break;
        ControlRow row =
            control_row(line.substr(2, slash - 2), line.substr(slash + 3, gap - slash - 3));
        row.words = line.substr(line.find_first_not_of(' ', gap));
        rows.push_back(row);
    }
    return rows;
}

TEST(Controls, HelpNamesEachActionsDefaultsWithWhatItDoes) {
    const RunResult help = run_nupurika({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::vector<ControlRow> rows = help_control_rows(help.out);
    EXPECT_EQ(rows.size(), std::size(KEY_HELP_LINES) + 1) << help.out; // and the options' line
    EXPECT_EQ(control_differences(rows), std::vector<std::string>{}) << help.out;
    // Each line's words stand beside the keys of the actions they tell of.
    const std::vector<Control> controls = default_controls();
    for (const KeyHelpLine& line : KEY_HELP_LINES) {
        const ControlRow* found = nullptr;
        for (const ControlRow& row : rows)
            if (row.words == line.help) found = &row;
        ASSERT_NE(found, nullptr) << line.help << " in\n" << help.out;
        for (KitAction action : line.actions)
            if (action != KIT_ACTION_COUNT) {
                EXPECT_TRUE(found->keys.count(*controls[action].keys.begin())) << line.help;
            }
    }
}

} // namespace
