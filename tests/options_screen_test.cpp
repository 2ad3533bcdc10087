// The options screen run headless as the program runs it: opened mid-title
// and closed again it leaves the game exactly as a run without it (the same
// state, clock and kit calls afterwards), and what it changed is in
// settings.ini and back after a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "port/options.h"
#include "port/options_draw.h"
#include "port/options_screen.h"
#include "port/port.h"
#include "port/settings.h"
#include "port/trace.h"
#include "shell/session.h"
#include "test_support.h"

namespace {

KitPress key_press(uint8_t code) {
    return {false, code};
}

// A config folder of its own, so settings.ini is written where nobody looks.
struct OwnConfig {
    OwnConfig() { setenv("XDG_CONFIG_HOME", dir.c_str(), 1); }
    ~OwnConfig() {
        unsetenv("XDG_CONFIG_HOME");
        kit_set_prefs(KitPrefs{});
    }
    const std::string dir = make_temp_dir();
};

struct TitleEnd {
    uint64_t hash = 0;
    int64_t clock = 0;
    std::string later_calls; // the kit calls of the frames after the screen
};

// 60 frames of the title, the screen opened for these presses (none: not
// opened), then 40 frames more.
TitleEnd title_with_options(const std::vector<std::vector<KitPress>>& frames_of_presses) {
    const InDataDir in_data;
    SessionOptions options;
    options.render = true;
    options.trace = true;
    EXPECT_EQ(start_session(options), 0);
    const uint8_t none[256] = {};
    for (int frame = 0; frame < 60; ++frame)
        EXPECT_EQ(run_frame(none, nullptr), FrameEnd::NEXT);
    kit_trace_take();
    if (!frames_of_presses.empty()) {
        OptionsScreen screen;
        open_options(screen);
        for (const std::vector<KitPress>& presses : frames_of_presses)
            EXPECT_TRUE(
                run_options_frame(screen, presses.data(), static_cast<int>(presses.size()), false));
        EXPECT_FALSE(screen.open) << "Back closed the screen";
    }
    for (int frame = 0; frame < 40; ++frame)
        EXPECT_EQ(run_frame(none, nullptr), FrameEnd::NEXT);
    TitleEnd end;
    end.hash = state_hash();
    end.clock = kit_clock_state();
    end.later_calls = kit_trace_take();
    kit_end();
    return end;
}

} // namespace

TEST(OptionsScreen, OpenedAndClosedMidTitleItLeavesTheGameAsItWas) {
    const OwnConfig config;
    const TitleEnd plain = title_with_options({});
    // Down to the music's volume, 10 lower, the effects' 10 lower, a few
    // frames without presses, then Back (jump) closes.
    const TitleEnd with = title_with_options({{key_press(SCAN_DOWN)},
                                              {key_press(SCAN_LEFT)},
                                              {},
                                              {key_press(SCAN_DOWN), key_press(SCAN_LEFT)},
                                              {},
                                              {},
                                              {key_press(SCAN_X)}});
    EXPECT_EQ(kit_prefs().music_volume, 90) << "the screen's changes were applied";
    EXPECT_EQ(kit_prefs().effect_volume, 90);
    EXPECT_EQ(hash_text(with.hash), hash_text(plain.hash));
    EXPECT_EQ(with.clock, plain.clock);
    EXPECT_EQ(with.later_calls, plain.later_calls);
    EXPECT_FALSE(plain.later_calls.empty());
}

TEST(OptionsScreen, ChangesAreWrittenToSettingsAndReadBackAtTheNextStart) {
    const OwnConfig config;
    Options window;
    window.headless = false;
    start_port(window);
    KitPrefs before = kit_prefs();
    before.language = KitLanguage::ja;
    kit_set_prefs(before);
    const InDataDir in_data;
    SessionOptions session;
    ASSERT_EQ(start_session(session), 0);
    OptionsScreen screen;
    open_options(screen);
    auto frame = [&](std::initializer_list<uint8_t> codes) {
        std::vector<KitPress> presses;
        for (uint8_t code : codes)
            presses.push_back(key_press(code));
        ASSERT_TRUE(
            run_options_frame(screen, presses.data(), static_cast<int>(presses.size()), false));
    };
    // Master down once; the language to English; the ghost off; jump on C
    // from the keys' page.
    frame({SCAN_LEFT});
    for (int row = 0; row < 7; ++row)
        frame({SCAN_DOWN});
    frame({SCAN_RIGHT});
    frame({SCAN_DOWN, SCAN_RIGHT});
    frame({SCAN_DOWN, SCAN_Z}); // the keys' page
    for (int row = 0; row < KIT_JUMP; ++row)
        frame({SCAN_DOWN});
    frame({SCAN_Z, SCAN_C});
    frame({SCAN_ESCAPE, SCAN_ESCAPE}); // X jumps no more: C does, and Escape quits
    EXPECT_FALSE(screen.open);
    kit_end();
    const KitPrefs chosen = kit_prefs();
    EXPECT_EQ(chosen.master_volume, 90);
    EXPECT_EQ(chosen.language, KitLanguage::en);
    EXPECT_FALSE(chosen.ghost);
    EXPECT_EQ(chosen.keys[KIT_JUMP][0], SCAN_C);

    const std::string text = read_file(settings_path());
    EXPECT_NE(text.find("master = 90\n"), std::string::npos) << text;
    EXPECT_NE(text.find("language = en\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ghost = off\n"), std::string::npos) << text;
    EXPECT_NE(text.find("jump = C\n"), std::string::npos) << text;
    // The next start reads them back.
    kit_set_prefs(KitPrefs{});
    start_port(window);
    EXPECT_TRUE(kit_prefs() == chosen) << settings_text(kit_prefs());
}

// The hints at the bottom name the keys after a key, the pad's buttons after
// a button, each as the bindings are now.
TEST(OptionsScreen, TheHintsNameTheKeysOrThePadsButtonsOfTheDevicePressedLast) {
    const InDataDir in_data;
    SessionOptions options;
    options.trace = true;
    ASSERT_EQ(start_session(options), 0);
    kit_trace_take();
    const OptionsMenu menu;
    KitPrefs prefs;
    draw_options(menu, prefs, false);
    const std::string keys = kit_trace_take();
    draw_options(menu, prefs, true);
    const std::string buttons = kit_trace_take();
    prefs.keys[KIT_ATTACK][0] = SCAN_C;
    prefs.language = KitLanguage::en;
    draw_options(menu, prefs, false);
    const std::string moved = kit_trace_take();
    kit_end();
    EXPECT_NE(keys.find("\"↑↓: えらぶ  ←→: かえる  Z: 決定  X: 戻る\""), std::string::npos) << keys;
    EXPECT_NE(buttons.find("\"↑↓: えらぶ  ←→: かえる  B: 決定  A: 戻る\""), std::string::npos)
        << buttons;
    EXPECT_NE(moved.find("\"↑↓: choose  ←→: change  C: OK  X: back\""), std::string::npos) << moved;
}
