// The game's words: every form of every text (Japanese, English, naming keys
// or pad buttons) fits the box its screen leaves it, drawn with the game's
// own face, and the chosen language and device pick the form drawn.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy.h"
#include "kit/kit_port.h"
#include "kit_test_support.h"
#include "port/wording_choice.h"
#include "shell/wording.h"

namespace {

struct InkExtent {
    int width = 0, height = 0; // from the drawing's corner to its last lit pixel
};

// Draws the text at the back buffer's corner with the game's face at this
// size (the thickness its fonts are made with) and measures what it lit.
InkExtent ink_of(const std::string& text, int size) {
    const int font = kit_create_font(nullptr, size, 2, -1, -1, -1, 0, -1);
    kit_clear_screen(nullptr);
    kit_draw_text(0, 0, kit_colour(255, 255, 255), font, "%s", text.c_str());
    InkExtent ink;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen_rgb(x, y) != 0) {
                ink.width = std::max(ink.width, x + 1);
                ink.height = std::max(ink.height, y + 1);
            }
    return ink;
}

// The widest text a format can give: six digits, as the score can reach.
std::string filled(const char* form, TextId id) {
    if (id != TEXT_FINAL_SCORE) return form;
    char text[128];
    std::snprintf(text, sizeof text, form, 999999);
    return text;
}

class WordingTest : public KitTest {
  protected:
    void TearDown() override {
        wording = {};
        KitTest::TearDown();
    }
};

// Each text as it is drawn in either language from either device, with the
// default keys' and buttons' names put in.
TEST_F(WordingTest, EveryFormOfEveryTextFitsItsBox) {
    for (int i = 0; i < TEXT_COUNT; ++i) {
        const TextPlace& place = GAME_TEXTS[i].place;
        EXPECT_LE(place.x + place.width, 640) << "text " << i << "'s box runs off the screen";
        for (Language language : {LANGUAGE_JA, LANGUAGE_EN})
            for (bool pad : {false, true}) {
                wording = {language, pad};
                const std::string form = words(static_cast<TextId>(i));
                if (form.empty()) continue;
                const InkExtent ink =
                    ink_of(filled(form.c_str(), static_cast<TextId>(i)), place.size);
                EXPECT_GT(ink.width, 0) << form;
                EXPECT_LE(ink.width, place.width) << "too wide: " << form;
                EXPECT_LE(ink.height, place.height) << "too tall: " << form;
            }
    }
}

// Every name of the cast (the mini game's target is not in it) sits in the
// hero's column of the roll.
TEST_F(WordingTest, EveryCastNameFitsTheCastColumn) {
    const TextPlace& column = GAME_TEXTS[TEXT_HERO_NAME].place;
    for (int kind = 0; kind < KIND_TARGET; ++kind)
        for (const char* name : {enemy_kinds[kind].name, CAST_NAMES_EN[kind]}) {
            const InkExtent ink = ink_of(name, column.size);
            EXPECT_GT(ink.width, 0) << name;
            EXPECT_LE(ink.width, column.width) << "too wide: " << name;
        }
}

// The pad's form where a text has one, else the device makes no difference;
// the language always does.
TEST_F(WordingTest, TheLanguageAndTheDevicePickTheForm) {
    const struct {
        Language language;
        bool pad;
        TextId id;
        const char* expected;
    } cases[] = {
        {LANGUAGE_JA, false, TEXT_MODES_OFF, "↓とZ同時押しで解除"},
        {LANGUAGE_JA, true, TEXT_MODES_OFF, "↓とBボタン同時押しで解除"},
        {LANGUAGE_EN, false, TEXT_MODES_OFF, "↓ + Z: back to normal"},
        {LANGUAGE_EN, true, TEXT_MODES_OFF, "↓ + B: back to normal"},
        {LANGUAGE_JA, true, TEXT_CONTINUE, "もっかいやる"},
        {LANGUAGE_EN, true, TEXT_CONTINUE, "One more go"},
        {LANGUAGE_JA, false, TEXT_GAME_OVER_HINT, ""},
    };
    for (const auto& c : cases) {
        wording = {c.language, c.pad};
        EXPECT_STREQ(words(c.id), c.expected);
    }
    wording = {LANGUAGE_EN, false};
    EXPECT_STREQ(cast_name(KIND_RICE_COOKER), "Rice Cooker");
    EXPECT_STREQ(words(TEXT_GAME_OVER_HINT), "← → choose   Z confirm");
    wording = {};
    EXPECT_STREQ(cast_name(KIND_RICE_COOKER), enemy_kinds[KIND_RICE_COOKER].name);
}

// The keys the texts name are the player's: the program gives the game the
// names of each action's first key and button as bound now.
TEST_F(WordingTest, TheNamedKeysFollowThePlayersBindings) {
    const KitPrefs kept = kit_prefs();
    KitPrefs prefs = kept;
    prefs.keys[KIT_ATTACK][0] = SCAN_C;
    prefs.keys[KIT_DOWN][0] = SCAN_S;
    prefs.pad[KIT_ATTACK][0] = PAD_X;
    kit_set_prefs(prefs);
    follow_player_wording(false);
    EXPECT_STREQ(words(TEXT_MODES_OFF), "SとC同時押しで解除");
    follow_player_wording(true);
    EXPECT_STREQ(words(TEXT_MODES_OFF), "↓とXボタン同時押しで解除");
    kit_set_prefs(kept);
    follow_player_wording(false);
    EXPECT_STREQ(words(TEXT_MODES_OFF), "↓とZ同時押しで解除");
}

} // namespace
