// The player's settings file, settings.ini in the config folder: window,
// sound, keyboard and pad bindings, as "name = value" lines under [sections].
// A bad line is reported and skipped; the rest applies, and nothing in the
// file can stop the game.
#pragma once

#include <string>
#include <vector>

#include "kit/kit_port.h"

// Applies the lines of text over prefs. Each bad line adds
// "settings.ini:LINE: reason" to errors.
void parse_settings(const std::string& text, KitPrefs& prefs, std::vector<std::string>& errors);

// The whole file for prefs, which parse_settings reads back to the same prefs.
std::string settings_text(const KitPrefs& prefs);

// Reads the file over prefs; a missing file leaves them, an unreadable one
// is reported. Errors go to standard error.
void load_settings(const std::string& path, KitPrefs& prefs);

// Writes the file atomically (a temporary file, synced, renamed over it),
// making its folder; false with a message on standard error.
bool save_settings(const std::string& path, const KitPrefs& prefs);

// Keeps the old file as settings.ini.old and writes the defaults.
bool reset_settings(const std::string& path);

// The name a keyboard binding uses for a scan code ("Left", "X"), and back;
// -1 for a name no key has.
std::string settings_key_name(int scan_code);
int settings_key_code(const std::string& name);
