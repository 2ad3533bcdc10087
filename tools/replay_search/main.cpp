// Finds input scripts that play stages to their goal, by beam search over the
// deterministic headless game, and writes them for the replay tests.
//   nupurika_replay_search --data-dir build/data --stage 2 --out tests/replays/stage2.txt
//   nupurika_replay_search --data-dir build/data --expert --stage 3 --out tests/replays/estage3.txt
//   nupurika_replay_search --data-dir build/data --whole-game --out tests/replays/whole_game.txt
// It names the footholds from which the goal cannot be reached, and when a
// stage defeats it, where its best line got stuck (kept in OUT.failed).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "beam_search.h"
#include "game_driver.h"
#include "goal_distance.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"

namespace {

struct Options {
    DriverOptions driver;
    SearchOptions search;
    std::string out;
    bool expert = false;
    bool whole_game = false;
    bool show_distance = false; // print the map of steps to the goal
};

std::vector<uint8_t> keys;

bool step(uint8_t held) {
    keys.push_back(held);
    return play_frame(held);
}

// Until cond holds, with nothing held; false when the game ends first or
// it takes longer than any screen should.
template <typename Cond> bool idle_until(Cond cond) {
    for (int f = 0; f < 20000; ++f) {
        if (cond()) return true;
        if (!step(0)) return false;
    }
    return false;
}

// From the title into the first play frame: EXPERT wants Z and X held for
// 201 frames first; Space counts once no fade runs.
bool start_from_title(bool expert) {
    if (expert) {
        for (int f = 0; f < 201; ++f)
            if (!step(HOLD_Z | HOLD_X)) return false;
        if (!expert_mode) return false;
    }
    if (!idle_until([] { return fade_state == FADE_IDLE; })) return false;
    if (!step(HOLD_SPACE)) return false;
    return idle_until([] { return scene == SCENE_PLAY; });
}

bool play_stage(const Options& options) {
    const int this_stage = stage;
    const GoalDistance distance = measure_goal_distance();
    const auto holes = unreachable_footholds(distance);
    if (!holes.empty())
        std::fprintf(stderr, "stage %d: %zu footholds lead nowhere, first at row %d col %d\n",
                     this_stage, holes.size(), holes[0].first, holes[0].second);
    std::fprintf(stderr, "stage %d: goal at row %d col %d; the start is %d steps away\n",
                 this_stage, distance.goal_row, distance.goal_col,
                 player_goal_distance(distance, player.pos_x, player.pos_y));
    if (options.show_distance)
        for (int r = 0; r < distance.height; ++r) {
            std::fprintf(stderr, "%2d ", r);
            for (int c = 0; c < distance.width; ++c) {
                const int d = distance.at(r, c);
                std::fputc(d == GoalDistance::UNREACHABLE ? '.' : "0123456789"[d % 10], stderr);
            }
            std::fputc('\n', stderr);
        }
    const SearchResult found = search_stage_clear(distance, options.search);
    if (!found.cleared) {
        std::fprintf(stderr, "stage %d: not cleared: %s\n", this_stage, found.report.c_str());
        // The best line so far, for a look at where it stands.
        keys.insert(keys.end(), found.keys.begin(), found.keys.end());
        return false;
    }
    for (uint8_t held : found.keys)
        if (!step(held)) return false;
    if (!player.stage_clear) {
        std::fprintf(stderr, "stage %d: the found keys did not replay to the goal\n", this_stage);
        return false;
    }
    const long frames = static_cast<long>(found.keys.size());
    std::printf("stage %d%s: goal after %ld frames (%.1f s), %d s left on the clock, hp %d\n",
                this_stage, expert_mode ? " EXPERT" : "", frames, frames * 0.016,
                player.time_limit - player.elapsed_ms / 1000, player.hp);
    // The clear sequence and its time bonus, up to the next scene.
    return idle_until([&] { return stage == this_stage + 1 && scene != SCENE_PLAY; });
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data-dir")
            o.driver.data_dir = next();
        else if (a == "--out")
            o.out = next();
        else if (a == "--stage")
            o.driver.stage = std::atoi(next());
        else if (a == "--seed")
            o.driver.seed = static_cast<unsigned>(std::atoi(next()));
        else if (a == "--beam")
            o.search.beam_width = std::atoi(next());
        else if (a == "--expert")
            o.expert = true;
        else if (a == "--whole-game")
            o.whole_game = true;
        else if (a == "-v")
            o.search.verbose = true;
        else if (a == "--show-distance")
            o.show_distance = true;
        else
            return false;
    }
    return !o.driver.data_dir.empty() && !o.out.empty() && o.driver.stage >= 1 &&
           o.driver.stage <= 4 && o.search.beam_width > 0;
}

std::string header(const Options& o) {
    std::string text = "# Found by nupurika_replay_search: ";
    if (o.whole_game) return text + "the whole game from the title to the ending.\n";
    text += std::string(o.expert ? "EXPERT " : "") + "stage " + std::to_string(o.driver.stage) +
            " from the title to its clear.\n";
    if (o.driver.stage > 1) text += "# Run with --stage " + std::to_string(o.driver.stage) + ".\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: nupurika_replay_search --data-dir DIR --out FILE [--stage N] "
                     "[--expert] [--whole-game] [--seed N] [--beam WIDTH] [--show-distance] "
                     "[-v]\n");
        return 2;
    }
    // Paths on the command line are taken from where we started.
    char here[4096];
    const std::string out =
        o.out[0] == '/' || !getcwd(here, sizeof here) ? o.out : std::string(here) + "/" + o.out;
    if (!start_game(o.driver)) {
        std::fprintf(stderr, "cannot start the game in %s\n", o.driver.data_dir.c_str());
        return 1;
    }
    if (!start_from_title(o.expert)) {
        std::fprintf(stderr, "the title did not lead into play\n");
        return 1;
    }
    const int last = o.whole_game ? 4 : o.driver.stage;
    while (stage <= last) {
        if (!play_stage(o)) {
            std::ofstream(out + ".failed") << input_script_text(keys, o.driver.seed, header(o));
            std::fprintf(stderr, "the best line is in %s.failed\n", out.c_str());
            return 1;
        }
        if (stage <= last && !idle_until([] { return scene == SCENE_PLAY; })) return 1;
    }
    if (o.whole_game) {
        if (!idle_until([] { return ending_frame > 0; })) {
            std::fprintf(stderr, "the ending did not begin\n");
            return 1;
        }
        std::printf("ending reached at frame %zu\n", keys.size());
    }
    std::ofstream file(out);
    file << input_script_text(keys, o.driver.seed,
                              header(o) + "# frames " + std::to_string(keys.size()) + "\n");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
