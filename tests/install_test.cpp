// An installed or unpacked copy of the program finds its data from its own
// folder, and keeps the best score where the player can write it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli_support.h"

namespace fs = std::filesystem;

namespace {

// A copy of the program at `program` with the generated data linked into
// `data` (image/, sound/, map/), as an install or the build would lay it out.
void lay_out(const std::string& program, const std::string& data) {
    fs::create_directories(fs::path(program).parent_path());
    // Called without options, copy_file throws when the target exists, so each layout needs a
    // fresh root such as the one PlayerHome makes.
    fs::copy_file(NUPURIKA_BIN, program);
    // The data folder itself is a real one and only its three parts are links, so a hiscore.dat
    // written into it stays under the temporary root.
    fs::create_directories(data);
    for (const char* part : {"image", "sound", "map"})
        fs::create_directory_symlink(fs::path(NUPURIKA_DATA_DIR) / part, fs::path(data) / part);
}

// Makes a score, loses the only life and reaches the game-over screen, which
// saves the new best score.
const std::string BEST_SCORE_SCRIPT =
    std::string(NUPURIKA_SOURCE_DIR) + "/tests/fixtures/best_score.txt";

std::vector<std::string> game_over_options(const std::string& trace) {
    return {"--headless",      "--no-render", "--lives", "1",       "--input",
            BEST_SCORE_SCRIPT, "--frames",    "1500",    "--trace", trace};
}

// The score in the last line of the trace. An empty trace gives -1, which keeps back() off an
// empty vector and still fails a check for a score above 0.
long long last_score(const std::string& trace) {
    const auto lines = read_lines(trace);
    if (lines.empty()) return -1;
    return std::stoll(json_member(lines.back(), "score"));
}

// A temporary root with a home folder and a separate working folder. The members are initialised
// in the order they stand, so root must come before the two paths built from it.
struct PlayerHome {
    std::string root = make_temp_dir();
    std::string home = root + "/home";
    std::string cwd = root + "/elsewhere";
    PlayerHome() {
        fs::create_directories(home);
        fs::create_directories(cwd);
        setenv("HOME", home.c_str(), 1);
        // A value inherited from the caller's environment would otherwise decide where the score
        // goes.
        unsetenv("XDG_DATA_HOME");
    }
    // The test may have set the variable after construction, so it is cleared again here.
    // remove_all deletes the links made by lay_out, not the folders they point to.
    ~PlayerHome() {
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }
};

TEST(Install, AnInstalledTreeLoadsItsDataAndKeepsTheBestScoreInThePlayersFolder) {
    struct Case {
        const char* xdg_data_home; // below root; nullptr: unset
        const char* score_dir;     // below root
    };
    // With the variable unset the score belongs below home; with it set to root + "/xdg" the file
    // is expected at root + "/xdg/nupurika/hiscore.dat".
    const Case cases[] = {{nullptr, "/home/.local/share/nupurika"}, {"/xdg", "/xdg/nupurika"}};
    for (const Case& c : cases) {
        // Made inside the loop, so each case gets an empty root, and the cleanup also runs when an
        // ASSERT leaves the test early.
        PlayerHome player;
        if (c.xdg_data_home) setenv("XDG_DATA_HOME", (player.root + c.xdg_data_home).c_str(), 1);
        const std::string program = player.root + "/usr/bin/nupurika";
        const std::string data = player.root + "/usr/share/nupurika";
        lay_out(program, data);
        const std::string trace = player.root + "/t.jsonl";
        // The working folder is empty, so data that loads must have been found by way of the
        // program's own place.
        const RunResult r = run_program_in(program, player.cwd, game_over_options(trace));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = read_lines(trace);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find("\"op\":\"load_image\""), std::string::npos);
        EXPECT_EQ(lines[0].find("\"ok\":false"), std::string::npos) << "a load failed";

        const long long score = last_score(trace);
        ASSERT_GT(score, 0) << "the script no longer makes a score";
        const std::string dir = player.root + c.score_dir;
        EXPECT_EQ(read_file(dir + "/hiscore.dat"), std::to_string(score) + "\n");
        struct stat st {};
        ASSERT_EQ(stat(dir.c_str(), &st), 0);
        // Only the owner may enter the score folder; the mask drops the file type bits from
        // st_mode.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_FALSE(fs::exists(data + "/hiscore.dat")) << "the installed data was written";

        // After a restart the title shows the kept score.
        const RunResult again = run_program_in(
            program, player.cwd, {"--headless", "--no-render", "--frames", "3", "--trace", trace});
        ASSERT_EQ(again.status, 0) << again.err;
        // This run has just three frames and no input script, so the expected value can only come
        // from the file saved by the first run.
        EXPECT_EQ(json_member(read_lines(trace).back(), "hi_score"), std::to_string(score));
    }
}

// With data right beside the program, as opposed to below share, the score file belongs in that
// data folder and the player's home stays untouched.
TEST(Install, TheBuildsOwnDataFolderKeepsTheBestScoreBesideTheData) {
    PlayerHome player;
    const std::string program = player.root + "/build/nupurika";
    const std::string data = player.root + "/build/data";
    lay_out(program, data);
    const std::string trace = player.root + "/t.jsonl";
    const RunResult r = run_program_in(program, player.cwd, game_over_options(trace));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(data + "/hiscore.dat"), std::to_string(last_score(trace)) + "\n");
    EXPECT_FALSE(fs::exists(player.home + "/.local/share/nupurika"));
}

TEST(Install, WithoutDataTheProgramNamesThePlacesItLookedInAndFails) {
    PlayerHome player;
    const std::string program = player.root + "/opt/bin/nupurika";
    fs::create_directories(player.root + "/opt/bin");
    fs::copy_file(NUPURIKA_BIN, program);
    const RunResult r = run_program_in(program, player.cwd, {"--headless", "--frames", "3"});
    EXPECT_EQ(r.status, 1);
    // The second place is matched as plain text with its ".." still in it, so a message that
    // printed the normalised path would fail here.
    for (const std::string& place :
         {player.cwd, player.root + "/opt/bin/../share/nupurika", player.root + "/opt/bin/data"})
        EXPECT_NE(r.err.find(place), std::string::npos) << place << " not named in:\n" << r.err;
    EXPECT_NE(r.err.find("--data-dir"), std::string::npos);
}

} // namespace
