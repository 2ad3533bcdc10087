// A standard pad plugged in through SDL's virtual joysticks, for the tests
// of pads in the kit and in the options screen.
#pragma once

#include <SDL.h>

// Opened; nullptr (with a failed expectation) when SDL cannot make one. The
// kit sees it at its next event pump.
SDL_Joystick* plug_in_virtual_pad();
