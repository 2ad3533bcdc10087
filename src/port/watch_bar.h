// What the watch bar shows of a watched run (kit_show_watch_bar draws it).
#pragma once

#include "kit/kit_port.h"
#include "port/watch_player.h"

// The position, the furthest frame played, each stage's start after the
// first, and "WATCH SPEED M:SS.hh / M:SS.hh" with speed such as "2x" or "paused".
KitWatchBar watch_bar(const WatchPlayer& watch, const char* speed);
