// The web page's controls line is written by hand, in Japanese and English,
// beside the hotkeys; it is held here to the actions' default keys and pad
// buttons and to the hotkeys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "controls_support.h"
#include "kit/kit_hotkeys.h"
#include "kit/kit_port.h"

namespace {

// The web page's controls line: "KEYS 日本語 / english" parts apart by
// &nbsp;, its arrows written as arrows, then "Pad: BUTTON english, ...".
// The English words it uses for the actions and the hotkeys:
struct PageWord {
    const char* word;
    std::vector<int> actions;
    std::vector<KitHotkeyAction> hotkeys;
};
const PageWord PAGE_WORDS[] = {
    {"run", {KIT_LEFT, KIT_RIGHT}, {}},
    {"jump", {KIT_JUMP}, {}},
    {"attack", {KIT_ATTACK}, {}},
    {"give up", {KIT_GIVE_UP}, {}},
    {"start", {KIT_START}, {}},
    {"quit", {KIT_QUIT}, {}},
    {"pause", {}, {KitHotkeyAction::pause}},
    {"mute", {}, {KitHotkeyAction::mute}},
    {"volume", {}, {KitHotkeyAction::volume_down, KitHotkeyAction::volume_up}},
    {"fullscreen", {}, {KitHotkeyAction::fullscreen}}};
// What a player needs to play, which the page must name with its keys, and
// with its buttons for those that have a word in the pad's part.
const char* const PAGE_KEYS_NEEDED[] = {"run", "jump", "attack", "give up", "start"};
const char* const PAGE_BUTTONS_NEEDED[] = {"jump", "attack"};

const PageWord* page_word(const std::string& word) {
    for (const PageWord& known : PAGE_WORDS)
        if (word == known.word) return &known;
    return nullptr;
}

std::string page_trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

std::vector<std::string> page_parts(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(page_trimmed(text.substr(start, end - start)));
        if (end == std::string::npos) return parts;
        start = end + separator.size();
    }
}

// The key names of a part, the page's arrows read as the keys' names.
std::string page_key_name(const std::string& word) {
    const char* const ARROWS[][2] = {{"←", "Left"}, {"→", "Right"}, {"↑", "Up"}, {"↓", "Down"}};
    for (const auto& arrow : ARROWS)
        if (word == arrow[0]) return arrow[1];
    for (const KitHotkey& hotkey : KIT_HOTKEYS)
        if (word == hotkey.name) return word;
    return is_key_name(word) ? word : "";
}

Names hotkey_names(KitHotkeyAction action) {
    Names names;
    for (const KitHotkey& hotkey : KIT_HOTKEYS)
        if (hotkey.action == action) names.insert(hotkey.name);
    return names;
}

// The keys and buttons a word's actions and hotkeys have by default.
Control page_word_defaults(const PageWord& word, const std::vector<Control>& controls) {
    Control all;
    for (int action : word.actions) {
        all.keys.insert(controls[action].keys.begin(), controls[action].keys.end());
        all.buttons.insert(controls[action].buttons.begin(), controls[action].buttons.end());
    }
    for (KitHotkeyAction action : word.hotkeys) {
        const Names names = hotkey_names(action);
        all.keys.insert(names.begin(), names.end());
    }
    return all;
}

// One "KEYS 日本語 / english": each key is one the word's actions or hotkeys
// have, and each of them has a key there.
void check_page_keys(const std::string& part, const std::vector<Control>& controls, Names& words,
                     std::vector<std::string>& differences) {
    const size_t slash = part.rfind(" / ");
    const std::string word =
        slash == std::string::npos
            ? ""
            : page_trimmed(part.substr(slash + 3, part.find('(', slash) - slash - 3));
    const PageWord* known = page_word(word);
    if (!known) {
        differences.push_back("unknown words " + part);
        return;
    }
    words.insert(word);
    const Names keys = page_word_defaults(*known, controls).keys;
    Names named;
    std::istringstream names(part);
    for (std::string name; names >> name && !page_key_name(name).empty();) {
        named.insert(page_key_name(name));
        if (!keys.count(page_key_name(name))) differences.push_back(name + " is no key of " + word);
    }
    std::vector<Names> each;
    for (int action : known->actions)
        each.push_back(controls[action].keys);
    for (KitHotkeyAction action : known->hotkeys)
        each.push_back(hotkey_names(action));
    for (const Names& own : each) {
        bool shown = false;
        for (const std::string& key : own)
            shown = shown || named.count(key);
        if (!shown) differences.push_back("no " + names_text(own) + " for " + word);
    }
}

// One "BUTTON english" of the pad's part; a button alone names only itself.
void check_page_button(const std::string& item, const std::vector<Control>& controls, Names& words,
                       std::vector<std::string>& differences) {
    const size_t space = item.find(' ');
    const std::string button = item.substr(0, space);
    const std::string word = space == std::string::npos ? "" : item.substr(space + 1);
    bool owned = false;
    for (const Control& control : controls)
        owned = owned || control.buttons.count(button);
    const PageWord* known = page_word(word);
    if (!word.empty() && !known)
        differences.push_back("unknown word " + word);
    else if (known && !page_word_defaults(*known, controls).buttons.count(button))
        differences.push_back(button + " is no button of " + word);
    else if (!owned)
        differences.push_back(button + " is no action's button");
    words.insert(word);
}

// What the line names that the defaults do not give, and what it lacks, one
// line each; empty when it agrees with them.
std::vector<std::string> page_controls_differences(const std::string& line) {
    const std::vector<Control> controls = default_controls();
    std::vector<std::string> differences;
    Names key_words, button_words;
    for (const std::string& part : page_parts(line, "&nbsp;")) {
        if (part.rfind("Pad:", 0) == 0) {
            for (const std::string& item : page_parts(part.substr(4), ","))
                check_page_button(item, controls, button_words, differences);
            continue;
        }
        check_page_keys(part, controls, key_words, differences);
    }
    for (const char* needed : PAGE_KEYS_NEEDED)
        if (!key_words.count(needed)) differences.push_back(std::string("missing ") + needed);
    for (const char* needed : PAGE_BUTTONS_NEEDED)
        if (!button_words.count(needed))
            differences.push_back(std::string("missing pad ") + needed);
    return differences;
}

std::string page_controls_line(const std::string& html) {
    const std::string open = "<p id=\"controls\">";
    const size_t start = html.find(open);
    if (start == std::string::npos) return "";
    const size_t end = html.find("</p>", start);
    std::string line = html.substr(start + open.size(), end - start - open.size());
    for (char& c : line)
        if (c == '\n') c = ' ';
    return page_trimmed(line);
}

TEST(Controls, TheWebPageNamesEachActionsDefaults) {
    const std::string page =
        read_file(std::string(NUPURIKA_SOURCE_DIR) + "/src/kit/web/page/index.html");
    const std::string line = page_controls_line(page);
    ASSERT_FALSE(line.empty()) << "the page has no <p id=\"controls\">";
    EXPECT_EQ(page_controls_differences(line), std::vector<std::string>{}) << line;
}

// A line that names a wrong key or button, or leaves an action out, is caught.
TEST(Controls, AWrongOrMissingKeyOnTheWebPageIsCaught) {
    const std::string line = "← → 走る / run &nbsp; C ジャンプ / jump (hold: higher) &nbsp; "
                             "Space スタート / start &nbsp; K やり直し / give up &nbsp; "
                             "- = 音量 / volume &nbsp; Pad: D-pad, B jump, Start";
    EXPECT_EQ(
        page_controls_differences(line),
        (std::vector<std::string>{"C is no key of jump", "no X for jump", "B is no button of jump",
                                  "missing attack", "missing pad attack"}));
}

} // namespace
