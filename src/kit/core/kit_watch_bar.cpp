// The watch bar's state, kept here so that a headless run (and a test) reads
// what the window would draw; the window draws it in kit/sdl/kit_watch_bar_layer.cpp.
#include "kit/kit_port.h"

namespace {
KitWatchBar bar;
bool bar_shown = false;
} // namespace

void kit_show_watch_bar(const KitWatchBar* shown_bar) {
    bar_shown = shown_bar != nullptr;
    if (bar_shown) bar = *shown_bar;
}

const KitWatchBar* kit_watch_bar() {
    return bar_shown ? &bar : nullptr;
}
