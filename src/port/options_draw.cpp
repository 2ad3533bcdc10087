/*
 * Draws the options screen from the menu's state and the settings, and changes neither.
 * draw_options lays down the panel, then the title, the rows, the note if there is one and the
 * hints, and last the reset question, each over what came before. All wording but the note goes
 * through text(), which looks it up in the language of the settings passed in. The rows are told
 * apart by number alone, so their order here has to agree with the menu's own numbering.
 */
#include "port/options_draw.h"

#include "kit/kit.h"
#include "port/menu_text.h"
#include "shell/assets.h"

namespace {

constexpr int PANEL_LEFT = 70, PANEL_TOP = 20, PANEL_RIGHT = 570, PANEL_BOTTOM = 465;
// Row n starts at 78 + 25 * n, so the last of thirteen, row 12, starts at 378, 26 above the note
// at 404. A fourteenth would start at 403 and run into it.
constexpr int ROW_TOP = 78, ROW_HEIGHT = 25; // thirteen rows clear the note and hints below
constexpr int CURSOR_X = 95, LABEL_X = 120, VALUE_X = 360;
constexpr int NOTE_Y = 404, HINT_Y = 428, HINT2_Y = 445;

KitColour white() {
    return kit_colour(255, 255, 255);
}
KitColour red() {
    return kit_colour(255, 0, 0);
}

std::string text(OptionsText id, const KitPrefs& prefs,
                 std::initializer_list<std::string> args = {}) {
    return options_text(id, prefs.language, args);
}

std::string on_off(bool on, const KitPrefs& prefs) {
    return text(on ? OptionsText::ON : OptionsText::OFF, prefs);
}

std::string scale_text(KitScale scale, const KitPrefs& prefs) {
    switch (scale) {
    case KitScale::integer:
        return text(OptionsText::INTEGER, prefs);
    case KitScale::fit:
        return text(OptionsText::FIT, prefs);
    default:
        return text(OptionsText::SHARP, prefs);
    }
}

// The labels come from the same list as OptionsRow, so a row's number picks its own label. A row
// added to that list needs an OptionsText of the same name, or this does not compile.
#define OPTIONS_ROW_LABEL(name) OptionsText::name,
constexpr OptionsText MAIN_LABELS[OPTIONS_MAIN_ROWS] = {OPTIONS_MAIN_ROW_LIST(OPTIONS_ROW_LABEL)};
#undef OPTIONS_ROW_LABEL

std::string main_value(int row, const KitPrefs& prefs) {
    switch (static_cast<OptionsRow>(row)) {
    case OptionsRow::MASTER:
        return std::to_string(prefs.master_volume);
    case OptionsRow::MUSIC:
        return std::to_string(prefs.music_volume);
    case OptionsRow::EFFECTS:
        return std::to_string(prefs.effect_volume);
    case OptionsRow::MUTE:
        return on_off(prefs.mute, prefs);
    case OptionsRow::SCALE:
        return scale_text(prefs.scale, prefs);
    case OptionsRow::FULLSCREEN:
        return on_off(prefs.fullscreen, prefs);
    case OptionsRow::VSYNC:
        return on_off(prefs.vsync, prefs);
    case OptionsRow::GHOST:
        return on_off(prefs.ghost, prefs);
    case OptionsRow::LANGUAGE:
        return text(prefs.language == KitLanguage::en ? OptionsText::ENGLISH
                                                      : OptionsText::JAPANESE,
                    prefs);
    // Rows that open a page, reset or go back have no value; the empty text makes draw_rows leave
    // the column blank.
    default:
        return "";
    }
}

// An action's bindings, as "X / Up".
std::string bindings_value(const OptionsMenu& menu, int action, const KitPrefs& prefs) {
    std::string value;
    for (int slot = 0; slot < KIT_BINDINGS; ++slot) {
        std::string name;
        // An unbound slot, 0 for a key or PAD_NONE for a button, leaves the name empty and is
        // skipped, so no stray slash appears.
        if (menu.page == OptionsPage::KEYS && prefs.keys[action][slot])
            name = options_key_name(prefs.keys[action][slot]);
        if (menu.page == OptionsPage::PAD && prefs.pad[action][slot] != PAD_NONE)
            name = options_button_name(prefs.pad[action][slot]);
        if (!name.empty()) value += (value.empty() ? "" : " / ") + name;
    }
    return value;
}

void draw_rows(const OptionsMenu& menu, const KitPrefs& prefs) {
    const int rows = options_rows(menu);
    // The reset question is a wait too, but it has its own box, so only these two waits put dots
    // in place of the chosen row's bindings.
    const bool waiting = menu.wait == OptionsWait::KEY || menu.wait == OptionsWait::BUTTON;
    for (int row = 0; row < rows; ++row) {
        const int y = ROW_TOP + row * ROW_HEIGHT;
        const bool chosen = row == menu.row;
        std::string label, value;
        if (menu.page == OptionsPage::MAIN) {
            label = text(MAIN_LABELS[row], prefs);
            value = main_value(row, prefs);
        } else if (row == rows - 1) {
            label = text(OptionsText::BACK, prefs);
        } else {
            // On the two binding pages a row's number is its action's number; the one row past the
            // actions is Back.
            label = text(action_text(row), prefs);
            value = chosen && waiting ? "..." : bindings_value(menu, row, prefs);
        }
        if (chosen) draw_shadowed(CURSOR_X, y, red(), font_16, "→");
        draw_shadowed(LABEL_X, y, chosen ? red() : white(), font_16, label);
        if (!value.empty()) draw_shadowed(VALUE_X, y, chosen ? red() : white(), font_16, value);
    }
}

void draw_reset_question(const OptionsMenu& menu, const KitPrefs& prefs) {
    kit_draw_box(150, 170, 490, 290, kit_colour(40, 20, 20), 1);
    kit_draw_box(150, 170, 490, 290, white(), 0);
    draw_shadowed(175, 190, white(), font_16, text(OptionsText::RESET_ASK, prefs));
    // The chosen answer is red with the arrow; the other has two spaces where the arrow would be.
    draw_shadowed(230, 245, menu.reset_yes ? red() : white(), font_16,
                  (menu.reset_yes ? "→" : "  ") + text(OptionsText::YES, prefs));
    draw_shadowed(350, 245, menu.reset_yes ? white() : red(), font_16,
                  (menu.reset_yes ? "  " : "→") + text(OptionsText::NO, prefs));
}

// The hints name the first slot alone, which is where a newly bound key or button goes.
std::string key_of(int action, const KitPrefs& prefs) {
    return options_key_name(prefs.keys[action][0]);
}
std::string button_of(int action, const KitPrefs& prefs) {
    return options_button_name(prefs.pad[action][0]);
}

// The hints name the device the player used last.
void draw_hints(const OptionsMenu& menu, const KitPrefs& prefs, bool pad_hints) {
    std::string first, second;
    if (menu.wait == OptionsWait::KEY) {
        first = text(OptionsText::PRESS_KEY, prefs);
        second = text(OptionsText::HINT_KEYS, prefs, {KIT_OPTIONS_KEY_NAME});
    } else if (menu.wait == OptionsWait::BUTTON) {
        first = text(OptionsText::PRESS_BUTTON, prefs);
        std::string taken;
        // Each name brings its own comma and the options button's name closes the list, so no
        // comma is left over at the end.
        for (const KitPadKey& key : KIT_PAD_KEYS)
            taken += options_button_name(key.button) + ", ";
        second = text(OptionsText::HINT_BUTTONS, prefs, {taken + KIT_OPTIONS_PAD_NAME});
    } else {
        auto name = [&](int action) {
            return pad_hints ? button_of(action, prefs) : key_of(action, prefs);
        };
        // HINT_LIST has four %s, filled in this order: choose a row, change it, OK, back. With the
        // arrow keys in the first slots the first two read ↑↓ and ←→.
        first = text(OptionsText::HINT_LIST, prefs,
                     {name(KIT_UP) + name(KIT_DOWN), name(KIT_LEFT) + name(KIT_RIGHT),
                      name(KIT_ATTACK), name(KIT_JUMP)});
    }
    draw_shadowed(PANEL_LEFT + 20, HINT_Y, white(), font_11, first);
    if (!second.empty()) draw_shadowed(PANEL_LEFT + 20, HINT2_Y, white(), font_11, second);
}

} // namespace

void draw_options(const OptionsMenu& menu, const KitPrefs& prefs, bool pad_hints) {
    kit_draw_box(PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, kit_colour(20, 20, 40), 1);
    const OptionsText title = menu.page == OptionsPage::KEYS  ? OptionsText::KEYS_TITLE
                              : menu.page == OptionsPage::PAD ? OptionsText::PAD_TITLE
                                                              : OptionsText::TITLE;
    draw_shadowed(PANEL_LEFT + 20, PANEL_TOP + 12, red(), font_28, text(title, prefs));
    draw_rows(menu, prefs);
    if (!menu.note.empty()) draw_shadowed(PANEL_LEFT + 20, NOTE_Y, red(), font_11, menu.note);
    draw_hints(menu, prefs, pad_hints);
    if (menu.wait == OptionsWait::RESET) draw_reset_question(menu, prefs);
}
