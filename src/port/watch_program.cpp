#include "port/watch_program.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "port/best_score_aside.h"
#include "port/game_version.h"
#include "port/port_words.h"
#include "port/practice_recording.h"
#include "port/practice_times.h"
#include "port/quiet_frames.h"
#include "port/watch_bar.h"
#include "port/watch_player.h"
#include "port/wording_choice.h"
#include "shell/game_state.h"

namespace {

constexpr long FIVE_SECONDS = 312; // frames of 16 ms
constexpr long PRINT_EVERY = 625;  // headless: a position line every ten seconds
// Speeds in quarters of the game's own: 1/4, 1/2, 1, 2, 4, 8.
constexpr int SPEEDS[] = {1, 2, 4, 8, 16, 32};
constexpr int NORMAL_SPEED = 2;
// The part of a tick the first pass leaves to the window and the sleep's waking.
constexpr std::chrono::microseconds IDLE_MARGIN{3000};

struct WatchView {
    WatchPlayer watch;
    int speed = NORMAL_SPEED;
    bool paused = false;
    int budget = 0; // quarter frames owed at this speed
    bool told_mismatch = false;
    uint8_t last[256] = {};
    bool rewinding = false; // Backspace (pad: left shoulder) held
};

bool step(WatchView& v) {
    return watch_step(v.watch);
}

std::string mismatch_text(const WatchView& v, const std::string& path) {
    return path + ": frame " + std::to_string(v.watch.mismatch) +
           ": the recording's checkpoint does not hold here";
}

void tell_mismatch(WatchView& v, const std::string& path) {
    if (!v.watch.mismatch || v.told_mismatch) return;
    v.told_mismatch = true;
    std::fprintf(stderr, "nupurika: %s\n", mismatch_text(v, path).c_str());
    kit_show_notice(
        port_word(PortWord::CHECKPOINT_MISSED, {std::to_string(v.watch.mismatch)}).c_str(), 4000);
}

std::string speed_text(int speed) {
    const int quarters = SPEEDS[speed];
    if (quarters < 4) return "1/" + std::to_string(4 / quarters) + "x";
    return std::to_string(quarters / 4) + "x";
}

bool watch_pressed(const WatchView& v, const uint8_t keys[256], int code) {
    return keys[code] && !v.last[code];
}

// "watch: frame F of N (T s), stage S" on standard output: where the watch
// stands every ten seconds, at the end and after each seek.
void print_position(const WatchView& v) {
    std::printf("watch: frame %ld of %ld (%s s), stage %d\n", v.watch.frame, v.watch.run.last_frame,
                practice_time_text(v.watch.frame).c_str(), stage);
    std::fflush(stdout);
}

// The picture of the frame the seek lands on, and the music it wants.
void seek_and_show(WatchView& v, long frame) {
    watch_show(v.watch, frame);
    print_position(v);
}

// The next or the previous stage's start from where the watch stands.
long stage_start(const WatchView& v, bool next) {
    if (next) {
        for (long start : v.watch.stage_starts)
            if (start > v.watch.frame) return start;
        return v.watch.frame;
    }
    long found = 0;
    for (long start : v.watch.stage_starts)
        if (start < v.watch.frame) found = start;
    return found;
}

// Returns false when the player asks to stop.
bool read_controls(WatchView& v) {
    uint8_t keys[256];
    kit_read_player_keys(keys);
    if (watch_pressed(v, keys, SCAN_ESCAPE)) return false;
    v.rewinding = keys[SCAN_BACKSPACE] != 0;
    if (watch_pressed(v, keys, SCAN_SPACE)) v.paused = !v.paused;
    if (watch_pressed(v, keys, SCAN_PERIOD) && v.paused) step(v);
    if (watch_pressed(v, keys, SCAN_UP) && v.speed + 1 < static_cast<int>(std::size(SPEEDS)))
        ++v.speed;
    if (watch_pressed(v, keys, SCAN_DOWN) && v.speed > 0) --v.speed;
    if (watch_pressed(v, keys, SCAN_LEFT)) seek_and_show(v, v.watch.frame - FIVE_SECONDS);
    if (watch_pressed(v, keys, SCAN_RIGHT)) seek_and_show(v, v.watch.frame + FIVE_SECONDS);
    if (watch_pressed(v, keys, SCAN_PAGEUP)) seek_and_show(v, stage_start(v, false));
    if (watch_pressed(v, keys, SCAN_PAGEDOWN)) {
        // A stage not reached yet is found by playing on to it.
        long target = stage_start(v, true);
        if (target == v.watch.frame) {
            const size_t known = v.watch.stage_starts.size();
            const QuietFrames quiet;
            while (v.watch.stage_starts.size() == known && step(v)) {
            }
            target = v.watch.frame;
        }
        seek_and_show(v, target);
    }
    std::copy(keys, keys + 256, v.last);
    return true;
}

int watch_in_window(WatchView& v, const std::string& path) {
    using clock = std::chrono::steady_clock;
    auto next_tick = clock::now();
    for (;;) {
        const bool was_rewinding = v.rewinding;
        if (!read_controls(v)) break;
        follow_player_wording(false);
        // The states stepped back to may want another track than the card plays.
        if (was_rewinding && !v.rewinding) kit_sync_music();
        bool shown = false;
        if (v.rewinding) {
            // Back one frame a tick, the game's own picture of each.
            shown = watch_step_back(v.watch) && v.watch.frame > 0;
        } else if (!v.paused) {
            v.budget += SPEEDS[v.speed];
            for (; v.budget >= 4; v.budget -= 4) {
                shown = step(v) || shown;
                if (v.watch.frame % PRINT_EVERY == 0) print_position(v);
            }
        }
        tell_mismatch(v, path);
        const KitWatchBar bar =
            watch_bar(v.watch, v.paused ? "paused" : speed_text(v.speed).c_str());
        kit_show_watch_bar(&bar);
        // Between the game's frames the window still answers and shows the bar.
        if (!shown) {
            kit_present();
            if (kit_pump_messages() != 0) break;
        }
        if (v.watch.ended) break;
        next_tick += std::chrono::microseconds(KIT_FRAME_US);
        // What the tick leaves plays the first pass on, so seeks anywhere stay quick.
        watch_pass_until(v.watch, next_tick - IDLE_MARGIN);
        std::this_thread::sleep_until(next_tick);
    }
    return v.watch.mismatch ? 3 : 0;
}

int watch_headless(WatchView& v, const std::string& path, const Options& options) {
    while ((options.frames <= 0 || v.watch.frame < options.frames) && step(v)) {
        for (const FrameFile& f : options.screenshots)
            if (f.frame == v.watch.frame && kit_save_screenshot(f.path.c_str()) != 0)
                std::fprintf(stderr, "nupurika: cannot write screenshot '%s'\n", f.path.c_str());
        if (v.watch.frame % PRINT_EVERY == 0 || v.watch.frame == v.watch.run.last_frame)
            print_position(v);
        tell_mismatch(v, path);
    }
    return v.watch.mismatch ? 3 : 0;
}

} // namespace

namespace {

SessionOptions watch_session(const Options& options) {
    SessionOptions session;
    session.headless = options.headless;
    session.render = options.render;
    session.stage = options.stage;
    session.mini_game = options.mini_game;
    return session;
}

// The watch of a run already opened, to its end or until the player stops it.
int watch_opened(WatchView& v, const Options& options, const std::string& name) {
    follow_player_wording(options.pad_prompts);
    const int status =
        options.headless ? watch_headless(v, name, options) : watch_in_window(v, name);
    kit_show_watch_bar(nullptr);
    kit_end();
    kit_set_window_virtual_clock(false);
    return status;
}

} // namespace

int run_watch(const Options& options) {
    ScriptRun run;
    std::string error;
    if (!load_script_run(options.watch_path, run, error)) {
        std::fprintf(stderr, "nupurika: %s\n", error.c_str());
        return 2;
    }
    if (recorded_by_another_game(run.script, options.watch_path)) return ANOTHER_GAME_STATUS;
    kit_set_window_virtual_clock(!options.headless);
    WatchView v;
    // A kept practice run plays from the state it started from.
    GameSnapshot start;
    const bool practice = read_practice_start(options.watch_path, start);
    if (!(practice
              ? open_practice_watch(v.watch, std::move(run), start, watch_session(options), error)
              : open_watch(v.watch, std::move(run), watch_session(options), error))) {
        std::fprintf(stderr, "nupurika: %s\n", error.c_str());
        kit_set_window_virtual_clock(false);
        return 2;
    }
    return watch_opened(v, options, options.watch_path);
}

int run_watch_best(const Options& options) {
    BestReplay replay;
    std::string path;
    if (!read_best_replay(replay, path)) return 2;
    if (recorded_by_another_game(replay.script, path)) return ANOTHER_GAME_STATUS;
    // Its checkpoints hold only with the best score its title read.
    BestScoreAside aside;
    if (!enter_best_score_aside(replay.start.best, aside)) return 1;
    SessionOptions session = watch_session(options);
    session.stage = replay.start.stage;
    session.lives = replay.start.lives;
    session.score = replay.start.score;
    session.mini_game = replay.start.mini_game;
    ScriptRun run;
    make_script_run(replay.script, run);
    kit_set_window_virtual_clock(!options.headless);
    WatchView v;
    std::string error;
    int status = 1;
    if (open_watch(v.watch, std::move(run), session, error)) {
        status = watch_opened(v, options, path);
    } else {
        std::fprintf(stderr, "nupurika: %s\n", error.c_str());
        kit_set_window_virtual_clock(false);
    }
    leave_best_score_aside(aside);
    return status;
}
