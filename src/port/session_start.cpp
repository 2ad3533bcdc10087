#include "port/session_start.h"

#include "kit/kit_harness.h"
#include "shell/game_state.h"
#include "shell/snapshot.h"

namespace {

GameSnapshot start;
bool start_kept = false;

} // namespace

void keep_session_start() {
    save_snapshot(start);
    start_kept = true;
}

bool enter_session_start(const SessionOptions& options) {
    if (!start_kept) return false;
    // The kept state has had the opening fade that loading the assets starts
    // (and its wait on the clock); the rest is as start_session gives it for
    // these options, with the generator at their seed.
    restore_snapshot(start);
    const auto opening_fade = fade_state;
    const bool fade_finished = fade_done;
    apply_start_options(options);
    fade_state = opening_fade;
    fade_done = fade_finished;
    kit_set_random_state(options.seed);
    return true;
}
