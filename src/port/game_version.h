// What a recording says of the game that made it: "# game VERSION play
// FINGERPRINT", the version and a fingerprint of everything that decides
// play (the compiled maps and the rules' constants, taken at build time), so
// a replay that no longer holds can say it was made by another game.
#pragma once

#include <string>

#include "port/input_script.h"

// "# game VERSION play FINGERPRINT\n", or "" for a build without a
// fingerprint; it closes a recording, since a recording begins with its seed.
std::string game_version_line();

// Marks a script as made by this build.
void mark_with_this_game(InputScript& script);

// True, saying "NAME: recorded with another version of the game (VERSION)"
// on standard error, when the script names a fingerprint other than this
// build's. A script that names none is taken as this game's.
bool recorded_by_another_game(const InputScript& script, const std::string& name);

// The exit status of a check or watch of such a recording.
constexpr int ANOTHER_GAME_STATUS = 4;
