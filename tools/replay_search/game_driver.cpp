#include "game_driver.h"

#include <stdlib.h>
#include <unistd.h>

#include "port/input_script.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"
#include "shell/session.h"

namespace {

void keys_to_states(uint8_t keys, uint8_t states[256]) {
    for (int i = 0; i < 256; ++i)
        states[i] = 0;
    states[KEY_LEFT] = (keys & HOLD_LEFT) != 0;
    states[KEY_RIGHT] = (keys & HOLD_RIGHT) != 0;
    states[KEY_X] = (keys & HOLD_X) != 0;
    states[KEY_Z] = (keys & HOLD_Z) != 0;
    states[KEY_SPACE] = (keys & HOLD_SPACE) != 0;
}

} // namespace

// The program's own session and frame, so a script found here replays there
// frame for frame.
bool start_game(const DriverOptions& options) {
    if (chdir(options.data_dir.c_str()) != 0) return false;
    // A search that reaches a game over or the ending saves a best score:
    // never into the data folder, where it would change every replay's start.
    char scores[] = "/tmp/nupurika_search_XXXXXX";
    if (!mkdtemp(scores)) return false;
    set_best_score_dir(scores);
    SessionOptions session;
    session.seed = options.seed;
    session.stage = options.stage;
    return start_session(session) == 0;
}

bool play_frame(uint8_t keys) {
    uint8_t states[256];
    keys_to_states(keys, states);
    return run_frame(states, nullptr) == FrameEnd::NEXT;
}

std::string input_script_text(const std::vector<uint8_t>& keys, unsigned seed,
                              const std::string& comment) {
    InputScript script;
    script.has_seed = true;
    script.seed = seed;
    int held = 0; // before frame 1 nothing is held
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == held) continue;
        held = keys[i];
        KeyChange change{};
        change.frame = static_cast<long>(i + 1);
        keys_to_states(keys[i], change.keys);
        script.changes.push_back(change);
    }
    // Nothing stays held after the last frame of the replay.
    if (held != 0) script.changes.push_back(KeyChange{static_cast<long>(keys.size() + 1), {}});
    return input_script_text(script, comment);
}
