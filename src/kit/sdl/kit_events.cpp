// Window events: closing, focus, resizing, the pads coming and going, and the
// hotkeys of the port (kit/kit_hotkeys.h), which act on key events (so the
// quickest tap counts) and never reach the game's key states. Pause lives
// here too: while paused no frame runs, the sound and the clock stand still
// and the program only waits for events.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit/sdl/kit_sdl_internal.h"
#include "kit/sdl/kit_words.h"

namespace {
constexpr int VOLUME_STEP = 10;

bool quit_seen = false;
bool paused_by_key = false;
bool paused_by_focus = false;
bool redraw_wanted = false;

bool paused() {
    return paused_by_key || paused_by_focus;
}

void prefs_changed() {
    sound_apply_volumes();
    if (kit.hooks.prefs_changed) kit.hooks.prefs_changed();
}

void toggle_fullscreen() {
    kit.prefs.fullscreen = !kit.prefs.fullscreen;
    window_apply_prefs();
    prefs_changed();
}

void step_volume(int step) {
    kit.prefs.master_volume = std::clamp(kit.prefs.master_volume + step, 0, 100);
    kit.prefs.mute = false;
    prefs_changed();
    overlay_notice(kit_word(KitWord::VOLUME, {std::to_string(kit.prefs.master_volume)}));
}

void toggle_mute() {
    kit.prefs.mute = !kit.prefs.mute;
    prefs_changed();
    overlay_notice(kit.prefs.mute
                       ? kit_word(KitWord::MUTED)
                       : kit_word(KitWord::VOLUME, {std::to_string(kit.prefs.master_volume)}));
}

void take_screenshot() {
    const std::string path = kit.hooks.screenshot_path ? kit.hooks.screenshot_path() : "";
    if (path.empty() || kit_save_screenshot(path.c_str()) != 0) {
        std::fprintf(stderr, "nupurika: cannot write a screenshot%s%s\n",
                     path.empty() ? "" : " to ", path.c_str());
        overlay_notice(kit_word(KitWord::NO_SHOT));
        return;
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    overlay_notice(path.substr(path.find_last_of('/') + 1));
}

void act(KitHotkeyAction action) {
    switch (action) {
    case KitHotkeyAction::fullscreen:
        toggle_fullscreen();
        break;
    case KitHotkeyAction::screenshot:
        take_screenshot();
        break;
    case KitHotkeyAction::frame_graph:
        frame_graph_toggle();
        break;
    case KitHotkeyAction::mute:
        toggle_mute();
        break;
    case KitHotkeyAction::volume_down:
        step_volume(-VOLUME_STEP);
        break;
    case KitHotkeyAction::volume_up:
        step_volume(VOLUME_STEP);
        break;
    case KitHotkeyAction::pause:
        paused_by_key = !paused_by_key;
        break;
    }
}

void on_key(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const KitHotkey* hotkey = kit_hotkey_for(direct_input_code(key.keysym.scancode), alt);
    if (!hotkey) return;
    act(hotkey->action);
    redraw_wanted = true;
}

void on_window(const SDL_WindowEvent& event) {
    if (!window_is(event.windowID)) return;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        paused_by_focus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        paused_by_focus = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_size_changed();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        window_exposed();
        break;
    default:
        break;
    }
    redraw_wanted = true;
}

void handle(const SDL_Event& event) {
    presses_event(event, paused());
    // The options screen opens over the pause, which its key ends.
    if (paused_by_key && presses_options_from_pause()) paused_by_key = false;
    switch (event.type) {
    case SDL_QUIT:
        quit_seen = true;
        break;
    case SDL_KEYDOWN:
        on_key(event.key);
        break;
    case SDL_WINDOWEVENT:
        on_window(event.window);
        break;
    case SDL_MOUSEMOTION:
        window_pointer_moved();
        break;
    case SDL_CONTROLLERDEVICEADDED:
        pad_added(event.cdevice.which);
        redraw_wanted = true;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        pad_removed(event.cdevice.which);
        redraw_wanted = true;
        break;
    default:
        break;
    }
}

void drain_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

// Shows the last picture dimmed and sleeps on the event queue until the
// pause ends; the clock then skips the time spent here.
void stay_paused() {
    const int64_t started = real_now_us();
    sound_pause(true);
    while (paused() && !quit_seen) {
        window_show(true);
        const int notice_ms = overlay_ms_to_change();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, notice_ms < 0 ? 1000 : std::max(notice_ms, 1)))
            handle(event);
        drain_events();
    }
    sound_pause(false);
    clock_stand_still(real_now_us() - started);
    redraw_wanted = true;
}
} // namespace

void kit_pause_window() {
    paused_by_key = true;
}

void events_reset() {
    quit_seen = false;
    paused_by_key = false;
    paused_by_focus = false;
    redraw_wanted = false;
    presses_forget();
}

bool pump_window() {
    drain_events();
    if (paused() && !quit_seen) stay_paused();
    window_hide_idle_pointer();
    // A hotkey or a new window size shows at once, even during a long wait.
    if (redraw_wanted) window_show(false);
    redraw_wanted = false;
    return !quit_seen;
}

void read_window_keys(uint8_t* keys) {
    // Not one of the game's clock readings: a replay, whose keys come from
    // its script, reads no keys, and its readings must line up with these.
    read_window_keys_at(keys, clock_now_us() / 1000);
}

void read_window_keys_at(uint8_t* keys, int64_t now_ms) {
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const bool alt = state[SDL_SCANCODE_LALT] || state[SDL_SCANCODE_RALT];
    // Every action's own key comes only from the keys bound to it.
    uint8_t deliver[256];
    for (int code = 0; code < 256; ++code)
        deliver[code] = kit_key_bindable(code) ? static_cast<uint8_t>(code) : 0;
    for (int action = 0; action < KIT_ACTION_COUNT; ++action)
        deliver[KIT_ACTION_CODES[action]] = 0;
    for (int action = 0; action < KIT_ACTION_COUNT; ++action)
        for (uint8_t key : kit.prefs.keys[action])
            if (kit_key_bindable(key)) deliver[key] = KIT_ACTION_CODES[action];
    for (int scancode = 0; scancode < count; ++scancode) {
        if (!state[scancode]) continue;
        const int code = direct_input_code(scancode);
        if (kit_hotkey_for(code, alt)) continue; // a hotkey, Alt+Enter among them
        if (code > 0 && deliver[code]) keys[deliver[code]] = 1;
    }
    pads_read(keys, now_ms);
}

void kit_read_player_keys(uint8_t keys[256]) {
    std::fill(keys, keys + 256, 0);
    if (kit.running && !kit.options.headless) read_window_keys_at(keys, real_now_us() / 1000);
}
