// The options screen's menu, headless: moving through its rows and pages,
// volumes in steps, a key or button bound by pressing it (one bound
// elsewhere is swapped, never lost), hotkeys, the options key and the
// port's own buttons refused with a note, a reset only once confirmed, and
// its texts in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/kit_port.h"
#include "kit/sdl/kit_words.h"
#include "port/language.h"
#include "port/options_menu.h"
#include "port/options_text.h"
#include "port/port_words.h"

namespace {

KitPress key(uint8_t code) {
    return {false, code};
}
KitPress button(KitPadButton b) {
    return {true, static_cast<uint8_t>(b)};
}

struct MenuRun {
    OptionsMenu menu;
    KitPrefs prefs;
    KitPrefs defaults;
    OptionsStep press(const KitPress& p) { return options_press(menu, p, prefs, defaults); }
    void presses(std::initializer_list<KitPress> ps) {
        for (const KitPress& p : ps)
            press(p);
    }
    void go_to_row(OptionsRow row) {
        while (menu.row != static_cast<int>(row))
            press(key(SCAN_DOWN));
    }
};

} // namespace

TEST(OptionsMenu, ArrowsMoveAndWrapAndVolumesStepWithinTheirRange) {
    MenuRun run;
    run.press(key(SCAN_UP));
    EXPECT_EQ(run.menu.row, OPTIONS_MAIN_ROWS - 1) << "up from the top wraps to Back";
    run.press(key(SCAN_DOWN));
    EXPECT_EQ(run.menu.row, 0);
    // Master starts at 100: right stays there, left takes 10 off and is heard.
    EXPECT_FALSE(run.press(key(SCAN_RIGHT)).changed);
    const OptionsStep down = run.press(key(SCAN_LEFT));
    EXPECT_TRUE(down.changed && down.volume);
    EXPECT_EQ(run.prefs.master_volume, 100 - OPTIONS_VOLUME_STEP);
    for (int i = 0; i < 20; ++i)
        run.press(key(SCAN_LEFT));
    EXPECT_EQ(run.prefs.master_volume, 0);
    // The pad's D-pad moves the same way, and a volume change unmutes.
    run.prefs.mute = true;
    run.presses({button(PAD_DPAD_DOWN), button(PAD_DPAD_LEFT)});
    EXPECT_EQ(run.menu.row, static_cast<int>(OptionsRow::MUSIC));
    EXPECT_EQ(run.prefs.music_volume, 90);
    EXPECT_FALSE(run.prefs.mute);
    // Scale goes round its three modes both ways.
    run.go_to_row(OptionsRow::SCALE);
    run.press(key(SCAN_RIGHT));
    EXPECT_EQ(run.prefs.scale, KitScale::integer);
    run.presses({key(SCAN_LEFT), key(SCAN_LEFT)});
    EXPECT_EQ(run.prefs.scale, KitScale::fit);
    // Fullscreen, vsync and the language by the attack key (Z) too.
    run.go_to_row(OptionsRow::FULLSCREEN);
    run.press(key(SCAN_Z));
    EXPECT_TRUE(run.prefs.fullscreen);
    run.go_to_row(OptionsRow::LANGUAGE);
    run.press(button(PAD_B));
    EXPECT_EQ(run.prefs.language, KitLanguage::en);
}

TEST(OptionsMenu, PagesOpenByChoosingAndBackLeadsOutOfEach) {
    MenuRun run;
    run.go_to_row(OptionsRow::PAD);
    run.press(key(SCAN_Z));
    EXPECT_EQ(run.menu.page, OptionsPage::PAD);
    EXPECT_EQ(options_rows(run.menu), OPTIONS_PAD_ACTIONS + 1) << "quit's chord is left out";
    // Jump (X, a pad's A) steps back to the row that opened the page.
    run.press(button(PAD_A));
    EXPECT_EQ(run.menu.page, OptionsPage::MAIN);
    EXPECT_EQ(run.menu.row, static_cast<int>(OptionsRow::PAD));
    EXPECT_FALSE(run.menu.closed);
    // The start key chooses as well; Escape (quit) leaves the screen.
    run.go_to_row(OptionsRow::KEYS);
    run.press(key(SCAN_SPACE));
    EXPECT_EQ(run.menu.page, OptionsPage::KEYS);
    EXPECT_EQ(options_rows(run.menu), KIT_ACTION_COUNT + 1);
    run.press(key(SCAN_ESCAPE));
    run.press(key(SCAN_ESCAPE));
    EXPECT_TRUE(run.menu.closed);
    EXPECT_TRUE(run.prefs == KitPrefs{}) << "nothing was changed on the way";
}

TEST(OptionsMenu, AKeyBoundElsewhereIsSwappedNeverLost) {
    MenuRun run;
    run.go_to_row(OptionsRow::KEYS);
    run.press(key(SCAN_Z));
    run.go_to_row(static_cast<OptionsRow>(KIT_JUMP));
    run.press(key(SCAN_Z));
    EXPECT_EQ(run.menu.wait, OptionsWait::KEY);
    // Z, attack's key, becomes jump's; attack gets X, jump's old key.
    EXPECT_TRUE(run.press(key(SCAN_Z)).changed);
    EXPECT_EQ(run.menu.wait, OptionsWait::NONE);
    EXPECT_EQ(run.prefs.keys[KIT_JUMP][0], SCAN_Z);
    EXPECT_EQ(run.prefs.keys[KIT_ATTACK][0], SCAN_X);
    EXPECT_EQ(run.menu.note,
              options_text(OptionsText::SWAPPED, KitLanguage::ja,
                           {options_text(OptionsText::ACTION_ATTACK, KitLanguage::ja)}));
    // Now X chooses (it attacks) and Z goes back (it jumps); a free key is
    // simply taken, and the old one is free again.
    run.go_to_row(static_cast<OptionsRow>(KIT_GIVE_UP));
    run.presses({key(SCAN_X), key(SCAN_G)});
    EXPECT_EQ(run.prefs.keys[KIT_GIVE_UP][0], SCAN_G);
    for (const auto& keys : run.prefs.keys)
        for (uint8_t k : keys)
            EXPECT_NE(k, SCAN_K) << "K gives nothing now";
    EXPECT_TRUE(run.menu.note.empty());
    // Pressing the key the action has keeps it.
    run.presses({key(SCAN_X), key(SCAN_G)});
    EXPECT_EQ(run.menu.wait, OptionsWait::NONE);
    EXPECT_EQ(run.prefs.keys[KIT_GIVE_UP][0], SCAN_G);
}

TEST(OptionsMenu, AButtonBoundElsewhereIsSwappedAndTheOtherDeviceLetsTheWaitGo) {
    MenuRun run;
    run.go_to_row(OptionsRow::PAD);
    run.press(button(PAD_B));
    run.go_to_row(static_cast<OptionsRow>(KIT_JUMP));
    run.press(button(PAD_B));
    ASSERT_EQ(run.menu.wait, OptionsWait::BUTTON);
    run.press(button(PAD_B));
    EXPECT_EQ(run.prefs.pad[KIT_JUMP][0], PAD_B);
    // Attack had B and X: its B becomes A, jump's old button, in the same place.
    EXPECT_EQ(run.prefs.pad[KIT_ATTACK][0], PAD_A);
    EXPECT_EQ(run.prefs.pad[KIT_ATTACK][1], PAD_X);
    // A key while waiting for a button binds nothing.
    run.go_to_row(static_cast<OptionsRow>(KIT_START));
    run.press(button(PAD_X));
    ASSERT_EQ(run.menu.wait, OptionsWait::BUTTON);
    const KitPrefs before = run.prefs;
    run.press(key(SCAN_C));
    EXPECT_EQ(run.menu.wait, OptionsWait::NONE);
    EXPECT_TRUE(run.prefs == before);
}

TEST(OptionsMenu, HotkeysTheOptionsKeyAndThePortsButtonsAreRefused) {
    MenuRun run;
    run.go_to_row(OptionsRow::KEYS);
    run.presses({key(SCAN_Z), key(SCAN_Z)}); // the left action's key
    ASSERT_EQ(run.menu.wait, OptionsWait::KEY);
    for (const KitHotkey& hotkey : KIT_HOTKEYS) {
        if (hotkey.with_alt) continue; // Enter alone is a key like any other
        run.press(key(hotkey.code));
        EXPECT_EQ(run.menu.wait, OptionsWait::KEY) << hotkey.name;
        EXPECT_EQ(run.menu.note, options_text(OptionsText::HOTKEY_REFUSED, KitLanguage::ja,
                                              {options_key_name(hotkey.code)}));
    }
    run.press(key(KIT_OPTIONS_KEY));
    EXPECT_EQ(run.menu.note, options_text(OptionsText::OPTIONS_KEY_REFUSED, KitLanguage::ja,
                                          {KIT_OPTIONS_KEY_NAME}));
    EXPECT_TRUE(run.prefs == KitPrefs{});
    run.press(key(SCAN_LEFT)); // its own key: kept

    run.presses({key(SCAN_X), key(SCAN_DOWN), key(SCAN_Z), key(SCAN_Z)});
    ASSERT_EQ(run.menu.page, OptionsPage::PAD);
    ASSERT_EQ(run.menu.wait, OptionsWait::BUTTON);
    for (const KitPadKey& taken : KIT_PAD_KEYS) {
        run.press(button(taken.button));
        EXPECT_EQ(run.menu.wait, OptionsWait::BUTTON);
        EXPECT_EQ(run.menu.note, options_text(OptionsText::PORT_BUTTON_REFUSED, KitLanguage::ja,
                                              {options_button_name(taken.button)}));
    }
    run.press(button(KIT_OPTIONS_PAD_BUTTON));
    EXPECT_EQ(run.menu.note, options_text(OptionsText::OPTIONS_KEY_REFUSED, KitLanguage::ja,
                                          {KIT_OPTIONS_PAD_NAME}));
    EXPECT_TRUE(run.prefs == KitPrefs{});
}

TEST(OptionsMenu, AResetAsksFirstAndNoLeavesEverything) {
    MenuRun run;
    run.prefs.master_volume = 30;
    run.prefs.keys[KIT_GIVE_UP][0] = SCAN_C;
    run.defaults.language = KitLanguage::en;
    run.go_to_row(OptionsRow::RESET);
    run.press(key(SCAN_Z));
    EXPECT_EQ(run.menu.wait, OptionsWait::RESET);
    EXPECT_FALSE(run.menu.reset_yes) << "No is chosen first";
    run.press(key(SCAN_Z));
    EXPECT_EQ(run.menu.wait, OptionsWait::NONE);
    EXPECT_EQ(run.prefs.master_volume, 30);
    // Yes, then back: still nothing.
    run.presses({key(SCAN_Z), key(SCAN_RIGHT), key(SCAN_X)});
    EXPECT_EQ(run.menu.wait, OptionsWait::NONE);
    EXPECT_EQ(run.prefs.master_volume, 30);
    // Yes, chosen: the defaults, language and all.
    run.presses({key(SCAN_Z), key(SCAN_LEFT)});
    ASSERT_TRUE(run.menu.reset_yes);
    EXPECT_TRUE(run.press(key(SCAN_Z)).changed);
    EXPECT_TRUE(run.prefs == run.defaults);
    EXPECT_EQ(run.menu.note, options_text(OptionsText::RESET_DONE, KitLanguage::en));
}

// The options screen's texts, the window's words and the port's notices alike.
TEST(OptionsText, EveryTextHasBothFormsAndEachArgumentFindsItsPlace) {
    const struct {
        const KitTextForms* forms;
        int count;
    } tables[] = {{OPTIONS_TEXTS, static_cast<int>(OptionsText::COUNT)},
                  {KIT_WORDS, static_cast<int>(KitWord::COUNT)},
                  {PORT_WORDS, static_cast<int>(PortWord::COUNT)}};
    for (const auto& table : tables)
        for (int id = 0; id < table.count; ++id) {
            const KitTextForms& forms = table.forms[id];
            ASSERT_TRUE(forms.ja && *forms.ja) << id;
            ASSERT_TRUE(forms.en && *forms.en) << id;
            // The same places to fill in both.
            auto places = [](const std::string& s) {
                int n = 0;
                for (size_t at = s.find("%s"); at != std::string::npos; at = s.find("%s", at + 2))
                    ++n;
                return n;
            };
            EXPECT_EQ(places(forms.ja), places(forms.en)) << forms.en;
        }
    EXPECT_EQ(options_text(OptionsText::HINT_LIST, KitLanguage::en, {"a", "b", "c", "d"}),
              "a: choose  b: change  c: OK  d: back");
    EXPECT_EQ(options_text(OptionsText::TITLE, KitLanguage::ja), "オプション");
    // The window's words follow the settings' language.
    const KitPrefs kept = kit_prefs();
    KitPrefs prefs = kept;
    prefs.language = KitLanguage::en;
    kit_set_prefs(prefs);
    EXPECT_EQ(kit_word(KitWord::VOLUME, {"70"}), "Volume 70%");
    prefs.language = KitLanguage::ja;
    kit_set_prefs(prefs);
    EXPECT_EQ(kit_word(KitWord::VOLUME, {"70"}), "音量 70%");
    kit_set_prefs(kept);
}

TEST(Language, TheLocaleChoosesJapaneseOnlyWhenItIsJapanese) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string kept[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        had[i] = value != nullptr;
        if (value) kept[i] = value;
        unsetenv(names[i]);
    }
    EXPECT_EQ(locale_language(), KitLanguage::en) << "no locale at all";
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(locale_language(), KitLanguage::ja);
    setenv("LC_MESSAGES", "en_GB.UTF-8", 1);
    EXPECT_EQ(locale_language(), KitLanguage::en) << "LC_MESSAGES before LANG";
    setenv("LC_ALL", "ja_JP.eucJP", 1);
    EXPECT_EQ(locale_language(), KitLanguage::ja) << "LC_ALL before both";
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(locale_language(), KitLanguage::en) << "an empty LC_ALL counts as unset";
    for (int i = 0; i < 3; ++i)
        if (had[i])
            setenv(names[i], kept[i].c_str(), 1);
        else
            unsetenv(names[i]);
}
