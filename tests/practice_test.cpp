// Practice runs, headless: a stage played by the normal rules (its replay's
// checkpoints hold up to the goal), timed from its first frame of play to
// the clear, with lives that never run out and the best score untouched; the
// best times kept in the player's data folder, a bad line of that file
// reported by its number and left out; Backspace held walks back through the
// frames as they were, F5 and F9 save and load, and either way the same keys
// from there replay the same states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

const std::string PRACTICE_SOURCE = NUPURIKA_SOURCE_DIR;

// A data folder of its own (the generated data linked in) and a player's
// data folder of its own, so nothing is written where other tests look.
struct PracticeFolders {
    PracticeFolders() {
        namespace fs = std::filesystem;
        for (const char* part : {"image", "sound", "map"})
            fs::create_directory_symlink(fs::path(NUPURIKA_DATA_DIR) / part, fs::path(data) / part);
        setenv("XDG_DATA_HOME", player.c_str(), 1);
    }
    ~PracticeFolders() { unsetenv("XDG_DATA_HOME"); }
    std::string times() const { return read_file(player + "/nupurika/practice-times.txt"); }
    bool best_score_written() const {
        return std::filesystem::exists(data + "/hiscore.dat") ||
               std::filesystem::exists(data + "/hiscore.replay");
    }
    const std::string data = make_temp_dir();
    const std::string player = make_temp_dir();
};

RunResult practise(const PracticeFolders& folders, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--no-render", "--data-dir", folders.data};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_nupurika(args);
}

// Frames of play before the goal in a normal run's trace: what the practice
// timer must count.
long frames_to_goal(const std::string& trace) {
    long frames = 0;
    for (const std::string& line : read_lines(trace)) {
        const size_t player = line.find("\"player\":");
        if (json_number(line, "scene") != 2 || player == std::string::npos) continue;
        if (line.find("\"stage_clear\":true", player) != std::string::npos) return frames;
        ++frames;
    }
    return -1;
}

// The line the program says a clear with (a headless run also names the
// backgrounds it loads).
std::string clear_line(const RunResult& r) {
    const size_t at = r.out.find("practice ");
    return at == std::string::npos ? "" : r.out.substr(at, r.out.find('\n', at) + 1 - at);
}

// "12.34": frames of 16 ms as seconds with hundredths.
std::string seconds_text(long frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld", frames * 16 / 1000, frames * 16 % 1000 / 10);
    return text;
}

} // namespace

TEST(Practice, ClearsAStageByTheNormalRulesAndKeepsItsBestTime) {
    const PracticeFolders folders;
    const std::string replay = PRACTICE_SOURCE + "/tests/replays/stage2.txt";
    const std::string trace = folders.player + "/normal.jsonl";
    const RunResult normal = practise(
        folders, {"--input", replay, "--stage", "2", "--frames", "2552", "--trace", trace});
    ASSERT_EQ(normal.status, 0) << normal.err;
    const long frames = frames_to_goal(trace);
    ASSERT_GT(frames, 1000);
    std::filesystem::remove(folders.data + "/hiscore.dat");

    // The replay's checkpoints hold all the way to the goal, where practice ends.
    const RunResult first = practise(folders, {"--practice", "2", "--input", replay});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string time = seconds_text(frames);
    EXPECT_EQ(clear_line(first),
              "practice 2: cleared in " + time + " s (new best " + time + " s)\n");
    EXPECT_EQ(folders.times(), "2 " + std::to_string(frames) + "\n");
    const RunResult again = practise(folders, {"--practice", "2", "--input", replay});
    EXPECT_EQ(clear_line(again), "practice 2: cleared in " + time + " s (best " + time + " s)\n");
    // A better time kept from before stays, and the file is left as it was.
    write_file(folders.player + "/nupurika/practice-times.txt", "E1 77\n2 100\n");
    const RunResult slower = practise(folders, {"--practice", "2", "--input", replay});
    EXPECT_EQ(clear_line(slower), "practice 2: cleared in " + time + " s (best 1.60 s)\n");
    EXPECT_EQ(folders.times(), "E1 77\n2 100\n");
    EXPECT_FALSE(folders.best_score_written());
}

// A give-up with the last life ends a normal game and saves its best score;
// in practice the life comes back, the stage starts again, and no best
// score is written.
TEST(Practice, LivesNeverRunOutAndTheBestScoreIsUntouched) {
    const PracticeFolders folders;
    std::string keys;
    for (const std::string& line : read_lines(PRACTICE_SOURCE + "/tests/fixtures/best_score.txt"))
        if (line.find("ESCAPE") == std::string::npos) keys += line + "\n";
    write_file(folders.player + "/keys.txt", keys + "900 K\n901\n");
    const std::string trace = folders.player + "/practice.jsonl";
    const RunResult normal = practise(
        folders, {"--lives", "1", "--input", folders.player + "/keys.txt", "--frames", "1500"});
    ASSERT_EQ(normal.status, 0) << normal.err;
    ASSERT_TRUE(folders.best_score_written()) << "the give-up no longer ends the game";
    std::filesystem::remove(folders.data + "/hiscore.dat");
    std::filesystem::remove(folders.data + "/hiscore.replay");

    const RunResult practice =
        practise(folders, {"--practice", "1", "--lives", "1", "--input",
                           folders.player + "/keys.txt", "--frames", "1500", "--trace", trace});
    ASSERT_EQ(practice.status, 0) << practice.err;
    EXPECT_FALSE(folders.best_score_written());
    int plays = 0;
    long last_scene = -1;
    for (const std::string& line : read_lines(trace)) {
        const long scene = json_number(line, "scene");
        if (scene == 2 && last_scene != 2) ++plays;
        last_scene = scene;
    }
    EXPECT_EQ(plays, 3) << "play resumes after each of the two give-ups";
    EXPECT_EQ(json_number(read_lines(trace).back(), "lives",
                          read_lines(trace).back().find("\"player\":")),
              1);
}

TEST(Practice, ABadLineOfTheTimesIsReportedByItsNumberAndLeftOut) {
    const PracticeFolders folders;
    std::filesystem::create_directories(folders.player + "/nupurika");
    write_file(folders.player + "/nupurika/practice-times.txt",
               "1 100000\nbogus 12\nE3 100\n2 x\nMINI 7 8\n");
    const RunResult r = practise(
        folders, {"--practice", "1", "--input", PRACTICE_SOURCE + "/tests/replays/stage1.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string path = folders.player + "/nupurika/practice-times.txt";
    EXPECT_NE(r.err.find(path + ":2: 'bogus' is not a practice stage (line ignored)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(path + ":4: 'x' is not a number of frames"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(path + ":5: '8' after the frames"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(":1:"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(":3:"), std::string::npos) << r.err;
    // The good lines stay, the new best replaces the old, the bad lines go.
    const std::string times = folders.times();
    EXPECT_EQ(times.substr(0, 2), "1 ");
    EXPECT_LT(std::atol(times.c_str() + 2), 100000);
    EXPECT_NE(times.find("\nE3 100\n"), std::string::npos) << times;
    EXPECT_EQ(times.find("MINI"), std::string::npos) << times;
}

// Each practice stage opens on its own map and mode, straight from the title.
TEST(Practice, StartsTheChosenStageAndMode) {
    const PracticeFolders folders;
    const struct {
        const char* name;
        long stage;
        const char* expert;
        const char* mini;
    } cases[] = {
        {"3", 3, "false", "false"}, {"E4", 4, "true", "false"}, {"MINI", 1, "false", "true"}};
    for (const auto& c : cases) {
        const std::string trace = folders.player + "/" + c.name + ".jsonl";
        const RunResult r =
            practise(folders, {"--practice", c.name, "--frames", "600", "--trace", trace});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string last = read_lines(trace).back();
        EXPECT_EQ(json_number(last, "scene"), 2) << c.name << " is not in play by frame 600";
        EXPECT_EQ(json_number(last, "stage"), c.stage) << c.name;
        EXPECT_EQ(json_member(last, "expert_mode"), c.expert) << c.name;
        EXPECT_EQ(json_member(last, "mini_game"), c.mini) << c.name;
    }
    const RunResult bad = practise(folders, {"--practice", "5"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "nupurika: --practice needs 1 to 4, E1 to E4 or MINI, not '5'\n");
}

namespace {

// The keys of a replay on each frame 1..frames, as a script line's words.
std::vector<std::string> practice_keys_by_frame(const std::string& path, long frames) {
    std::vector<std::string> keys(static_cast<size_t>(frames) + 1);
    std::string held;
    std::vector<std::pair<long, std::string>> changes;
    for (const std::string& line : read_lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        changes.emplace_back(std::atol(line.c_str()),
                             space == std::string::npos ? "" : line.substr(space + 1));
    }
    size_t next = 0;
    for (long frame = 1; frame <= frames; ++frame) {
        while (next < changes.size() && changes[next].first <= frame)
            held = changes[next++].second;
        keys[static_cast<size_t>(frame)] = held;
    }
    return keys;
}

// A script holding keys[frame] on every frame from 1.
std::string script_of(const std::vector<std::string>& keys) {
    std::string text = "# seed 1\n";
    for (size_t frame = 1; frame < keys.size(); ++frame)
        if (frame == 1 || keys[frame] != keys[frame - 1])
            text += std::to_string(frame) + (keys[frame].empty() ? "" : " " + keys[frame]) + "\n";
    return text;
}

std::vector<std::string> trace_hashes(const std::string& trace) {
    std::vector<std::string> hashes = {""}; // frames count from 1
    for (const std::string& line : read_lines(trace))
        hashes.push_back(json_member(line, "hash"));
    return hashes;
}

// Stage 1's replay in practice, and the same run with the keys `edit` makes.
struct EditedPractice {
    std::vector<std::string> plain, edited; // the hash after each frame
    std::string plain_clear, edited_clear;  // what each said at the goal
};

EditedPractice practise_edited(const PracticeFolders& folders,
                               std::vector<std::string> (*edit)(const std::vector<std::string>&)) {
    const std::vector<std::string> keys =
        practice_keys_by_frame(PRACTICE_SOURCE + "/tests/replays/stage1.txt", 4000);
    EditedPractice out;
    const struct {
        std::string script;
        std::vector<std::string>& hashes;
        std::string& clear;
    } runs[] = {{script_of(keys), out.plain, out.plain_clear},
                {script_of(edit(keys)), out.edited, out.edited_clear}};
    for (const auto& run : runs) {
        write_file(folders.player + "/keys.txt", run.script);
        const std::string trace = folders.player + "/trace.jsonl";
        const RunResult r = practise(folders, {"--practice", "1", "--input",
                                               folders.player + "/keys.txt", "--trace", trace});
        EXPECT_EQ(r.status, 0) << r.err;
        run.hashes = trace_hashes(trace);
        // The time alone: the second run's is no new best.
        run.clear = clear_line(r).substr(0, clear_line(r).find(" ("));
    }
    return out;
}

constexpr long REWIND_AT = 1000, REWOUND = 100;
constexpr long SAVED_AT = 900, LOADED_AT = 1200;

} // namespace

// Backspace held for 100 frames shows the 100 frames before, one by one, as
// they were; the same keys played again from there lead through the same
// states to the goal in the same time, as if the 100 frames had never been.
TEST(Practice, RewindShowsEachEarlierFrameAndPlaysOnAsBefore) {
    const PracticeFolders folders;
    const EditedPractice runs = practise_edited(folders, [](const std::vector<std::string>& keys) {
        std::vector<std::string> edited(keys.begin(), keys.begin() + REWIND_AT);
        edited.insert(edited.end(), REWOUND, "0x0E");
        edited.insert(edited.end(), keys.begin() + REWIND_AT - REWOUND, keys.end());
        return edited;
    });
    ASSERT_GT(runs.plain.size(), 1500u);
    ASSERT_EQ(runs.edited.size(), runs.plain.size() + 2 * REWOUND);
    for (long back = 1; back <= REWOUND; ++back)
        ASSERT_EQ(runs.edited[REWIND_AT - 1 + back], runs.plain[REWIND_AT - 1 - back])
            << "rewound frame " << back;
    for (size_t frame = REWIND_AT + REWOUND; frame < runs.edited.size(); ++frame)
        ASSERT_EQ(runs.edited[frame], runs.plain[frame - 2 * REWOUND]) << "frame " << frame;
    EXPECT_FALSE(runs.plain_clear.empty());
    EXPECT_EQ(runs.edited_clear, runs.plain_clear) << "the timer went back with the game";
}

// F5 saves the state before its frame and F9 puts it back: from there the
// same keys lead through the same states to the goal in the same time.
TEST(Practice, ALoadedStatePlaysOnAsFromTheSave) {
    const PracticeFolders folders;
    const EditedPractice runs = practise_edited(folders, [](const std::vector<std::string>& keys) {
        std::vector<std::string> edited(keys.begin(), keys.begin() + LOADED_AT);
        edited[SAVED_AT] += " 0x3F";
        edited.push_back(keys[SAVED_AT] + " 0x43");
        edited.insert(edited.end(), keys.begin() + SAVED_AT + 1, keys.end());
        return edited;
    });
    ASSERT_GT(runs.plain.size(), 1500u);
    const long shift = LOADED_AT - SAVED_AT;
    ASSERT_EQ(runs.edited.size(), runs.plain.size() + shift);
    for (size_t frame = SAVED_AT; frame < LOADED_AT; ++frame)
        ASSERT_EQ(runs.edited[frame], runs.plain[frame]) << "F5 changed frame " << frame;
    for (size_t frame = LOADED_AT; frame < runs.edited.size(); ++frame)
        ASSERT_EQ(runs.edited[frame], runs.plain[frame - shift]) << "frame " << frame;
    EXPECT_EQ(runs.edited_clear, runs.plain_clear);
}

// Tab on the title opens the practice menu, which runs no frame of the game;
// Down twice and Space practise stage 3; Escape goes back to the menu, and
// Escape there (on letting go) to a fresh title.
TEST(Practice, TheMenuFromTheTitleStartsAStageAndLeadsBack) {
    const PracticeFolders folders;
    write_file(folders.player + "/keys.txt", "# seed 1\n"
                                             "30 0x0F\n31\n"
                                             "40 DOWN\n41\n42 DOWN\n43\n"
                                             "50 SPACE\n51\n"
                                             "700 ESCAPE\n701\n"
                                             "710 ESCAPE\n712\n");
    const std::string trace = folders.player + "/trace.jsonl";
    const RunResult r = practise(
        folders, {"--input", folders.player + "/keys.txt", "--frames", "800", "--trace", trace});
    ASSERT_EQ(r.status, 0) << r.err;
    long last_frame = 0, menu_frames = 0, practice_frames = 0, title_after = 0;
    for (const std::string& line : read_lines(trace)) {
        const long frame = json_number(line, "frame");
        menu_frames += frame - last_frame - 1; // the menu's frames leave no line
        last_frame = frame;
        const long scene = json_number(line, "scene");
        if (frame > 50 && frame < 700 && scene == 2) {
            ++practice_frames;
            EXPECT_EQ(json_number(line, "stage"), 3) << line.substr(0, 80);
        }
        if (frame > 712 && scene == 0 && json_number(line, "stage") == 1) ++title_after;
    }
    // Frames 31 to 50 (Tab's own frame is the title's) and 700 to 712.
    EXPECT_EQ(menu_frames, (50 - 30) + (712 - 699)) << "the menu's frames";
    EXPECT_GT(practice_frames, 100);
    EXPECT_EQ(title_after, 800 - 712) << "the title comes back after the menu";
}
