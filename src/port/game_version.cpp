/*
 * Supplies, stamps and compares the build's version and play fingerprint. Only the fingerprint
 * decides recorded_by_another_game, so a script of a different version with the same fingerprint
 * is still taken as this game's.
 */
#include "port/game_version.h"

#include <cstdio>

#include "play_fingerprint.h"

std::string game_version_line() {
    return std::string("# game ") + NUPURIKA_VERSION + " play " + PLAY_FINGERPRINT + "\n";
}

void mark_with_this_game(InputScript& script) {
    script.game_version = NUPURIKA_VERSION;
    script.play_fingerprint = PLAY_FINGERPRINT;
}

bool recorded_by_another_game(const InputScript& script, const std::string& name) {
    if (script.play_fingerprint.empty() || script.play_fingerprint == PLAY_FINGERPRINT)
        return false;
    std::fprintf(stderr, "nupurika: %s: recorded with another version of the game (%s)\n",
                 name.c_str(), script.game_version.c_str());
    return true;
}
