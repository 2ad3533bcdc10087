// Game pads through SDL's game-controller interface: any number may come and
// go at any moment, and all of them drive the game together. A pad gives the
// game nothing but the keys its buttons are bound to, so recordings and
// replays only ever see keys.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "kit/sdl/kit_sdl_internal.h"
#include "kit/sdl/kit_words.h"

namespace {
constexpr int MAX_PADS = 8;
constexpr int STICK_DEAD_ZONE = 16000; // of 32767: about half way
constexpr int64_t GIVE_UP_HOLD_MS = 1000;

static_assert(int{PAD_A} == int{SDL_CONTROLLER_BUTTON_A} &&
              int{PAD_START} == int{SDL_CONTROLLER_BUTTON_START} &&
              int{PAD_DPAD_RIGHT} == int{SDL_CONTROLLER_BUTTON_DPAD_RIGHT} &&
              int{PAD_BUTTON_COUNT} == int{SDL_CONTROLLER_BUTTON_MISC1});

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    int64_t down_since[PAD_BUTTON_COUNT]; // kit clock when a button went down; -1 up
};

Pad pads[MAX_PADS];
bool started = false;

bool chord_held(const bool* down, const KitPadButton* chord) {
    bool any = false;
    for (int i = 0; i < KIT_BINDINGS; ++i) {
        if (chord[i] == PAD_NONE) continue;
        if (!down[chord[i]]) return false;
        any = true;
    }
    return any;
}

// Whether a button of the chord other than this one is down.
bool other_chord_button_down(KitPadButton button, const bool* down, const KitPadButton* chord) {
    if (std::find(chord, chord + KIT_BINDINGS, button) == chord + KIT_BINDINGS) return false;
    for (int i = 0; i < KIT_BINDINGS; ++i)
        if (chord[i] != PAD_NONE && chord[i] != button && down[chord[i]]) return true;
    return false;
}

// Whether the settings give the button to an action.
bool bound(KitPadButton button) {
    for (const auto& buttons : kit.prefs.pad)
        if (std::find(std::begin(buttons), std::end(buttons), button) != std::end(buttons))
            return true;
    return false;
}

// The keys one pad holds. The quit chord wins over its buttons' own actions,
// and a chord button gives nothing else while another of the chord is down,
// so Back + Start never starts a game on the way to quitting.
void read_pad(Pad& pad, uint8_t* keys, int64_t now_ms) {
    bool down[PAD_BUTTON_COUNT];
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
        down[b] = SDL_GameControllerGetButton(pad.controller,
                                              static_cast<SDL_GameControllerButton>(b)) != 0;
        if (!down[b])
            pad.down_since[b] = -1;
        else if (pad.down_since[b] < 0)
            pad.down_since[b] = now_ms;
    }
    const KitPadButton* quit = kit.prefs.pad[KIT_QUIT];
    if (chord_held(down, quit)) {
        keys[KIT_ACTION_CODES[KIT_QUIT]] = 1;
        return;
    }
    for (int action = 0; action < KIT_ACTION_COUNT; ++action) {
        if (action == KIT_QUIT) continue;
        for (KitPadButton button : kit.prefs.pad[action]) {
            if (button == PAD_NONE || !down[button]) continue;
            if (action != KIT_GIVE_UP && other_chord_button_down(button, down, quit)) continue;
            if (action == KIT_GIVE_UP && now_ms - pad.down_since[button] < GIVE_UP_HOLD_MS)
                continue;
            keys[KIT_ACTION_CODES[action]] = 1;
        }
    }
    for (const KitPadKey& extra : KIT_PAD_KEYS)
        if (down[extra.button] && !bound(extra.button)) keys[extra.code] = 1;
    const int x = SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (x < -STICK_DEAD_ZONE) keys[KIT_ACTION_CODES[KIT_LEFT]] = 1;
    if (x > STICK_DEAD_ZONE) keys[KIT_ACTION_CODES[KIT_RIGHT]] = 1;
    if (y < -STICK_DEAD_ZONE) keys[KIT_ACTION_CODES[KIT_UP]] = 1;
    if (y > STICK_DEAD_ZONE) keys[KIT_ACTION_CODES[KIT_DOWN]] = 1;
}

std::string pad_name(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name ? name : "";
}
} // namespace

void pads_start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    started = true;
    // SDL's own mappings, then the player's for pads it does not know; the
    // pads already plugged in arrive as device-added events.
    if (!kit.pad_mappings_path.empty()) {
        if (std::FILE* file = std::fopen(kit.pad_mappings_path.c_str(), "r")) {
            std::fclose(file);
            if (SDL_GameControllerAddMappingsFromFile(kit.pad_mappings_path.c_str()) < 0)
                std::fprintf(stderr, "nupurika: %s: %s\n", kit.pad_mappings_path.c_str(),
                             SDL_GetError());
        }
    }
}

void pads_stop() {
    for (Pad& pad : pads) {
        if (pad.controller) SDL_GameControllerClose(pad.controller);
        pad = Pad{};
    }
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

void pad_added(int device_index) {
    if (!started) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (const Pad& pad : pads)
        if (pad.controller && pad.id == id) return; // already open
    for (Pad& pad : pads) {
        if (pad.controller) continue;
        pad.controller = SDL_GameControllerOpen(device_index);
        if (!pad.controller) return;
        pad.id = id;
        std::fill(pad.down_since, pad.down_since + PAD_BUTTON_COUNT, -1);
        overlay_notice(kit_word(KitWord::PAD_IN, {pad_name(pad.controller)}));
        return;
    }
}

void pad_removed(int instance_id) {
    for (Pad& pad : pads) {
        if (!pad.controller || pad.id != instance_id) continue;
        overlay_notice(kit_word(KitWord::PAD_OUT, {pad_name(pad.controller)}));
        SDL_GameControllerClose(pad.controller);
        pad = Pad{};
    }
}

void pads_read(uint8_t* keys, int64_t now_ms) {
    for (Pad& pad : pads)
        if (pad.controller) read_pad(pad, keys, now_ms);
}
