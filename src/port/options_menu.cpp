/*
 * Turns each press into a change of the menu, of the settings or of both, and reports what
 * happened in an OptionsStep. options_press first looks at the wait: a wait for a key or button
 * takes the raw press, while otherwise the press becomes an Intent through the current bindings
 * and goes to the reset question or to the list. The open page and row decide what an Intent does.
 * All state lives in the caller's menu and settings, so presses must come one at a time and in
 * order.
 */
#include "port/options_menu.h"

#include <algorithm>
#include <iterator>

#include "port/settings.h"

namespace {

enum class Intent { NONE, UP, DOWN, LEFT, RIGHT, CHOOSE, BACK };

// The action a press gives now; -1 when none.
int action_of(const KitPress& press, const KitPrefs& prefs) {
    // If one key is bound to two actions, the action with the lower number wins.
    for (int action = 0; action < KIT_ACTION_COUNT; ++action) {
        if (press.pad && action == KIT_QUIT) continue; // a chord, never a press
        // Code 0 marks an empty key slot, so a key press with code 0 must not match one.
        for (int slot = 0; slot < KIT_BINDINGS; ++slot)
            if (press.pad ? prefs.pad[action][slot] == press.code
                          : prefs.keys[action][slot] == press.code && press.code != 0)
                return action;
    }
    return -1;
}

// The game's own menu chooses with attack (Z, a pad's B) and its start key
// starts; jump (X, a pad's A) and quit (Escape) step back.
Intent intent_of(const KitPress& press, const KitPrefs& prefs) {
    // The bindings are read afresh for each press, so a key that was just swapped already steers
    // the menu by its new action.
    switch (action_of(press, prefs)) {
    case KIT_UP:
        return Intent::UP;
    case KIT_DOWN:
        return Intent::DOWN;
    case KIT_LEFT:
        return Intent::LEFT;
    case KIT_RIGHT:
        return Intent::RIGHT;
    case KIT_ATTACK:
    case KIT_START:
        return Intent::CHOOSE;
    case KIT_JUMP:
    case KIT_QUIT:
        return Intent::BACK;
    default:
        return Intent::NONE;
    }
}

KitLanguage language_of(const KitPrefs& prefs) {
    return prefs.language;
}

// Each action keeps its bindings first, as the written file reads them back.
template <typename T, size_t N> void pack(T (&bindings)[N][KIT_BINDINGS], T none) {
    // The partition is stable, so the bindings that remain keep their order. With two key slots,
    // {0, X} becomes {X, 0}, while {Z, X} stays as it is.
    for (auto& slots : bindings)
        std::stable_partition(slots, slots + KIT_BINDINGS, [&](T b) { return b != none; });
}

// Gives the action's first place to the binding; wherever else it was, the
// action's old first binding takes its place, so nothing is lost. The
// returned text names the action it was swapped with, if any.
template <typename T, size_t N>
std::string bind(T (&bindings)[N][KIT_BINDINGS], int actions, int action, T binding, T none,
                 const KitPrefs& prefs) {
    const T old = bindings[action][0];
    if (binding == old) return "";
    std::string swapped;
    // If Z and X are an action's own two keys, pressing X finds it in the second slot, puts Z
    // there and gives {X, Z}, with no action to name. If X belongs to another action, that one
    // receives Z and is named. If no slot holds the key, it just replaces Z. Only the first
    // actions rows are searched, which for a pad leaves out quit.
    for (int other = 0; other < actions; ++other)
        for (T& slot : bindings[other]) {
            if (slot != binding) continue;
            slot = old;
            if (other != action) swapped = options_text(action_text(other), language_of(prefs));
        }
    bindings[action][0] = binding;
    // An action that had no binding hands over an empty one, which can leave the other action's
    // first slot empty before a filled one.
    pack(bindings, none);
    return swapped;
}

// Why the press cannot be bound, or nothing when it can.
OptionsText refusal(const KitPress& press) {
    if (press.pad) {
        if (press.code == KIT_OPTIONS_PAD_BUTTON) return OptionsText::OPTIONS_KEY_REFUSED;
        return kit_pad_button_bindable(press.code) ? OptionsText::COUNT
                                                   : OptionsText::PORT_BUTTON_REFUSED;
    }
    // Hotkeys are checked first so that they get their own message. COUNT, which is no text, means
    // the press is accepted.
    if (kit_is_hotkey(press.code)) return OptionsText::HOTKEY_REFUSED;
    return kit_key_bindable(press.code) ? OptionsText::COUNT : OptionsText::OPTIONS_KEY_REFUSED;
}

// The press the wait was for: refused with a note, or bound to the row's action.
OptionsStep bind_press(OptionsMenu& menu, const KitPress& press, KitPrefs& prefs) {
    const KitLanguage language = language_of(prefs);
    const OptionsText refused = refusal(press);
    if (refused != OptionsText::COUNT) {
        const std::string name =
            press.pad ? options_button_name(press.code) : options_key_name(press.code);
        // The wait stays on after a refusal, so the next press is tried as the binding without
        // choosing the row again.
        menu.note = options_text(refused, language, {name});
        return {};
    }
    menu.wait = OptionsWait::NONE;
    // menu.row serves as the action's number, which holds because a wait starts only on an
    // action's row, never on Back.
    const std::string swapped =
        press.pad ? bind(prefs.pad, OPTIONS_PAD_ACTIONS, menu.row,
                         static_cast<KitPadButton>(press.code), PAD_NONE, prefs)
                  : bind(prefs.keys, KIT_ACTION_COUNT, menu.row, press.code, uint8_t{0}, prefs);
    if (!swapped.empty()) menu.note = options_text(OptionsText::SWAPPED, language, {swapped});
    return {true, false, false};
}

OptionsStep answer_reset(OptionsMenu& menu, Intent intent, KitPrefs& prefs,
                         const KitPrefs& defaults) {
    if (intent == Intent::LEFT || intent == Intent::RIGHT) {
        menu.reset_yes = !menu.reset_yes;
        return {false, true, false};
    }
    if (intent == Intent::BACK || (intent == Intent::CHOOSE && !menu.reset_yes)) {
        menu.wait = OptionsWait::NONE;
        return {false, true, false};
    }
    // Up, down and unbound presses leave the question open.
    if (intent != Intent::CHOOSE) return {};
    menu.wait = OptionsWait::NONE;
    prefs = defaults;
    // The language is read after the defaults are in place, so the note is in the language the
    // reset gives.
    menu.note = options_text(OptionsText::RESET_DONE, language_of(prefs));
    return {true, false, true};
}

OptionsStep change_volume(int& volume, Intent intent, KitPrefs& prefs) {
    const int step = intent == Intent::LEFT    ? -OPTIONS_VOLUME_STEP
                     : intent == Intent::RIGHT ? OPTIONS_VOLUME_STEP
                                               : 0;
    // At 95 a step right gives 100, not 105. At 100 it changes nothing, so the function returns
    // early and a mute stays on.
    const int now = std::clamp(volume + step, 0, 100);
    if (now == volume) return {};
    volume = now;
    // A change is heard, as the volume hotkeys do.
    prefs.mute = false;
    return {true, false, true};
}

KitScale next_scale(KitScale scale, int by) {
    constexpr KitScale ORDER[] = {KitScale::sharp, KitScale::integer, KitScale::fit};
    constexpr int N = static_cast<int>(std::size(ORDER));
    const int at = static_cast<int>(std::find(ORDER, ORDER + N, scale) - ORDER);
    // Adding N keeps the index from going negative: left from sharp is (0 - 1 + 3) % 3 = 2, which
    // is fit.
    return ORDER[(at + by + N) % N];
}

OptionsStep change_main_row(OptionsMenu& menu, Intent intent, KitPrefs& prefs) {
    const bool change = intent == Intent::LEFT || intent == Intent::RIGHT;
    const bool choose = intent == Intent::CHOOSE;
    const OptionsStep toggled = {true, false, false};
    switch (static_cast<OptionsRow>(menu.row)) {
    case OptionsRow::MASTER:
        return change_volume(prefs.master_volume, intent, prefs);
    case OptionsRow::MUSIC:
        return change_volume(prefs.music_volume, intent, prefs);
    case OptionsRow::EFFECTS:
        return change_volume(prefs.effect_volume, intent, prefs);
    case OptionsRow::MUTE:
        if (!change && !choose) return {};
        prefs.mute = !prefs.mute;
        return {true, false, true};
    case OptionsRow::SCALE:
        if (!change && !choose) return {};
        // Choosing steps forward like right; only left goes back.
        prefs.scale = next_scale(prefs.scale, intent == Intent::LEFT ? -1 : 1);
        return toggled;
    case OptionsRow::FULLSCREEN:
    case OptionsRow::VSYNC:
    case OptionsRow::GHOST: {
        if (!change && !choose) return {};
        const OptionsRow row = static_cast<OptionsRow>(menu.row);
        bool& flag = row == OptionsRow::VSYNC   ? prefs.vsync
                     : row == OptionsRow::GHOST ? prefs.ghost
                                                : prefs.fullscreen;
        flag = !flag;
        return toggled;
    }
    case OptionsRow::LANGUAGE:
        if (!change && !choose) return {};
        prefs.language = prefs.language == KitLanguage::ja ? KitLanguage::en : KitLanguage::ja;
        return toggled;
    case OptionsRow::KEYS:
    case OptionsRow::PAD:
        if (!choose) return {};
        // The page is picked from menu.row, so this must come before the row is set to 0.
        menu.page =
            menu.row == static_cast<int>(OptionsRow::KEYS) ? OptionsPage::KEYS : OptionsPage::PAD;
        menu.row = 0;
        return {false, true, false};
    case OptionsRow::RESET:
        if (!choose) return {};
        menu.wait = OptionsWait::RESET;
        // The question opens on No, so pressing choose twice in a row does not reset anything.
        menu.reset_yes = false;
        return {false, true, false};
    case OptionsRow::BACK:
        if (choose) menu.closed = true;
        return {false, choose, false};
    default:
        return {};
    }
}

OptionsStep step_list(OptionsMenu& menu, Intent intent, KitPrefs& prefs) {
    const int rows = options_rows(menu);
    if (intent == Intent::UP || intent == Intent::DOWN) {
        // Up adds rows - 1 instead of taking 1 away, so the remainder is never negative: with 13
        // rows, up from row 0 gives 12 and down from 12 gives 0.
        menu.row = (menu.row + (intent == Intent::UP ? rows - 1 : 1)) % rows;
        return {false, true, false};
    }
    if (menu.page == OptionsPage::MAIN) {
        if (intent == Intent::BACK) {
            menu.closed = true;
            return {false, true, false};
        }
        return change_main_row(menu, intent, prefs);
    }
    const bool on_back = menu.row == rows - 1;
    if (intent == Intent::BACK || (intent == Intent::CHOOSE && on_back)) {
        // Puts the cursor back on the row that opened this page; it reads menu.page, so it must
        // run before the page changes.
        menu.row =
            static_cast<int>(menu.page == OptionsPage::KEYS ? OptionsRow::KEYS : OptionsRow::PAD);
        menu.page = OptionsPage::MAIN;
        return {false, true, false};
    }
    if (intent != Intent::CHOOSE) return {};
    menu.wait = menu.page == OptionsPage::KEYS ? OptionsWait::KEY : OptionsWait::BUTTON;
    return {false, true, false};
}

} // namespace

int options_rows(const OptionsMenu& menu) {
    switch (menu.page) {
    case OptionsPage::KEYS:
        // One row more than the actions, for Back.
        return KIT_ACTION_COUNT + 1;
    case OptionsPage::PAD:
        return OPTIONS_PAD_ACTIONS + 1;
    default:
        return OPTIONS_MAIN_ROWS;
    }
}

OptionsStep options_press(OptionsMenu& menu, const KitPress& press, KitPrefs& prefs,
                          const KitPrefs& defaults) {
    const bool waiting_binding = menu.wait == OptionsWait::KEY || menu.wait == OptionsWait::BUTTON;
    // A note lasts until the next press. It is cleared first, so the steps below can set a new
    // one.
    menu.note.clear();
    if (waiting_binding && press.pad != (menu.wait == OptionsWait::BUTTON)) {
        // The other device's press lets the wait go with nothing bound.
        menu.wait = OptionsWait::NONE;
        return {false, true, false};
    }
    // Taken before intent_of, so a key that moves or closes the menu can itself be bound.
    if (waiting_binding) return bind_press(menu, press, prefs);
    const Intent intent = intent_of(press, prefs);
    if (menu.wait == OptionsWait::RESET) return answer_reset(menu, intent, prefs, defaults);
    return step_list(menu, intent, prefs);
}

std::string options_key_name(int code) {
    switch (code) {
    case SCAN_UP:
        return "↑";
    case SCAN_DOWN:
        return "↓";
    case SCAN_LEFT:
        return "←";
    case SCAN_RIGHT:
        return "→";
    default:
        break;
    }
    const std::string name = settings_key_name(code);
    // A key without a name is shown by its number, such as #200.
    return name.empty() ? "#" + std::to_string(code) : name;
}

std::string options_button_name(int button) {
    // Indexed by button number, so the order must follow KitPadButton; a number outside the table
    // gives "?".
    constexpr const char* NAMES[PAD_BUTTON_COUNT] = {
        "A", "B", "X", "Y", "Back", "Guide", "Start", "L3", "R3", "LB", "RB", "↑", "↓", "←", "→"};
    return button >= 0 && button < PAD_BUTTON_COUNT ? NAMES[button] : "?";
}
