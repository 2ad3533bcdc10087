// The options screen by a pad alone, SDL's virtual one, in a window of the
// program's own frame flow (on SDL's dummy video driver, which never loses
// the focus or waits for a window manager): once the program allows it, L3 on the title opens the
// screen, the D-pad goes to the effects' volume and takes a step off, A
// closes it, and settings.ini holds the change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "cli_support.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "port/options.h"
#include "port/port.h"
#include "port/practice_flow.h"
#include "shell/session.h"
#include "test_support.h"
#include "virtual_pad.h"

namespace {

class OptionsPadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_end();
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the focus, and SDL drops the presses of
        // pads that an unfocused program would get.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }
    void TearDown() override {
        kit_allow_options(false);
        kit_end();
        kit_set_prefs(KitPrefs{});
        for (const char* name : {"XDG_CONFIG_HOME", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER",
                                 "SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"})
            unsetenv(name);
    }
    std::string settings() { return read_file(dir + "/config/nupurika/settings.ini"); }
    const std::string dir = make_temp_dir();
};

} // namespace

TEST_F(OptionsPadTest, OpensByL3AndChangesASettingByThePadAlone) {
    Options window;
    window.headless = false;
    window.language_given = true;
    window.language = KitLanguage::en;
    start_port(window);
    const InDataDir in_data;
    SessionOptions session;
    session.headless = false;
    ASSERT_EQ(start_session(session), 0) << kit_init_error();
    PracticeFlow flow;
    begin_practice_flow(flow, session, nullptr, false);
    SDL_Joystick* pad = plug_in_virtual_pad();
    ASSERT_NE(pad, nullptr);
    bool ended = false;
    auto game_frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(run_flow_frame(flow, nullptr, nullptr, nullptr, ended), FrameEnd::NEXT);
    };
    auto options_frames = [&](int count) {
        for (int i = 0; i < count && flow.options.open; ++i)
            ASSERT_TRUE(run_window_options_frame(flow.options));
    };
    // Where the program does not allow the screen (watching a recording), L3 opens nothing.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, KIT_OPTIONS_PAD_BUTTON, 1), 0);
    ASSERT_NO_FATAL_FAILURE(game_frames(5));
    EXPECT_FALSE(flow.options.open);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, KIT_OPTIONS_PAD_BUTTON, 0), 0);
    ASSERT_NO_FATAL_FAILURE(game_frames(5));
    kit_allow_options(true);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, KIT_OPTIONS_PAD_BUTTON, 1), 0);
    for (int i = 0; i < 10 && !flow.options.open; ++i)
        ASSERT_NO_FATAL_FAILURE(game_frames(1));
    ASSERT_TRUE(flow.options.open) << "L3 opened nothing";
    SDL_JoystickSetVirtualButton(pad, KIT_OPTIONS_PAD_BUTTON, 0);
    for (SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
          SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_A}) {
        ASSERT_TRUE(flow.options.open);
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, button, 1), 0);
        ASSERT_NO_FATAL_FAILURE(options_frames(3));
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, button, 0), 0);
        ASSERT_NO_FATAL_FAILURE(options_frames(3));
    }
    EXPECT_FALSE(flow.options.open) << "A did not close the screen";
    EXPECT_TRUE(kit_last_input_from_pad());
    EXPECT_EQ(kit_prefs().effect_volume, 90);
    SDL_JoystickClose(pad);
    kit_end();
    EXPECT_NE(settings().find("effects = 90\n"), std::string::npos) << settings();
    EXPECT_NE(settings().find("language = en\n"), std::string::npos) << settings();
}
