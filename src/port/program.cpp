/*
 * Takes the program from its command line to its exit status. run_program settles the options,
 * input script, seed, output files and data folder, then either hands over to a check or watch
 * mode or calls start_and_run. That starts the session and lets run_frames play until a quit, a
 * frame limit, the end of practice or a failed checkpoint. The Harness is shared by all of these:
 * the loop sets its frame number before each frame, and its hooks use that number to record, trace
 * and compare the frame.
 */
#include "port/program.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "port/best_replay_log.h"
#include "port/best_score_place.h"
#include "port/check_best.h"
#include "port/data_folder.h"
#include "port/input_script.h"
#include "port/options.h"
#include "port/options_screen.h"
#include "port/port.h"
#include "port/practice_flow.h"
#include "port/save_notice.h"
#include "port/session_start.h"
#include "port/settings.h"
#include "port/trace.h"
#include "port/watch_program.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "world/world.h"

namespace {

// Everything that happens around the frames in a headless or recorded run.
struct Harness final : FrameHooks {
    explicit Harness(const Options& o) : options(o) {}
    // A reference, not a copy: the options must outlive the harness, as they do in run_program.
    const Options& options;
    InputScript script;
    bool scripted = false;
    InputRecorder recorder;
    std::FILE* trace = nullptr;
    long frame = 0;
    bool diverged = false; // a checkpoint of the script did not hold
    PracticeFlow flow;

    void after_scene() override {
        show_save_notice();
        if (recorder.file) {
            record_frame(recorder, frame, key_hold);
            record_hash(recorder, frame, state_hash());
        }
        if (trace) {
            const std::string line = frame_trace_line(frame, kit_trace_take());
            std::fwrite(line.data(), 1, line.size(), trace);
            std::fputc('\n', trace);
        }
        // Practice frames stay out of the best-score log, which follows the normal game only.
        if (flow.mode == FlowMode::GAME) best_log_after_scene(frame);
        if (frame == options.slow_frame.frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.slow_frame.ms));
        if (scripted) check_hash();
    }
    void check_hash() {
        const std::string missed = missed_checkpoint(script, options.input_path, frame);
        if (missed.empty()) return;
        std::fprintf(stderr, "nupurika: %s\n", missed.c_str());
        // Only a mark: the frame is finished first, then run_frames stops and start_and_run
        // returns 3.
        diverged = true;
    }
    // A picture or map dump that cannot be written is reported, and the run goes on with its exit
    // status unchanged.
    void after_present() override {
        for (const FrameFile& f : options.screenshots)
            if (f.frame == frame && kit_save_screenshot(f.path.c_str()) != 0)
                std::fprintf(stderr, "nupurika: cannot write screenshot '%s'\n", f.path.c_str());
        for (const FrameFile& f : options.map_dumps)
            if (f.frame == frame && !dump_map(f.path))
                std::fprintf(stderr, "nupurika: cannot write map dump '%s'\n", f.path.c_str());
    }
};

// Frames count from 1, and a last_frame of 0 or less sets no limit.
void run_frames(Harness& harness, long last_frame) {
    for (long frame = 1;; ++frame) {
        // The options screen's frames are none of the game's in a window,
        // where recordings number the game's frames; a headless run, which
        // has no presses to close it, shows it for the rest of the run.
        while (harness.flow.options.open) {
            if (!run_window_options_frame(harness.flow.options, harness.flow.pad_prompts)) return;
            if (!harness.options.headless) continue;
            harness.frame = frame;
            harness.after_present();
            // The limit is tested here too, since this inner loop does not reach the test below.
            // With the screen open from frame 5 and a limit of 8, frames 5 to 8 are shown and the
            // run ends.
            if (last_frame > 0 && frame >= last_frame) return;
            ++frame;
        }
        harness.frame = frame;
        // Both stay null without a script; with one, clock is also null on frames that have no
        // clock line.
        const uint8_t* keys = nullptr;
        const std::vector<KitClockShift>* clock = nullptr;
        if (harness.scripted) {
            keys = keys_for_frame(harness.script, frame);
            const ClockLine* line = clock_line_at(harness.script, frame);
            if (line) clock = &line->shifts;
        }
        // Read before the frame is run, because the frame itself may change the mode; its clock
        // shifts belong to the mode it began in.
        const bool in_game = harness.flow.mode == FlowMode::GAME;
        bool practice_ended = false;
        const FrameEnd end = run_flow_frame(harness.flow, keys, &harness, clock, practice_ended);
        if (end == FrameEnd::QUIT) record_frame(harness.recorder, frame, key_hold);
        record_clock(harness.recorder, frame, kit_clock_shifts());
        if (in_game) best_log_clock(frame, kit_clock_shifts());
        if (practice_ended) return;
        // The first checkpoint that does not hold ends the run.
        if (end != FrameEnd::NEXT || harness.diverged) return;
        if (last_frame > 0 && frame >= last_frame) return;
    }
}

// The command line wins over the script's seed. A headless run with neither gets 1, so that it
// repeats exactly; a window gets the current time, cut to 32 bits.
unsigned long choose_seed(const Options& options, const Harness& harness) {
    if (options.seed_given) return options.seed;
    if (harness.scripted && harness.script.has_seed) return harness.script.seed;
    if (options.headless) return 1;
    return static_cast<unsigned long>(std::time(nullptr)) & 0xFFFFFFFFUL;
}

int start_and_run(const Options& options, Harness& harness, unsigned long seed) {
    SessionOptions session;
    session.headless = options.headless;
    session.render = options.render;
    session.seed = static_cast<uint32_t>(seed);
    session.trace = harness.trace != nullptr;
    session.mini_game = options.mini_game;
    session.stage = options.stage;
    session.lives = options.lives;
    session.score = static_cast<int32_t>(options.score);
    // Null means a normal game; the same pointer shapes both the session options and the flow.
    const PracticeStage* practice = options.practice ? &options.practice_stage : nullptr;
    BestReplayStart start;
    start.stage = options.stage;
    start.lives = options.lives;
    start.score = session.score;
    start.mini_game = options.mini_game;
    best_log_begin(session.seed, start);
    // Below zero the start failed, zero lets the frames run, and above zero they are skipped but
    // the kit is still shut down.
    const int started = start_session(flow_session_options(session, practice));
    // This has to come before the first frame, while the state is still untouched by play.
    keep_session_start(); // where a ghost of hiscore.replay's run starts
    begin_practice_flow(harness.flow, session, practice, options.headless && practice);
    harness.flow.options_on_title = options.open_options;
    harness.flow.pad_prompts = options.pad_prompts;
    if (started < 0) {
        if (options.headless) return -1;
        std::fprintf(stderr,
                     "nupurika: cannot open a window: %s; use --headless to run without one\n",
                     kit_init_error());
        return 1;
    }
    if (started == 0) {
        if (!options.headless) greet_first_start();
        kit_allow_options(true);
        run_frames(harness, options.frames);
        kit_allow_options(false);
    }
    kit_end();
    // A failed checkpoint outranks a missing map, so a run with both returns 3.
    if (harness.diverged) return 3;
    // Looked at after the run, so a map that failed to open during play also counts.
    if (failed_map_path[0] != '\0') {
        std::fprintf(stderr, "nupurika: cannot open the stage map '%s'\n", failed_map_path);
        return 1;
    }
    return 0;
}

} // namespace

int run_program(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "nupurika: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("nupurika %s\n", NUPURIKA_VERSION);
        return 0;
    }
    Harness harness(options);
    if (!options.input_path.empty()) {
        if (!load_input_script(options.input_path, harness.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        harness.scripted = true;
    }
    // The script must be loaded by now, as it may carry the seed, and the recording opened below
    // needs the result.
    const unsigned long seed = choose_seed(options, harness);
    if (!options.trace_path.empty()) {
        harness.trace = std::fopen(options.trace_path.c_str(), "w");
        if (!harness.trace) {
            std::fprintf(stderr, "nupurika: cannot write the trace '%s'\n",
                         options.trace_path.c_str());
            return 2;
        }
    }
    if (!options.record_path.empty() &&
        !start_recording(harness.recorder, options.record_path, seed)) {
        std::fprintf(stderr, "nupurika: cannot write the recording '%s'\n",
                     options.record_path.c_str());
        return 2;
    }
    if (!options.frame_times_path.empty() &&
        !kit_frame_times_open(options.frame_times_path.c_str())) {
        std::fprintf(stderr, "nupurika: cannot write the frame times '%s'\n",
                     options.frame_times_path.c_str());
        return 2;
    }
    if (options.reset_settings && !reset_settings(settings_path())) return 2;
    std::string data_error;
    const DataPlace data_place = enter_data_folder(options.data_dir, data_error);
    if (data_place == DataPlace::NONE) {
        std::fprintf(stderr, "nupurika: %s\n", data_error.c_str());
        // A folder named on the command line that fails is a bad option, 2; failing to find one
        // unaided is 1.
        return options.data_dir.empty() ? 1 : 2;
    }
    choose_best_score_dir(data_place);
    // The check needs the best-score folder chosen just above, but no session, so it ends the
    // program here.
    if (options.check_best) return check_best_score();

    // The settings and hooks of the window outlast the kit's configuration.
    start_port(options);
    // The names of the backgrounds are a loading trace for headless runs.
    print_background_names = options.headless;
    if (!options.watch_path.empty() || options.watch_best) {
        // When both are given, watch_best wins over a watch path.
        const int watched = options.watch_best ? run_watch_best(options) : run_watch(options);
        if (harness.trace) std::fclose(harness.trace);
        return watched;
    }
    // The status is held back until the recording is stopped and the trace closed, so failed runs
    // finish their files too.
    const int status = start_and_run(options, harness, seed);
    stop_recording(harness.recorder);
    kit_frame_times_open(nullptr);
    if (harness.trace) std::fclose(harness.trace);
    return status;
}
