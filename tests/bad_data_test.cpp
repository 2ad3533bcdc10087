// Broken, missing and hostile files: the game starts, plays and shuts down
// normally whatever its pictures, sounds and stage maps hold, and the best
// score survives failed and interrupted saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/save_notice.h"
#include "screens/screens.h"
#include "screens_support.h"
#include "shell/game_state.h"

namespace fs = std::filesystem;

namespace {

// A data folder of the test's own: copies of the generated image/, sound/
// and map/, free to be spoiled.
struct DataCopy {
    DataCopy() {
        path = make_temp_dir();
        for (const char* part : {"image", "sound", "map"})
            fs::copy(fs::path(NUPURIKA_DATA_DIR) / part, fs::path(path) / part,
                     fs::copy_options::recursive);
    }
    ~DataCopy() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;
    // Every file of the folders given, in turn.
    void for_each_file(const std::function<void(const fs::path&)>& spoil) const {
        for (const char* part : {"image", "sound"})
            for (const auto& entry : fs::directory_iterator(fs::path(path) / part))
                spoil(entry.path());
    }
    std::string path;
};

// The program run headless in the folder from the title into the first
// stage (Space on frame 30) and on, running and jumping, to frame 700.
constexpr int PLAYED_FRAMES = 700;
struct Played {
    RunResult run;
    std::vector<std::string> trace;
};
Played play_in(const std::string& folder) {
    const std::string keys = folder + "/keys.txt";
    write_file(keys, "30 SPACE\n31\n300 RIGHT\n320 RIGHT X\n330 RIGHT\n400 LEFT Z\n"
                     "420 RIGHT X\n440 RIGHT\n500 X\n510 RIGHT Z\n600 K\n601\n");
    Played p;
    p.run = run_nupurika({"--headless", "--data-dir", folder, "--input", keys, "--frames",
                          std::to_string(PLAYED_FRAMES), "--trace", folder + "/trace.jsonl"});
    p.trace = read_lines(folder + "/trace.jsonl");
    return p;
}

// What every frame of a run must show: a known scene, lives, health and the
// star timer in range; and the run reached the first stage and ended
// normally after its last frame.
void expect_played_through(const Played& p) {
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    ASSERT_EQ(p.trace.size(), static_cast<size_t>(PLAYED_FRAMES)) << p.run.err;
    bool played = false;
    for (const std::string& line : p.trace) {
        const int scene = json_number(line, "scene");
        ASSERT_TRUE(scene >= SCENE_TITLE && scene <= SCENE_PLAY) << line.substr(0, 200);
        played = played || scene == SCENE_PLAY;
        ASSERT_GE(json_number(line, "hp"), 0);
        ASSERT_GE(json_number(line, "star_timer"), 0);
        ASSERT_GE(json_number(line, "lives"), 0);
        ASSERT_LE(json_number(line, "lives"), 9);
    }
    EXPECT_TRUE(played) << "the first stage never started";
}

// Load entries of the first frame that succeeded.
int loads_that_worked(const std::string& first_line) {
    int count = 0;
    for (size_t at = 0; (at = first_line.find("\"ok\":true", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

} // namespace

// ---- pictures and sounds ----

TEST(BadAssets, EveryPictureAndSoundMissingTruncatedOrGarbage) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        bool all_fail; // a truncated JPEG still decodes, greyed
    };
    // Text junk: random bytes could by chance hold a valid MP3 frame.
    const std::string junk_line = "neither a picture nor a sound; ";
    const Case cases[] = {
        {"missing", [](const fs::path& file) { fs::remove(file); }, true},
        {"empty", [](const fs::path& file) { write_file(file, ""); }, true},
        {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); },
         false},
        {"garbage",
         [&junk_line](const fs::path& file) {
             std::string junk;
             while (junk.size() < fs::file_size(file))
                 junk += junk_line;
             write_file(file, junk);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataCopy data;
        data.for_each_file(c.spoil);
        const Played p = play_in(data.path);
        expect_played_through(p);
        if (p.trace.empty()) continue;
        // Failed loads leave invalid handles; drawing and playing them names no file.
        if (c.all_fail) {
            EXPECT_EQ(loads_that_worked(p.trace[0]), 0);
            for (const std::string& line : p.trace) {
                ASSERT_EQ(line.find("\"op\":\"image\",\"file\":\""), std::string::npos);
                ASSERT_EQ(line.find("\"op\":\"play\",\"file\":\""), std::string::npos);
            }
        }
    }
}

// ---- stage maps ----

namespace {

std::string numbers(int count, const std::string& value) {
    std::string text;
    text.reserve(count * (value.size() + 1));
    for (int i = 0; i < count; ++i)
        text += value + ",";
    return text;
}

// A full-size 2000 x 500 map: a floor, the start, a crowd of every object
// code and megabytes of junk after its last row.
std::string enormous_map() {
    std::string text = "2000,500\n";
    for (int row = 0; row < 500; ++row) {
        for (int col = 0; col < 2000; ++col) {
            int code = row >= 10 ? 1 : 191;
            if (row == 8 && col == 2) code = 128;
            if (row == 8 && col > 5) code = 63 + (col % 128);
            text += std::to_string(code) + ",";
        }
        text += "\n";
    }
    return text + numbers(500000, "77");
}

std::string binary_bytes() {
    std::mt19937 random(3);
    std::string bytes(20000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

} // namespace

TEST(BadStageMaps, TheStageStartsAndPlaysWhateverTheMapHolds) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary", binary_bytes()},
        {"only a size", "20,15\n"},
        {"negative size", "-20,-15\n" + numbers(300, "1")},
        {"huge numbers", "20,15\n" + numbers(300, "99999999999999999999")},
        {"negative codes", "20,15\n" + numbers(300, "-129")},
        {"smaller than a screen", "3,2\n128,191,191,\n1,1,1,\n"},
        {"one cell", "1,1\n128\n"},
        {"wider and taller than the grid", "2500,600\n" + numbers(2500 * 3, "1") + "128"},
        {"declared size far beyond the grid", "2147483647,2147483647\n128,1,1,1"},
        {"enemies beyond the pool", "200,15\n" + numbers(200 * 9, "191") + "128," +
                                        numbers(200 * 2 - 1, "131") + numbers(200 * 4, "1")},
        {"platforms everywhere", "20,15\n128," + numbers(299, "160")},
        {"enormous", enormous_map()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataCopy data;
        write_file(data.path + "/map/map1.dat", c.text);
        expect_played_through(play_in(data.path));
    }
}

// ---- input scripts ----

TEST(BadInputScripts, GarbageStopsWithFileLineAndReasonBeforeAnything) {
    const struct {
        const char* name;
        std::string text;
        const char* where;
    } cases[] = {
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\n",
                     11),
         ":1: "},
        {"a zero byte in a key", std::string("5 SPA\0CE\n", 9), ":1: "},
        {"good lines, then a bad one", "1\n2 Z\n3 X\n\n# fine\n4 Z X 0x\n", ":6: "},
        {"letters after the frame", "7SPACE\n", ":1: "},
    };
    const std::string dir = make_temp_dir();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(dir + "/bad.txt", c.text);
        const RunResult r = run_nupurika({"--headless", "--input", dir + "/bad.txt"});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(dir + "/bad.txt" + c.where), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "started before the script was checked";
    }
    fs::remove_all(dir);
}

// ---- the best score ----

namespace {

// Permissions do not bind the superuser, so a test run as root acts as
// "nobody" for the moment.
struct AsNobody {
    bool dropped = geteuid() == 0 && seteuid(65534) == 0;
    ~AsNobody() {
        if (dropped && seteuid(0) != 0) std::abort();
    }
};

struct BestScore : testing::Test {
    TempGameDir dir;
    void SetUp() override {
        hi_score = 300;
        write_file(HISCORE_FILE_NAME, "300\n");
    }
};

// The save runs in a child whose files may hold one byte: the temporary
// gets a partial score and the child is killed in the middle of writing it.
int save_killed_midway(int score) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit one_byte = {1, 1};
        setrlimit(RLIMIT_FSIZE, &one_byte);
        player.score = score;
        save_hi_score();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST_F(BestScore, ASaveKilledMidwayLeavesTheOldFileWhole) {
    const int status = save_killed_midway(98765);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not interrupted";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(read_file(HISCORE_FILE_NAME), "300\n");
    EXPECT_EQ(read_file("hiscore.dat.tmp"), "9"); // the half-written leftover
    // The next start reads the old score; the next save replaces the leftover.
    hi_score = 0;
    load_hi_score();
    EXPECT_EQ(hi_score, 300);
    player.score = 500;
    save_hi_score();
    EXPECT_EQ(read_file(HISCORE_FILE_NAME), "500\n");
    EXPECT_FALSE(file_exists("hiscore.dat.tmp"));
}

TEST_F(BestScore, AFullDiskLeavesTheOldFileWhole) {
    // Every write into the temporary fails as on a full disk.
    fs::create_symlink("/dev/full", "hiscore.dat.tmp");
    player.score = 900;
    save_hi_score();
    EXPECT_EQ(read_file(HISCORE_FILE_NAME), "300\n");
    EXPECT_FALSE(fs::is_symlink("hiscore.dat.tmp")) << "the failed temporary stays behind";
}

// A packaged game in a read-only folder: the game over cannot save, the game
// goes on, and the best score stays in memory for the title to show.
TEST(ReadOnlyDataFolder, TheGameGoesOnAndTheBestScoreStaysInMemory) {
    ScreenGame game;
    hi_score = 100;
    player.score = 700;
    player.lives = 0;
    scene = SCENE_INTERLUDE;
    interlude_frame = 0;
    fade_state = FADE_IDLE;
    chmod(game.dir.path.c_str(), 0555);
    {
        AsNobody nobody;
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < 200; ++frame)
            run_screen_frame();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
        EXPECT_EQ(hi_score, 700);
        EXPECT_FALSE(file_exists(HISCORE_FILE_NAME));
        // Back to the title, which finds no file and keeps the score.
        run_screen_frame({KEY_RIGHT});
        run_screen_frame({KEY_RIGHT, KEY_Z});
        for (int frame = 0; frame < 100 && scene != SCENE_TITLE; ++frame)
            run_screen_frame();
        ASSERT_EQ(scene, SCENE_TITLE);
        KitCalls calls;
        for (int frame = 0; frame < 3; ++frame)
            calls = run_screen_frame();
        EXPECT_EQ(texts_of(calls, "HiScore:700").size(), 1u);
        // The player is told on screen too, with the folder that refused.
        show_save_notice();
        EXPECT_NE(std::string(kit_notice_text()).find(game.dir.path), std::string::npos)
            << kit_notice_text();
    }
    chmod(game.dir.path.c_str(), 0755);
}
