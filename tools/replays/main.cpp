// Plays replay scripts headless, as the program does, and checks that each
// still clears its stage and that its hash checkpoints hold. With --update it
// writes fresh checkpoints into every replay that still clears its stage:
// for a change meant to alter play. A replay that no longer clears is never
// rewritten (find a new one with nupurika_replay_search).
//   nupurika_replays --data-dir build/data [--update] tests/replays/*.txt
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/player_state.h"
#include "port/input_script.h"
#include "port/trace.h"
#include "shell/game_state.h"
#include "shell/session.h"

namespace {

// The number after `prefix` on a comment line of the text, or fallback.
long comment_number(const std::string& text, const std::string& prefix, long fallback) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return fallback;
}

// The comment lines that carry no data (seed, hash and clock lines are
// written anew), in their order.
std::string plain_comments(const std::string& text) {
    std::istringstream lines(text);
    std::string line, kept;
    while (std::getline(lines, line)) {
        if (line.rfind("#", 0) != 0) continue;
        if (line.rfind("# seed", 0) == 0 || line.rfind("# hash", 0) == 0 ||
            line.rfind("# clock", 0) == 0)
            continue;
        kept += line + "\n";
    }
    return kept;
}

struct Watch final : FrameHooks {
    long frame = 0;
    long last_frame = 0;
    std::vector<HashCheckpoint> hashes; // every CHECKPOINT_EVERY frames and the last
    int clears = 0;
    bool was_clear = false;
    int fewest_lives = 99;
    void after_scene() override {
        if (frame % CHECKPOINT_EVERY == 0 || frame == last_frame)
            hashes.push_back({frame, state_hash()});
        if (scene != SCENE_PLAY) return;
        fewest_lives = std::min(fewest_lives, static_cast<int>(player.lives));
        if (player.stage_clear && !was_clear) ++clears;
        was_clear = player.stage_clear;
    }
};

// Plays one replay; false when it could not be read or does not clear.
bool check(const std::string& path, const std::string& data_dir, bool update) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    InputScript script;
    std::string error;
    if (!file || !parse_input_script(text.str(), path, script, error)) {
        std::fprintf(stderr, "%s\n",
                     error.empty() ? ("cannot read " + path).c_str() : error.c_str());
        return false;
    }
    const int first_stage = static_cast<int>(comment_number(text.str(), "# Run with --stage ", 1));
    Watch watch;
    watch.last_frame = comment_number(text.str(), "# frames ", 0);
    if (watch.last_frame <= 0) {
        std::fprintf(stderr, "%s: no '# frames N' line\n", path.c_str());
        return false;
    }
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(data_dir.c_str()) != 0) return false;
    SessionOptions session;
    session.seed = script.has_seed ? static_cast<uint32_t>(script.seed) : 1;
    session.stage = first_stage;
    bool ran = start_session(session) == 0;
    for (long f = 1; ran && f <= watch.last_frame; ++f) {
        watch.frame = f;
        const ClockLine* line = clock_line_at(script, f);
        ran = run_frame(keys_for_frame(script, f), &watch, line ? &line->shifts : nullptr) ==
              FrameEnd::NEXT;
    }
    const bool cleared = watch.clears >= 1 && watch.fewest_lives >= 3 && stage > first_stage;
    if (chdir(here) != 0) return false;
    long differs = 0;
    for (const HashCheckpoint& old : script.checkpoints) {
        const HashCheckpoint* now = nullptr;
        for (const HashCheckpoint& h : watch.hashes)
            if (h.frame == old.frame) now = &h;
        if (!now || now->hash != old.hash) {
            differs = old.frame;
            break;
        }
    }
    std::printf("%s: %s; %s\n", path.c_str(),
                cleared ? "clears its stage" : "DOES NOT CLEAR ITS STAGE",
                script.checkpoints.empty() ? "no checkpoints"
                : differs ? ("checkpoints differ from frame " + std::to_string(differs)).c_str()
                          : "every checkpoint holds");
    if (!update) return cleared && differs == 0 && !script.checkpoints.empty();
    if (!cleared) {
        std::fprintf(stderr, "%s: not rewritten: it no longer clears its stage\n", path.c_str());
        return false;
    }
    script.checkpoints = watch.hashes;
    std::ofstream out(path);
    out << input_script_text(script, plain_comments(text.str()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    std::string data_dir = NUPURIKA_DATA_DIR;
    bool update = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--update")
            update = true;
        else if (arg == "--data-dir" && i + 1 < argc)
            data_dir = argv[++i];
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: nupurika_replays [--data-dir DIR] [--update] REPLAY...\n");
        return 2;
    }
    bool all = true;
    for (const std::string& file : files)
        all = check(file, data_dir, update) && all;
    return all ? 0 : 1;
}
