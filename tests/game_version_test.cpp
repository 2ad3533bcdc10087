// Recordings name the game that made them: --record and hiscore.replay end
// with "# game VERSION play FINGERPRINT", and a recording made with other
// rules is refused by name (status 4) instead of missing a checkpoint.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "cli_support.h"

namespace {

const std::string SOURCE = NUPURIKA_SOURCE_DIR;
// The single capture group is the fingerprint, which with_other_fingerprint locates by its
// position. The leading newline means the game line has to follow other text.
const std::regex GAME_LINE("\n# game [0-9.]+ play ([0-9a-f]{16})\n$");

// Plays the recording without a window or drawing. The tests tell the outcomes apart by exit
// status: 0 played through, 2 malformed, 3 checkpoint missed, 4 made by another game.
RunResult watch(const std::string& path) {
    return run_nupurika(
        {"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--watch", path});
}

// The text with the fingerprint of its game line replaced.
std::string with_other_fingerprint(const std::string& text) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(text, found, GAME_LINE)) << text.substr(text.size() - 200);
    // Sixteen digits keep the line in its proper form, so a refusal comes from the comparison of
    // fingerprints and not from parsing.
    const std::string other(16, '0');
    // If both were equal the edit would change nothing, and the callers would wait for a refusal
    // that cannot come.
    EXPECT_NE(found[1].str(), other);
    // Cutting at the fingerprint also drops the newline after it, so one is put back to end the
    // line.
    return text.substr(0, static_cast<size_t>(found.position(1))) + other + "\n";
}

} // namespace

// The same file is watched before and after its fingerprint is edited, so the change from status 0
// to 4 can only come from that edit.
TEST(GameVersion, ARecordingNamesItsGameAndOnlyThatGameWatchesIt) {
    const std::string dir = make_temp_dir();
    const std::string recorded = dir + "/rec.txt";
    const RunResult made = run_nupurika(
        {"--headless", "--no-render", "--data-dir", NUPURIKA_DATA_DIR, "--input",
         SOURCE + "/tests/replays/stage1.txt", "--frames", "300", "--record", recorded});
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string text = read_file(recorded);
    ASSERT_TRUE(std::regex_search(text, GAME_LINE)) << "no game line closes the recording";
    const RunResult same = watch(recorded);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_NE(same.out.find("watch: frame 300 of 300"), std::string::npos) << same.out;
    write_file(recorded, with_other_fingerprint(text));
    const RunResult other = watch(recorded);
    EXPECT_EQ(other.status, 4);
    // The version is cut from between the two markers; "# game " is 7 characters long. With "#
    // game 0.1.0 play " starting at offset 100, " play " is at 112, so 112 - 100 - 7 = 5
    // characters are taken from 107: "0.1.0".
    EXPECT_EQ(other.err, "nupurika: " + recorded + ": recorded with another version of the game (" +
                             text.substr(text.rfind("# game ") + 7,
                                         text.rfind(" play ") - text.rfind("# game ") - 7) +
                             ")\n");
    EXPECT_EQ(other.out, "") << "nothing is played";
}

TEST(GameVersion, AFixtureFromAnOlderGameIsRefusedAndOneWithoutTheLinePlays) {
    const RunResult old = watch(SOURCE + "/tests/fixtures/other_game.txt");
    EXPECT_EQ(old.status, 4);
    EXPECT_NE(old.err.find("recorded with another version of the game (0.0.9)"), std::string::npos)
        << old.err;
    // Without the line, the same file is played and its made-up checkpoint fails.
    const std::string dir = make_temp_dir();
    std::string text = read_file(SOURCE + "/tests/fixtures/other_game.txt");
    // With no length given, erase removes the game line and everything after it.
    text.erase(text.find("# game "));
    write_file(dir + "/unmarked.txt", text);
    const RunResult unmarked = watch(dir + "/unmarked.txt");
    EXPECT_EQ(unmarked.status, 3) << unmarked.err;
    EXPECT_NE(unmarked.err.find("checkpoint does not hold"), std::string::npos) << unmarked.err;
    // The second line stops before its play part, so it is a format error reported by file and
    // line, not a mismatch of versions.
    write_file(dir + "/bad.txt", "# seed 1\n# game 0.1.0\n");
    const RunResult bad = watch(dir + "/bad.txt");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.txt:2: a game line reads"), std::string::npos) << bad.err;
}

TEST(GameVersion, TheBestScoresReplayFromAnotherGameIsRefusedByCheckAndWatch) {
    const std::string dir = fresh_data_folder();
    // This run has to end with a new best score, as that is what leaves hiscore.replay in the
    // folder for the steps below.
    const RunResult played =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--lives", "1", "--input",
                      SOURCE + "/tests/fixtures/best_score.txt", "--frames", "1500"});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string replay = dir + "/hiscore.replay";
    const std::string text = read_file(replay);
    ASSERT_TRUE(std::regex_search(text, GAME_LINE)) << "no game line closes the replay";
    // The untouched replay passes first, which ties the later status 4 to the edited fingerprint.
    EXPECT_EQ(run_nupurika({"--check-best", "--data-dir", dir}).status, 0);
    write_file(replay, with_other_fingerprint(text));
    const RunResult checked = run_nupurika({"--check-best", "--data-dir", dir});
    EXPECT_EQ(checked.status, 4);
    EXPECT_NE(checked.err.find("hiscore.replay: recorded with another version of the game ("),
              std::string::npos)
        << checked.err;
    const RunResult watched =
        run_nupurika({"--headless", "--no-render", "--data-dir", dir, "--watch-best"});
    EXPECT_EQ(watched.status, 4);
    EXPECT_NE(watched.err.find("recorded with another version of the game"), std::string::npos)
        << watched.err;
}
