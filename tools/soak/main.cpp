// The soak: many seeds of random play through every stage of both map sets
// and the mini game, headless, with the game's rules checked after every
// frame. Built with the sanitizers it also turns any memory or undefined-
// behaviour fault into a stop. Exit status 0 when every run held up.
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "invariants.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "random_player.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/input_script.h"
#include "shell/session.h"
#include "world/world.h"

namespace {

struct Setup {
    const char* name;
    int stage;
    bool expert;
    bool mini;
};

// Every stage of both map sets, the mini game, and both endings (stage 5).
const Setup SETUPS[] = {
    {"stage1", 1, false, false},       {"stage2", 2, false, false},
    {"stage3", 3, false, false},       {"stage4", 4, false, false},
    {"expert-stage1", 1, true, false}, {"expert-stage2", 2, true, false},
    {"expert-stage3", 3, true, false}, {"expert-stage4", 4, true, false},
    {"mini-game", 1, false, true},     {"ending", 5, false, false},
    {"expert-ending", 5, true, false},
};
constexpr unsigned SETUP_COUNT = sizeof SETUPS / sizeof SETUPS[0];

struct SoakOptions {
    std::string data_dir = NUPURIKA_DATA_DIR;
    unsigned first_seed = 1;
    unsigned seeds = 2;
    long frames = 3000;
    std::string only; // one setup by name, or all
    bool render = true;
};

// What the runs went through, for the closing lines.
struct Tally {
    long frames = 0, runs = 0;
    long play_frames = 0, stage_clears = 0, lives_lost = 0, time_ups = 0, give_ups = 0;
    long game_overs = 0, ending_frames = 0, expert_switches = 0;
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
        else if (arg == "--first-seed")
            o.first_seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (arg == "--seeds")
            o.seeds = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (arg == "--frames")
            o.frames = std::strtol(value, nullptr, 10);
        else if (arg == "--only")
            o.only = value;
        else
            return false;
    }
    return o.frames > 0 && o.seeds > 0;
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
bool start_run(const Setup& setup, unsigned seed, bool render) {
    SessionOptions session;
    session.render = render;
    session.seed = seed;
    session.mini_game = setup.mini;
    session.stage = setup.stage;
    return start_session(session) == 0;
}

// Records the keys of each frame as the program's --record does.
struct KeyRecording final : FrameHooks {
    InputRecorder recorder;
    long frame = 0;
    void after_scene() override { record_frame(recorder, frame, key_hold); }
};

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
    if (after.stage > before.stage) ++t.stage_clears;
    if (after.lives < before.lives) ++t.lives_lost;
    if (after.expert && !before.expert) ++t.expert_switches;
    if (after.give_up && !before.give_up) ++t.give_ups;
    if (after.life_lost && !before.life_lost && remaining_seconds() <= 0) ++t.time_ups;
    if (after.scene == SCENE_INTERLUDE && before.scene == SCENE_PLAY && after.lives == 0)
        ++t.game_overs;
    if (after.stage == 5 && after.scene == SCENE_INTERLUDE) ++t.ending_frames;
}

// One seed of one setup; false (after saying why) when a rule broke or the
// frame loop ended early.
bool soak_run(unsigned index, unsigned seed, const SoakOptions& o, Tally& tally) {
    const Setup& setup = SETUPS[index];
    std::fprintf(stderr, "soak: %s seed %u\n", setup.name, seed);
    const bool started = start_run(setup, seed, o.render);
    RandomPlayer random_player;
    // One run in four mostly stands still, so its stage clock can run out;
    // the first seed idles in the mini game, whose clock is the shortest.
    start_random_player(random_player, seed * SETUP_COUNT + index, setup.expert,
                        (seed + index) % 4 == 1);
    KeyRecording recording;
    const std::string keys_path = "keys.txt";
    start_recording(recording.recorder, keys_path, seed);
    std::string broken = started ? broken_invariant() : "the kit did not start";
    long frame = 1;
    for (; broken.empty() && frame <= o.frames; ++frame) {
        uint8_t keys[256];
        next_keys(random_player, keys);
        const Watch before = watch();
        recording.frame = frame;
        const FrameEnd end = run_frame(keys, &recording);
        if (end == FrameEnd::QUIT) {
            broken = "the frame loop ended (a stage map is missing?)";
            break;
        }
        if (end == FrameEnd::LOOP_ENDED) broken = "the kit shut down";
        if (failed_map_path[0]) broken = std::string("missing stage map ") + failed_map_path;
        count(before, watch(), tally);
        ++tally.frames;
        if (broken.empty()) broken = broken_invariant();
    }
    stop_recording(recording.recorder);
    ++tally.runs;
    if (broken.empty()) return true;
    char folder[4096] = "";
    if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
    std::fprintf(stderr,
                 "soak: FAILED %s seed %u after frame %ld: %s\n"
                 "soak: replay with nupurika --headless --seed %u --stage %d%s "
                 "--input %s/%s --frames %ld\n",
                 setup.name, seed, frame, broken.c_str(), seed, setup.stage,
                 setup.mini ? " --mini-game" : "", folder, keys_path.c_str(), frame);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    SoakOptions o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: nupurika_soak [--data-dir DIR] [--first-seed N] [--seeds N] "
                             "[--frames N] [--only SETUP] [--no-render]\n");
        return 2;
    }
    const std::string folder = make_play_folder(o.data_dir);
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "soak: cannot make a play folder for '%s'\n", o.data_dir.c_str());
        return 2;
    }
    Tally tally;
    bool all_ok = true;
    for (unsigned seed = o.first_seed; all_ok && seed < o.first_seed + o.seeds; ++seed)
        for (unsigned index = 0; index < SETUP_COUNT; ++index) {
            if (!o.only.empty() && o.only != SETUPS[index].name) continue;
            if (!soak_run(index, seed, o, tally)) {
                all_ok = false;
                break;
            }
        }
    kit_end();
    std::fprintf(stderr,
                 "soak: %ld runs, %ld frames (%ld in play), seeds %u..%u, %ld frames each\n",
                 tally.runs, tally.frames, tally.play_frames, o.first_seed,
                 o.first_seed + o.seeds - 1, o.frames);
    std::fprintf(stderr,
                 "soak: %ld stage clears, %ld lives lost (%ld time-ups, %ld give-ups), "
                 "%ld game overs, %ld frames of the ending, %ld EXPERT switches\n",
                 tally.stage_clears, tally.lives_lost, tally.time_ups, tally.give_ups,
                 tally.game_overs, tally.ending_frames, tally.expert_switches);
    if (all_ok) {
        std::string cleanup = "rm -rf '" + folder + "'";
        if (std::system(cleanup.c_str()) != 0) return 1;
    }
    std::fprintf(stderr, "soak: %s\n", all_ok ? "no broken rule" : "FAILED");
    return all_ok ? 0 : 1;
}
