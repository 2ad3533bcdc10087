// The soak: many seeds of random play through every stage of both map sets
// and the mini game, and runs that branch off the proof replays before their
// goals so that clears, time bonuses, the next stage's start, game over after
// a clear and the ending happen in every seed; headless, with the game's
// rules checked after every frame. Built with the sanitizers it also turns
// any memory or undefined-behaviour fault into a stop. Exit status 0 when
// every run held up and every clearing run cleared its stage.
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "invariants.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "port/input_script.h"
#include "random_player.h"
#include "replay_player.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "world/world.h"

namespace {

struct Setup {
    const char* name;
    int stage;
    bool expert;
    bool mini;
    const char* replay; // the proof replay a clearing run branches off, or null
};

// Every stage of both map sets, the mini game, both endings (stage 5), and a
// clearing run from each stage's proof replay.
const Setup SETUPS[] = {
    {"stage1", 1, false, false, nullptr},
    {"stage2", 2, false, false, nullptr},
    {"stage3", 3, false, false, nullptr},
    {"stage4", 4, false, false, nullptr},
    {"expert-stage1", 1, true, false, nullptr},
    {"expert-stage2", 2, true, false, nullptr},
    {"expert-stage3", 3, true, false, nullptr},
    {"expert-stage4", 4, true, false, nullptr},
    {"mini-game", 1, false, true, nullptr},
    {"ending", 5, false, false, nullptr},
    {"expert-ending", 5, true, false, nullptr},
    {"clear-stage1", 1, false, false, "stage1.txt"},
    {"clear-stage2", 2, false, false, "stage2.txt"},
    {"clear-stage3", 3, false, false, "stage3.txt"},
    {"clear-stage4", 4, false, false, "stage4.txt"},
    {"clear-expert-stage1", 1, true, false, "estage1.txt"},
    {"clear-expert-stage2", 2, true, false, "estage2.txt"},
    {"clear-expert-stage3", 3, true, false, "estage3.txt"},
    {"clear-expert-stage4", 4, true, false, "estage4.txt"},
};
constexpr unsigned SETUP_COUNT = sizeof SETUPS / sizeof SETUPS[0];

struct SoakOptions {
    std::string data_dir = NUPURIKA_DATA_DIR;
    std::string replay_dir = NUPURIKA_REPLAY_DIR;
    unsigned first_seed = 1;
    unsigned seeds = 2;
    long frames = 3000; // per run; a clearing run's count from its clear
    long seconds = 0;   // when not 0, no run starts after this many seconds
    std::string only;   // one setup by name, or all
    bool render = true;
};

// What the runs went through, for the closing lines.
struct Tally {
    long frames = 0, runs = 0;
    long play_frames = 0, stage_clears = 0, lives_lost = 0, time_ups = 0, give_ups = 0;
    long game_overs = 0, ending_frames = 0, expert_switches = 0;
    long clears[2][5] = {}; // by map set (EXPERT second) and stage
    long clearing_runs = 0, detour_clears = 0, rewinds = 0, game_overs_after_clear = 0;
};

bool parse(int argc, char** argv, SoakOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--no-render") {
            o.render = false;
            continue;
        }
        if (!value) return false;
        ++i;
        if (arg == "--data-dir")
            o.data_dir = value;
        else if (arg == "--replays")
            o.replay_dir = value;
        else if (arg == "--first-seed")
            o.first_seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (arg == "--seeds")
            o.seeds = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (arg == "--frames")
            o.frames = std::strtol(value, nullptr, 10);
        else if (arg == "--seconds")
            o.seconds = std::strtol(value, nullptr, 10);
        else if (arg == "--only")
            o.only = value;
        else
            return false;
    }
    return o.frames > 0 && o.seeds > 0 && o.seconds >= 0;
}

// A private folder with the data linked in, so the runs' best scores never
// touch the data folder itself.
std::string make_play_folder(const std::string& data_dir) {
    char data[PATH_MAX];
    if (!realpath(data_dir.c_str(), data)) return "";
    char pattern[] = "/tmp/nupurika_soak_XXXXXX";
    if (!mkdtemp(pattern)) return "";
    const std::string folder = pattern;
    for (const char* part : {"image", "sound", "map"}) {
        const std::string target = std::string(data) + "/" + part;
        if (symlink(target.c_str(), (folder + "/" + part).c_str()) != 0) return "";
    }
    return folder;
}

// The program's own session, so a run's recorded keys replay there:
// nupurika --headless --seed S --stage N [--mini-game] --input FILE.
bool start_run(const Setup& setup, unsigned long seed, bool render) {
    SessionOptions session;
    session.render = render;
    session.seed = static_cast<uint32_t>(seed);
    session.mini_game = setup.mini;
    session.stage = setup.stage;
    return start_session(session) == 0;
}

// Records the keys of each frame as the program's --record does.
struct KeyRecording final : FrameHooks {
    InputRecorder recorder;
    std::string path;
    unsigned long seed = 1;
    long frame = 0;
    void after_scene() override { record_frame(recorder, frame, key_hold); }
};

// After a rewind the game stands where the replay stood on this frame: the
// recording starts again with the replay's keys up to it, so it still plays
// the run from the start.
void restart_recording(KeyRecording& r, InputScript script, long frame) {
    stop_recording(r.recorder);
    start_recording(r.recorder, r.path, r.seed);
    script.next = 0;
    std::memset(script.held, 0, sizeof script.held);
    int32_t hold[256];
    for (long f = 1; f < frame; ++f) {
        const uint8_t* keys = keys_for_frame(script, f);
        for (int k = 0; k < 256; ++k)
            hold[k] = keys[k];
        record_frame(r.recorder, f, hold);
    }
}

// Counts what this frame brought, from the state before and after it.
struct Watch {
    int stage, lives, scene;
    bool expert, life_lost, give_up;
};
Watch watch() {
    return {stage, player.lives, scene, expert_mode, player.life_lost, player.give_up};
}
void count(const Watch& before, const Watch& after, Tally& t) {
    if (after.scene == SCENE_PLAY) ++t.play_frames;
    if (after.stage > before.stage) {
        ++t.stage_clears;
        if (before.stage >= 1 && before.stage <= 4) ++t.clears[before.expert][before.stage];
    }
    if (after.lives < before.lives) ++t.lives_lost;
    if (after.expert && !before.expert) ++t.expert_switches;
    if (after.give_up && !before.give_up) ++t.give_ups;
    if (after.life_lost && !before.life_lost && remaining_seconds() <= 0) ++t.time_ups;
    if (after.scene == SCENE_INTERLUDE && before.scene == SCENE_PLAY && after.lives == 0)
        ++t.game_overs;
    if (after.stage == 5 && after.scene == SCENE_INTERLUDE) ++t.ending_frames;
}

// The keys of a run: the careless player, or for a clearing run the player
// who follows a proof replay.
struct RunKeys {
    RandomPlayer random;
    ReplayPlayer replay;
    bool replaying = false;
    long frame = 0;         // the session frame of the last keys
    long steps = 0;         // frames played, rewound ones included
    long cleared_step = -1; // when the replay's stage was cleared
};

// Steps the run's keys on; true when the game was rewound to an earlier frame.
bool next_run_keys(RunKeys& run, uint8_t keys[256]) {
    ++run.steps;
    if (!run.replaying) {
        next_keys(run.random, keys);
        ++run.frame;
        return false;
    }
    const long last = run.frame;
    run.frame = next_replay_keys(run.replay, keys);
    if (run.cleared_step < 0 && replay_cleared(run.replay)) run.cleared_step = run.steps;
    return run.frame <= last;
}

// A run lasts its frames; a clearing run's count from its clear, and it
// gives up (and fails) when even a rewound replay should have cleared.
bool run_over(const RunKeys& run, long frames) {
    if (!run.replaying) return run.steps >= frames;
    if (run.cleared_step < 0) return run.steps >= 3 * run.replay.goal_frame + frames;
    return run.steps >= run.cleared_step + frames;
}

// One seed of one setup; false (after saying why) when a rule broke, the
// frame loop ended early or a clearing run never cleared.
bool soak_run(unsigned index, unsigned seed, const SoakOptions& o, Tally& tally) {
    const Setup& setup = SETUPS[index];
    std::fprintf(stderr, "soak: %s seed %u\n", setup.name, seed);
    const unsigned key_seed = seed * SETUP_COUNT + index;
    RunKeys run;
    run.replaying = setup.replay != nullptr;
    std::string broken;
    if (run.replaying &&
        !load_replay_player(run.replay, o.replay_dir + "/" + setup.replay, broken)) {
        std::fprintf(stderr, "soak: %s\n", broken.c_str());
        return false;
    }
    // The replay's path, traced once and kept for the later seeds.
    static std::vector<PathPoint> paths[SETUP_COUNT];
    if (run.replaying && paths[index].empty()) {
        trace_replay_path(run.replay, setup.stage);
        paths[index] = run.replay.path;
    }
    if (run.replaying) run.replay.path = paths[index];
    // A clearing run starts as its replay did; the soak's seed varies its detour.
    const unsigned long session_seed = run.replaying ? run.replay.seed : seed;
    const bool started = start_run(setup, session_seed, o.render);
    if (run.replaying)
        // Every other clearing run gives its lives up after the clear.
        start_replay_player(run.replay, key_seed, (seed + index) % 2 == 0);
    else
        // One run in four mostly stands still, so its stage clock can run out;
        // the first seed idles in the mini game, whose clock is the shortest.
        start_random_player(run.random, key_seed, setup.expert, (seed + index) % 4 == 1);
    KeyRecording recording;
    recording.path = "keys.txt";
    recording.seed = session_seed;
    start_recording(recording.recorder, recording.path, session_seed);
    const long game_overs = tally.game_overs;
    broken = started ? broken_invariant() : "the kit did not start";
    while (broken.empty() && !run_over(run, o.frames)) {
        uint8_t keys[256];
        if (next_run_keys(run, keys)) {
            ++tally.rewinds;
            restart_recording(recording, run.replay.script, run.frame);
        }
        const Watch before = watch();
        recording.frame = run.frame;
        const FrameEnd end = run_frame(keys, &recording);
        if (end == FrameEnd::QUIT) {
            broken = "the frame loop ended (a stage map is missing?)";
            break;
        }
        if (end == FrameEnd::LOOP_ENDED) broken = "the kit shut down";
        if (failed_map_path[0]) broken = std::string("missing stage map ") + failed_map_path;
        count(before, watch(), tally);
        if (run.replaying && stage != before.stage && before.stage == run.replay.stage_at_start &&
            run.replay.detoured && !run.replay.rewound)
            ++tally.detour_clears;
        ++tally.frames;
        if (broken.empty()) broken = broken_invariant();
    }
    stop_recording(recording.recorder);
    ++tally.runs;
    if (run.replaying) {
        ++tally.clearing_runs;
        if (replay_cleared(run.replay))
            tally.game_overs_after_clear += tally.game_overs - game_overs;
        if (broken.empty() && !replay_cleared(run.replay))
            broken = std::string("never cleared the stage of ") + setup.replay;
    }
    if (broken.empty()) return true;
    char folder[4096] = "";
    if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
    std::fprintf(stderr,
                 "soak: FAILED %s seed %u after frame %ld: %s\n"
                 "soak: replay with nupurika --headless --seed %lu --stage %d%s "
                 "--input %s/%s --frames %ld\n",
                 setup.name, seed, run.frame, broken.c_str(), session_seed, setup.stage,
                 setup.mini ? " --mini-game" : "", folder, recording.path.c_str(), run.frame);
    return false;
}

void print_tally(const Tally& t, const SoakOptions& o, unsigned last_seed) {
    std::fprintf(stderr,
                 "soak: %ld runs, %ld frames (%ld in play), seeds %u..%u, %ld frames each\n",
                 t.runs, t.frames, t.play_frames, o.first_seed, last_seed, o.frames);
    std::fprintf(stderr,
                 "soak: %ld stage clears, %ld lives lost (%ld time-ups, %ld give-ups), "
                 "%ld game overs, %ld frames of the ending, %ld EXPERT switches\n",
                 t.stage_clears, t.lives_lost, t.time_ups, t.give_ups, t.game_overs,
                 t.ending_frames, t.expert_switches);
    std::fprintf(stderr, "soak: clears by stage 1-4: %ld %ld %ld %ld, EXPERT %ld %ld %ld %ld\n",
                 t.clears[0][1], t.clears[0][2], t.clears[0][3], t.clears[0][4], t.clears[1][1],
                 t.clears[1][2], t.clears[1][3], t.clears[1][4]);
    std::fprintf(stderr,
                 "soak: %ld clearing runs: %ld cleared on their own detour, %ld rewound to "
                 "their branch; %ld game overs after a clear\n",
                 t.clearing_runs, t.detour_clears, t.rewinds, t.game_overs_after_clear);
}

} // namespace

int main(int argc, char** argv) {
    SoakOptions o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: nupurika_soak [--data-dir DIR] [--replays DIR] [--first-seed N] "
                     "[--seeds N] [--frames N] [--seconds N] [--only SETUP] [--no-render]\n");
        return 2;
    }
    const std::string folder = make_play_folder(o.data_dir);
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "soak: cannot make a play folder for '%s'\n", o.data_dir.c_str());
        return 2;
    }
    Tally tally;
    bool all_ok = true, out_of_time = false;
    const std::time_t start = std::time(nullptr);
    unsigned last_seed = o.first_seed;
    for (unsigned seed = o.first_seed; all_ok && !out_of_time && seed < o.first_seed + o.seeds;
         ++seed)
        for (unsigned index = 0; index < SETUP_COUNT; ++index) {
            if (!o.only.empty() && o.only != SETUPS[index].name) continue;
            if (o.seconds > 0 && std::time(nullptr) - start >= o.seconds) {
                out_of_time = true;
                break;
            }
            last_seed = seed;
            if (!soak_run(index, seed, o, tally)) {
                all_ok = false;
                break;
            }
        }
    kit_end();
    print_tally(tally, o, last_seed);
    if (all_ok) {
        std::string cleanup = "rm -rf '" + folder + "'";
        if (std::system(cleanup.c_str()) != 0) return 1;
    }
    std::fprintf(stderr, "soak: %s\n", all_ok ? "no broken rule" : "FAILED");
    return all_ok ? 0 : 1;
}
