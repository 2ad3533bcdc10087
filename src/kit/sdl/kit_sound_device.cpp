// The window's sound card: opened on the worker while the game starts, and
// paused with the game. The mixer itself, which the headless run decodes
// with too, is kit/core/kit_sound.cpp.
#include <SDL_mixer.h>

#include <cstdio>

#include "kit/sdl/kit_sdl_internal.h"

void sound_open_device() {
    sound_device_job = background_run([] {
        if (open_mixer(true)) return;
        std::fprintf(stderr, "nupurika: no sound device (%s); playing silent\n", SDL_GetError());
        open_mixer(false);
    });
}

void sound_pause(bool paused) {
    if (!mixer_ready()) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}
