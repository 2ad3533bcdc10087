// The presses the options screen reads: keys and pad buttons as the window's
// events bring them, so the quickest tap counts and a key can be bound by
// what it is, whatever action it gives now. The last device pressed decides
// which names the hints give, and the options key or button asks the port
// to open the options screen.
#include <cstdlib>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
constexpr int KEPT = 32;
constexpr int STICK_PUSH = 16000; // as far as the game reads a push

KitPress kept[KEPT];
int first = 0, count = 0;
bool from_pad = false;
bool options_allowed = false;
bool options_asked = false;
bool options_from_pause = false;

void keep(const KitPress& press, bool paused) {
    from_pad = press.pad;
    const bool options =
        press.pad ? press.code == KIT_OPTIONS_PAD_BUTTON : press.code == KIT_OPTIONS_KEY;
    if (options && options_allowed) {
        options_asked = true;
        options_from_pause = paused;
    }
    if (count == KEPT) {
        first = (first + 1) % KEPT;
        --count;
    }
    kept[(first + count) % KEPT] = press;
    ++count;
}
} // namespace

void presses_event(const SDL_Event& event, bool paused) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const int code = direct_input_code(event.key.keysym.scancode);
        if (code > 0) keep({false, static_cast<uint8_t>(code)}, paused);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button < PAD_BUTTON_COUNT) {
        keep({true, event.cbutton.button}, paused);
    } else if (event.type == SDL_CONTROLLERAXISMOTION && std::abs(event.caxis.value) > STICK_PUSH) {
        from_pad = true;
    }
}

void presses_forget() {
    first = count = 0;
    from_pad = false;
    options_asked = options_from_pause = false;
}

bool presses_options_from_pause() {
    return options_asked && options_from_pause;
}

void kit_allow_options(bool allowed) {
    options_allowed = allowed;
    if (!allowed) options_asked = options_from_pause = false;
}

int kit_take_presses(KitPress* out, int max) {
    int taken = 0;
    while (count > 0 && taken < max) {
        out[taken++] = kept[first];
        first = (first + 1) % KEPT;
        --count;
    }
    return taken;
}

bool kit_last_input_from_pad() {
    return from_pad;
}

bool kit_take_options_request(bool* from_pause) {
    const bool asked = options_asked;
    if (from_pause) *from_pause = asked && options_from_pause;
    options_asked = options_from_pause = false;
    return asked;
}
