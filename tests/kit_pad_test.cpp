// Pads through SDL's virtual joysticks on the dummy video driver: what each
// button and the stick give the game, the held give-up, the quit chord, and
// pads that come and go while the game runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <set>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "kit/kit_scan_codes.h"
#include "virtual_pad.h"

namespace {

std::set<int> keys_held() {
    uint8_t keys[256];
    kit_get_key_states(keys);
    std::set<int> held;
    for (int code = 0; code < 256; ++code)
        if (keys[code]) held.insert(code);
    return held;
}

class PadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_end();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy window never has the focus, and SDL drops the presses of
        // pads that an unfocused program would get.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        KitOptions options;
        options.headless = false;
        kit_configure(options);
        kit_set_prefs(KitPrefs{});
        kit_set_pad_mappings_path("");
        ASSERT_EQ(kit_init(), 0) << kit_init_error();
    }
    void TearDown() override {
        for (SDL_Joystick* pad : opened)
            SDL_JoystickClose(pad);
        kit_end();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
    }

    // A standard pad plugged in; the kit sees it at its next event pump.
    SDL_Joystick* plug_in() {
        SDL_Joystick* pad = plug_in_virtual_pad();
        if (pad) opened.insert(pad);
        kit_pump_messages();
        return pad;
    }
    void unplug(SDL_Joystick* pad) {
        const int id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        opened.erase(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        kit_pump_messages();
    }
    static void press(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0), 0) << SDL_GetError();
    }
    std::set<SDL_Joystick*> opened;
};

TEST_F(PadTest, ButtonsAndStickGiveTheGameTheirKeys) {
    SDL_Joystick* pad = plug_in();
    ASSERT_TRUE(keys_held().empty());
    struct ButtonCase {
        SDL_GameControllerButton button;
        std::set<int> keys;
    };
    const ButtonCase buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, {SCAN_X}},
        {SDL_CONTROLLER_BUTTON_B, {SCAN_Z}},
        {SDL_CONTROLLER_BUTTON_X, {SCAN_Z}},
        // The port's own keys from the buttons no action uses.
        {SDL_CONTROLLER_BUTTON_Y, {SCAN_TAB}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {SCAN_BACKSPACE}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {SCAN_F5}},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {SCAN_F9}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}},
        {SDL_CONTROLLER_BUTTON_START, {SCAN_SPACE}},
        {SDL_CONTROLLER_BUTTON_BACK, {}}, // a short press gives nothing
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {SCAN_LEFT}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {SCAN_RIGHT}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {SCAN_UP}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {SCAN_DOWN}},
    };
    for (const ButtonCase& c : buttons) {
        press(pad, c.button, true);
        EXPECT_EQ(keys_held(), c.keys) << SDL_GameControllerGetStringForButton(c.button);
        press(pad, c.button, false);
        EXPECT_TRUE(keys_held().empty());
    }
    struct StickCase {
        SDL_GameControllerAxis axis;
        Sint16 value;
        std::set<int> keys;
    };
    const StickCase sticks[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, {SCAN_LEFT}},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, {SCAN_RIGHT}},
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}}, // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, {SCAN_UP}},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, {SCAN_DOWN}},
        {SDL_CONTROLLER_AXIS_RIGHTX, -32768, {}}, // the right stick is not bound
    };
    for (const StickCase& c : sticks) {
        SDL_JoystickSetVirtualAxis(pad, c.axis, c.value);
        EXPECT_EQ(keys_held(), c.keys) << c.axis << " at " << c.value;
        SDL_JoystickSetVirtualAxis(pad, c.axis, 0);
    }
    EXPECT_TRUE(keys_held().empty());
}

TEST_F(PadTest, BackHeldASecondGivesUpAndBackWithStartQuits) {
    // A pause before the first picture ends where it would have ended had it
    // begun at the launch; after one it lasts its whole length, as these
    // waits must from the press on.
    kit_present();
    SDL_Joystick* pad = plug_in();
    press(pad, SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(keys_held().empty());
    kit_wait_ms(600);
    EXPECT_TRUE(keys_held().empty());
    kit_wait_ms(500);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_K});
    press(pad, SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_TRUE(keys_held().empty());

    // Back then Start: Escape alone, never Space on the way.
    press(pad, SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(keys_held().empty());
    press(pad, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_ESCAPE});
    press(pad, SDL_CONTROLLER_BUTTON_BACK, false);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_SPACE});
}

TEST_F(PadTest, PadsComeAndGoAndAllDriveTheGame) {
    SDL_Joystick* first = plug_in();
    SDL_Joystick* second = plug_in();
    press(first, SDL_CONTROLLER_BUTTON_A, true);
    press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(keys_held(), (std::set<int>{SCAN_X, SCAN_RIGHT}));
    unplug(first);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_RIGHT});
    unplug(second);
    EXPECT_TRUE(keys_held().empty());
    SDL_Joystick* again = plug_in();
    press(again, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_Z});
}

TEST_F(PadTest, BindingsFromTheSettingsMoveButtons) {
    KitPrefs prefs;
    prefs.pad[KIT_JUMP][0] = PAD_Y;
    prefs.pad[KIT_JUMP][1] = PAD_NONE;
    kit_set_prefs(prefs);
    SDL_Joystick* pad = plug_in();
    press(pad, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(keys_held(), std::set<int>{SCAN_X});
    press(pad, SDL_CONTROLLER_BUTTON_Y, false);
    press(pad, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(keys_held().empty());
}

} // namespace
