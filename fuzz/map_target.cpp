// Stage maps: any bytes as a map file, then the spawner over the grid they
// made, then a few frames of play on it. The grid, the pools and the player
// must stay inside their rules throughout.
#include <cstring>

#include "../tools/soak/invariants.h"
#include "fuzz_support.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "world/world.h"

namespace {

// Enough frames for enemies to move, platforms to carry and blocks to be
// bumped; few enough to keep thousands of maps a second.
constexpr int PLAY_FRAMES = 12;

void check(const char* when) {
    const std::string broken = broken_invariant();
    fuzz_check(broken.empty(), std::string(when) + ": " + broken);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (start_fuzz_kit(false), true);
    (void)started;
    reset_game_state();
    const int values = read_map_text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    fuzz_check(values >= 0 && static_cast<size_t>(values) <= size, "more values than bytes");
    check("after reading");
    spawn_from_map();
    check("after spawning");
    // Play as a stage start leaves it: the play scene, keys from the input's
    // first bytes so different maps see different moves.
    scene = SCENE_PLAY;
    fade_state = FADE_IDLE;
    uint8_t keys[256] = {};
    for (int frame = 0; frame < PLAY_FRAMES; ++frame) {
        const uint8_t pick = size > 0 ? data[frame % size] : 0;
        std::memset(keys, 0, sizeof keys);
        keys[KEY_RIGHT] = (pick & 1) != 0;
        keys[KEY_LEFT] = (pick & 2) != 0;
        keys[KEY_X] = (pick & 4) != 0;
        keys[KEY_Z] = (pick & 8) != 0;
        const FrameEnd end = run_frame(keys, nullptr);
        if (end == FrameEnd::QUIT) break;
        check("after a play frame");
        if (end == FrameEnd::LOOP_ENDED) break;
    }
    return 0;
}
