/*
 * Attaches a virtual controller with SDL's full standard set of axes and buttons, then opens it
 * for the caller.
 */
#include "virtual_pad.h"

#include <gtest/gtest.h>

SDL_Joystick* plug_in_virtual_pad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // A failed attach skips the open, so both expectations fail.
    SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    EXPECT_NE(pad, nullptr) << SDL_GetError();
    return pad;
}
