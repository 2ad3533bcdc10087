// The best-score file: what reads as a score, and that saving never loses one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "cli_support.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "screens_support.h"

namespace {

struct HiScoreFile : testing::Test {
    TempGameDir dir; // hiscore.dat lands in a private working folder
    void SetUp() override {
        hi_score = 1234;
        hi_score_unsaved = false;
        player.score = 0;
    }
};

struct ReadCase {
    const char* name;
    std::string content;
    int expected;
};

TEST_F(HiScoreFile, ReadsTheFirstIntegerLikePercentD) {
    const ReadCase cases[] = {
        {"plain", "42\n", 42},
        {"leading blanks", "  42\n", 42},
        {"tabs and line ends first", "\t\r\n 8\n", 8},
        {"second number ignored", "7 99", 7},
        {"trailing text ignored", "15points", 15},
        {"negative", "-5\n", -5},
        {"explicit plus", "+12\n", 12},
        {"zero", "0\n", 0},
        {"largest int", "2147483647\n", INT_MAX},
        {"too large is clamped", "99999999999999999999\n", INT_MAX},
        {"too small is clamped", "-99999999999999999999\n", INT_MIN},
        {"empty file keeps the old value", "", 1234},
        {"text keeps the old value", "abc\n", 1234},
        {"lone sign keeps the old value", "-\n", 1234},
        {"sign then blank keeps the old value", "- 5\n", 1234},
        {"binary keeps the old value", std::string("\0\x01\xff 12", 6), 1234},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(HISCORE_FILE_NAME, c.content);
        hi_score = 1234;
        load_hi_score();
        EXPECT_EQ(hi_score, c.expected);
    }
}

TEST_F(HiScoreFile, WhatCannotBeReadKeepsTheScoreInMemory) {
    load_hi_score(); // no file yet
    EXPECT_EQ(hi_score, 1234);

    std::filesystem::create_directory(HISCORE_FILE_NAME);
    load_hi_score();
    EXPECT_EQ(hi_score, 1234);
}

TEST_F(HiScoreFile, OnlyTheStartOfAHugeFileIsRead) {
    // A number buried past the first few kilobytes of blanks is not found;
    // one near the start of a megabyte of junk is.
    write_file(HISCORE_FILE_NAME, std::string(1 << 20, ' ') + "5\n");
    load_hi_score();
    EXPECT_EQ(hi_score, 1234);

    write_file(HISCORE_FILE_NAME, "  77 " + std::string(1 << 20, 'x'));
    load_hi_score();
    EXPECT_EQ(hi_score, 77);
}

TEST_F(HiScoreFile, SaveWritesTheScoreAndALineEndOnly) {
    const int scores[] = {0, 5, -5, 987654, INT_MAX, INT_MIN};
    for (int score : scores) {
        SCOPED_TRACE(score);
        player.score = score;
        save_hi_score();
        EXPECT_EQ(read_file(HISCORE_FILE_NAME), std::to_string(score) + "\n");
        EXPECT_FALSE(file_exists("hiscore.dat.tmp"));
        hi_score = 1;
        load_hi_score();
        EXPECT_EQ(hi_score, score);
    }
}

TEST_F(HiScoreFile, SaveReplacesALongerOldFileWhole) {
    write_file(HISCORE_FILE_NAME, "123456789 and some notes\n");
    player.score = 42;
    save_hi_score();
    EXPECT_EQ(read_file(HISCORE_FILE_NAME), "42\n");
}

// Each way the new file can fail to appear leaves the old one as it was,
// and never stops the game.
TEST_F(HiScoreFile, AFailedSaveLeavesTheOldFileWhole) {
    write_file(HISCORE_FILE_NAME, "300\n");
    std::filesystem::create_directory("hiscore.dat.tmp"); // the temporary cannot be made
    player.score = 900;
    save_hi_score();
    EXPECT_EQ(read_file(HISCORE_FILE_NAME), "300\n");
    EXPECT_TRUE(std::filesystem::is_directory("hiscore.dat.tmp"));
}

// Rereading the file on the title must not throw away a best score that
// could not be written; a higher value in the file still wins.
TEST_F(HiScoreFile, AnUnsavedBestSurvivesTheRereadOfAnOlderFile) {
    write_file(HISCORE_FILE_NAME, "300\n");
    std::filesystem::create_directory("hiscore.dat.tmp");
    hi_score = player.score = 900;
    save_hi_score();
    load_hi_score();
    EXPECT_EQ(hi_score, 900);
    write_file(HISCORE_FILE_NAME, "5000\n"); // edited by hand meanwhile
    load_hi_score();
    EXPECT_EQ(hi_score, 5000);
    std::filesystem::remove("hiscore.dat.tmp");
    hi_score = player.score = 6000;
    save_hi_score(); // saved now: the file speaks for itself again
    EXPECT_FALSE(hi_score_unsaved);
    write_file(HISCORE_FILE_NAME, "10\n");
    load_hi_score();
    EXPECT_EQ(hi_score, 10);
}

TEST_F(HiScoreFile, ADirectoryInTheWayIsLeftAlone) {
    std::filesystem::create_directory(HISCORE_FILE_NAME);
    player.score = 900;
    save_hi_score();
    EXPECT_TRUE(std::filesystem::is_directory(HISCORE_FILE_NAME));
    EXPECT_FALSE(file_exists("hiscore.dat.tmp")); // no leftover beside it
}

// Permissions do not bind the superuser, so a test run as root saves as
// "nobody" for the moment.
struct UnprivilegedSave {
    bool dropped = geteuid() == 0 && seteuid(65534) == 0;
    ~UnprivilegedSave() {
        if (dropped && seteuid(0) != 0) std::abort();
    }
};

TEST_F(HiScoreFile, AReadOnlyFolderOrFileIsNotWritten) {
    struct Case {
        const char* name;
        mode_t folder, file;
    };
    const Case cases[] = {{"read-only folder", 0555, 0644}, {"read-only file", 0777, 0444}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chmod(".", 0755);
        write_file(HISCORE_FILE_NAME, "300\n");
        chmod(HISCORE_FILE_NAME, c.file);
        chmod(".", c.folder);
        player.score = 900;
        {
            UnprivilegedSave nobody;
            save_hi_score();
        }
        EXPECT_EQ(read_file(HISCORE_FILE_NAME), "300\n");
        EXPECT_FALSE(file_exists("hiscore.dat.tmp"));
    }
    chmod(".", 0755);
}

} // namespace
