#include "port/game_version.h"

#include <cstdio>

#if __has_include("play_fingerprint.h")
#include "play_fingerprint.h"
#else
// A build that does not make the fingerprint (the browser's) writes none and
// checks none.
constexpr const char* PLAY_FINGERPRINT = "";
#endif

std::string game_version_line() {
    if (!*PLAY_FINGERPRINT) return "";
    return std::string("# game ") + NUPURIKA_VERSION + " play " + PLAY_FINGERPRINT + "\n";
}

void mark_with_this_game(InputScript& script) {
    script.game_version = NUPURIKA_VERSION;
    script.play_fingerprint = PLAY_FINGERPRINT;
}

bool recorded_by_another_game(const InputScript& script, const std::string& name) {
    if (script.play_fingerprint.empty() || !*PLAY_FINGERPRINT ||
        script.play_fingerprint == PLAY_FINGERPRINT)
        return false;
    std::fprintf(stderr, "nupurika: %s: recorded with another version of the game (%s)\n",
                 name.c_str(), script.game_version.c_str());
    return true;
}
