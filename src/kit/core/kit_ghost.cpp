// The ghost's state, kept here so that a headless run (and a test) reads
// what the window would draw; the window draws it in kit/sdl/kit_ghost_layer.cpp.
#include "kit/core/kit_internal.h"

namespace {
KitGhost ghost;
bool ghost_shown = false;
} // namespace

void kit_list_quiet_draws(std::vector<KitDraw>* draws) {
    kit.quiet_draws = draws;
}

void kit_show_ghost(const KitGhost* shown_ghost) {
    ghost_shown = shown_ghost != nullptr;
    if (ghost_shown) ghost = *shown_ghost;
}

const KitGhost* kit_ghost() {
    return ghost_shown ? &ghost : nullptr;
}
