/*
 * Keeps the running game's input in one static log and writes it out as a replay when a best score
 * is saved. best_log_begin resets the log; then each frame goes through best_log_after_scene,
 * which stores keys and checkpoints and may save, and after that through best_log_clock, which
 * stores the frame's clock readings. Once the full flag is set, by an exhausted buffer or by
 * best_log_give_up, it stays set until the next best_log_begin, and a new best then removes the
 * old replay instead of writing one.
 */
#include "port/best_replay_log.h"

#include "port/game_version.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "player/player_state.h"
#include "port/trace.h"
#include "screens/screens.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"

namespace {

// About 70 minutes of windowed play (a few clock readings a frame), and far
// more key changes and checkpoints than such a run makes.
constexpr int MOST_CHANGES = 1 << 16;
constexpr int MOST_SHIFTS = 1 << 20;
constexpr int MOST_CHECKPOINTS = 1 << 17;

struct KeptChange {
    int32_t frame;
    uint8_t down[32]; // one bit a scan code
};

struct KeptShift {
    int32_t frame;
    int32_t reading;
    int64_t us;
};

struct BestLog {
    bool on = false;
    bool full = false;
    bool practised = false; // best_log_give_up
    uint32_t seed = 0;
    BestReplayStart start;
    long writes_seen = 0;
    int changes = 0, shifts = 0, checkpoints = 0;
    KeptChange change[MOST_CHANGES];
    KeptShift shift[MOST_SHIFTS];
    HashCheckpoint checkpoint[MOST_CHECKPOINTS];
};

// Static storage, because the arrays are too big for a usual stack: the shifts alone are 2^20
// entries of 16 bytes, 16 MiB.
BestLog kept;

void keep_keys(long frame) {
    KeptChange now{static_cast<int32_t>(frame), {}};
    // Scan code k is bit k % 8 of byte k / 8, so code 10 is bit 2 of byte 1; replay_so_far unpacks
    // it the same way.
    for (int k = 0; k < 256; ++k)
        if (key_hold[k] > 0) now.down[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
    // The first call has nothing to compare with and stores its keys even when none is held, so
    // the log opens with a full key state.
    if (kept.changes > 0 && std::memcmp(kept.change[kept.changes - 1].down, now.down, 32) == 0)
        return;
    if (kept.changes == MOST_CHANGES) {
        kept.full = true;
        return;
    }
    kept.change[kept.changes++] = now;
}

// The replay up to this frame, whose scene saved the best score; the
// frame's clock readings so far and its hash close it.
BestReplay replay_so_far(long frame) {
    BestReplay replay;
    replay.start = kept.start;
    replay.score = player.score;
    replay.frames = frame;
    InputScript& script = replay.script;
    mark_with_this_game(script);
    script.has_seed = true;
    script.seed = kept.seed;
    script.changes.resize(static_cast<size_t>(kept.changes));
    for (int i = 0; i < kept.changes; ++i) {
        script.changes[i].frame = kept.change[i].frame;
        for (int k = 0; k < 256; ++k)
            script.changes[i].keys[k] = (kept.change[i].down[k / 8] >> (k % 8)) & 1;
    }
    // Shifts are stored flat and in frame order; a change of frame opens a new clock line, so
    // entries for frames 5, 5, 6 give two lines.
    for (int i = 0; i < kept.shifts; ++i) {
        const KeptShift& s = kept.shift[i];
        if (script.clock_lines.empty() || script.clock_lines.back().frame != s.frame)
            script.clock_lines.push_back({s.frame, {}});
        script.clock_lines.back().shifts.push_back({s.reading, s.us});
    }
    // best_log_clock runs only after the whole frame, so this frame's readings are not in the log
    // yet and are fetched here.
    if (!kit_clock_shifts().empty()) script.clock_lines.push_back({frame, kit_clock_shifts()});
    script.checkpoints.assign(kept.checkpoint, kept.checkpoint + kept.checkpoints);
    // On a multiple of CHECKPOINT_EVERY the log already holds this frame's hash, and
    // parse_input_script refuses two hash lines for one frame.
    if (script.checkpoints.empty() || script.checkpoints.back().frame != frame)
        script.checkpoints.push_back({frame, state_hash()});
    return replay;
}

void save_replay(long frame) {
    if (kept.full) {
        // A replay of an earlier best would not match the new one.
        if (unlink(best_score_path(BEST_REPLAY_NAME).c_str()) == 0 || errno != ENOENT)
            std::fprintf(stderr,
                         "nupurika: this run is too %s to keep the replay of its best "
                         "score\n",
                         kept.practised ? "far from its start after practice" : "long");
        return;
    }
    std::string failed;
    if (!write_best_score_file(BEST_REPLAY_NAME, best_replay_text(replay_so_far(frame)), failed))
        std::fprintf(stderr, "nupurika: replay of the best score not saved (%s: %s)\n",
                     failed.c_str(), std::strerror(errno));
}

} // namespace

void best_log_begin(uint32_t seed, const BestReplayStart& start) {
    kept.on = true;
    kept.full = false;
    kept.practised = false;
    kept.seed = seed;
    kept.start = start;
    kept.writes_seen = hi_score_writes;
    kept.changes = kept.shifts = kept.checkpoints = 0;
}

void best_log_after_scene(long frame) {
    if (!kept.on) return;
    if (frame == 1) kept.start.best = hi_score;
    // Keys and checkpoint go in before the save test below, so that a replay saved on this frame
    // includes the frame's own input.
    keep_keys(frame);
    if (frame % CHECKPOINT_EVERY == 0) {
        if (kept.checkpoints == MOST_CHECKPOINTS)
            kept.full = true;
        else
            kept.checkpoint[kept.checkpoints++] = {frame, state_hash()};
    }
    if (hi_score_writes == kept.writes_seen) return;
    kept.writes_seen = hi_score_writes;
    save_replay(frame);
}

void best_log_clock(long frame, const std::vector<KitClockShift>& shifts) {
    if (!kept.on) return;
    for (const KitClockShift& s : shifts) {
        if (kept.shifts == MOST_SHIFTS) {
            kept.full = true;
            return;
        }
        kept.shift[kept.shifts++] = {static_cast<int32_t>(frame), s.reading, s.us};
    }
}

void best_log_give_up() {
    kept.full = true;
    kept.practised = true;
}
