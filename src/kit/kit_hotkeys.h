// The window's hotkeys, listed once: the window acts on them
// (kit/sdl/kit_events.cpp), --help prints them, the settings refuse to bind
// them, and a test holds README.md's table of hotkeys to them. A hotkey acts
// on the quickest tap and never reaches the game, a recording or a replay.
#pragma once

#include <cstdint>

#include "kit/kit_scan_codes.h"

enum class KitHotkeyAction {
    fullscreen,
    screenshot,
    frame_graph,
    mute,
    volume_down,
    volume_up,
    pause
};

struct KitHotkey {
    uint8_t code;  // scan code
    bool with_alt; // acts only with Alt held; the key alone goes to the game
    const char* name;
    KitHotkeyAction action;
    // What it does, in --help; rows side by side with the same line share
    // one line there.
    const char* help;
};

inline constexpr KitHotkey KIT_HOTKEYS[] = {
    {SCAN_F11, false, "F11", KitHotkeyAction::fullscreen, "fullscreen on and off"},
    {SCAN_RETURN, true, "Alt+Enter", KitHotkeyAction::fullscreen, "fullscreen on and off"},
    {SCAN_F12, false, "F12", KitHotkeyAction::screenshot, "screenshot (its path is printed)"},
    {SCAN_F3, false, "F3", KitHotkeyAction::frame_graph, "frame-time graph on and off"},
    {SCAN_M, false, "M", KitHotkeyAction::mute, "mute and unmute"},
    {SCAN_MINUS, false, "-", KitHotkeyAction::volume_down, "master volume down by 10"},
    {SCAN_EQUALS, false, "=", KitHotkeyAction::volume_up, "master volume up by 10"},
    {SCAN_P, false, "P", KitHotkeyAction::pause, "pause and go on"},
    {SCAN_PAUSE, false, "Pause", KitHotkeyAction::pause, "pause and go on"},
};

// The hotkey a key press gives, Alt held or not; nullptr when it is none.
constexpr const KitHotkey* kit_hotkey_for(int scan_code, bool alt) {
    for (const KitHotkey& hotkey : KIT_HOTKEYS)
        if (hotkey.code == scan_code && (alt || !hotkey.with_alt)) return &hotkey;
    return nullptr;
}

// Whether the key alone is a hotkey, which the game never sees and no
// action may be bound to.
constexpr bool kit_is_hotkey(int scan_code) {
    return kit_hotkey_for(scan_code, false) != nullptr;
}
