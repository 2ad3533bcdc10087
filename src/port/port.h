// What a windowed run adds around the game: the player's settings, the
// window icon, pad mappings and screenshots in the player's own folders.
#pragma once

#include "port/options.h"

// Before kit_init: reads settings.ini, lets the command line win, and lends
// the kit its hooks. Does nothing for a headless run, which stays the same
// on every machine.
void start_port(const Options& options);

// Once the window shows the game: on the first start (no settings.ini yet)
// a notice names the options key and pad button, and settings.ini is written.
void greet_first_start();

// A setting the player changed (kit_set_prefs) goes into settings.ini, which
// is written again; what only the command line asked for stays out of it.
void save_prefs_changes();

// The settings a reset gives: the defaults, in the locale's language.
KitPrefs default_prefs();

// The path of settings.ini.
std::string settings_path();
