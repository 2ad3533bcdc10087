// hiscore.replay: any bytes as the replay of a best score. A replay is taken
// or refused with "NAME:LINE: reason" or "NAME: reason"; a taken one written
// back reads back the same, and frames of play started as it says, with its
// keys and clock readings (which may move the clock anywhere), keep every
// rule of the game.
#include <cstring>
#include <string>

#include "../tools/soak/invariants.h"
#include "fuzz_support.h"
#include "player/player_state.h"
#include "port/best_replay.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "world/world.h"

namespace {

// A small stage: ground, blocks, enemies and the start.
constexpr char STAGE[] = "8,4,\n"
                         "191,191,191,191,191,191,191,191,\n"
                         "128,191,63,80,95,191,64,65,\n"
                         "191,129,143,160,160,163,175,159,\n"
                         "1,1,1,1,1,1,1,1,\n";

// The stage clock and the pacing read the clock on every frame of play.
constexpr long PLAY_FRAMES = 24;

void check_same(const BestReplay& a, const BestReplay& b) {
    fuzz_check(a.score == b.score && a.frames == b.frames && a.start.stage == b.start.stage &&
                   a.start.lives == b.start.lives && a.start.score == b.start.score &&
                   a.start.mini_game == b.start.mini_game && a.start.best == b.start.best &&
                   a.script.seed == b.script.seed &&
                   a.script.changes.size() == b.script.changes.size() &&
                   a.script.checkpoints.size() == b.script.checkpoints.size() &&
                   a.script.clock_lines.size() == b.script.clock_lines.size(),
               "a replay written back reads differently");
}

void play(BestReplay& replay) {
    reset_game_state();
    stage = replay.start.stage;
    if (replay.start.lives > 0) player.lives = replay.start.lives;
    player.score = replay.start.score;
    read_map_text(STAGE, static_cast<int>(sizeof STAGE - 1));
    spawn_from_map();
    scene = SCENE_PLAY;
    fade_state = FADE_IDLE;
    for (long frame = 1; frame <= PLAY_FRAMES; ++frame) {
        const ClockLine* line = clock_line_at(replay.script, frame);
        const FrameEnd end = run_frame(keys_for_frame(replay.script, frame), nullptr,
                                       line ? &line->shifts : nullptr);
        if (end == FrameEnd::QUIT) return;
        const std::string broken = broken_invariant();
        fuzz_check(broken.empty(), "frame " + std::to_string(frame) + ": " + broken);
        if (end == FrameEnd::LOOP_ENDED) return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (start_fuzz_kit(false), true);
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    BestReplay replay;
    std::string error;
    if (!parse_best_replay(text, "fuzz.replay", replay, error)) {
        fuzz_check(error.rfind("fuzz.replay:", 0) == 0 && error.size() > 14,
                   "a refusal without place and reason: " + error);
        return 0;
    }
    const std::string written = best_replay_text(replay);
    BestReplay again;
    fuzz_check(parse_best_replay(written, "again.replay", again, error),
               "a replay written back is refused: " + error);
    check_same(replay, again);
    fuzz_check(best_replay_text(again) == written, "a replay written twice differs");
    play(again);
    return 0;
}
