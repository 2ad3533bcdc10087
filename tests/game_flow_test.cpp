// Whole flows through the program as a player drives it: input scripts in,
// frame traces out.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_support.h"
#include "screens_support.h"

namespace {

// A private data folder (generated pictures, sounds and maps linked in, its
// own hiscore.dat) and the trace of one headless run in it.
struct Flow : testing::Test {
    TempGameDir dir;
    std::vector<std::string> trace;

    void run(const std::string& script, int frames, std::vector<std::string> extra = {}) {
        write_file(dir.path + "/input.txt", script);
        std::vector<std::string> args = {"--headless", "--no-render",
                                         "--frames",   std::to_string(frames),
                                         "--input",    dir.path + "/input.txt",
                                         "--trace",    dir.path + "/trace.jsonl",
                                         "--data-dir", dir.path};
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult result = run_nupurika(args);
        ASSERT_EQ(result.status, 0) << result.err;
        trace = read_lines(dir.path + "/trace.jsonl");
        ASSERT_EQ(static_cast<int>(trace.size()), frames);
    }
    int value(int frame, const std::string& name) const {
        return std::stoi(json_member(trace.at(frame - 1), name));
    }
    bool shows(int frame, const std::string& text) const {
        return trace.at(frame - 1).find("\"text\":\"" + text + "\"") != std::string::npos;
    }
    // The map folder holds only this one generated map.
    void keep_only_map(const std::string& name) {
        std::filesystem::remove("map");
        std::filesystem::create_directory("map");
        std::filesystem::copy_file(std::string(NUPURIKA_DATA_DIR) + "/map/" + name, "map/" + name);
    }
    // First frame at or after from where member name holds wanted, or -1.
    int first_frame(const std::string& name, int wanted, int from = 1) const {
        for (int f = from; f <= static_cast<int>(trace.size()); ++f)
            if (value(f, name) == wanted) return f;
        return -1;
    }
};

// One life given up at once: the game-over screen, then the player's choice.
constexpr const char* GIVE_UP = "1\n30 SPACE\n31\n300 K\n301\n";

TEST_F(Flow, GameOverContinueTriesTheSameStageAgain) {
    write_file("hiscore.dat", "-5\n");
    run(std::string(GIVE_UP) + "900 Z\n901\n", 1300, {"--lives", "1"});
    const int over = first_frame("lives", 0);
    ASSERT_GT(over, 0);
    EXPECT_EQ(value(over, "scene"), 1);
    // The zero score beats the file's -5 and is saved at game-over frame 120.
    const int saved = first_frame("hi_score", 0, over);
    EXPECT_EQ(value(saved, "interlude_frame"), 121);
    EXPECT_EQ(read_file("hiscore.dat"), "0\n");
    ASSERT_TRUE(shows(over + 170, "もっかいやる"));

    const int card = first_frame("lives", 3, over);
    ASSERT_GT(card, 900);
    EXPECT_EQ(value(card, "scene"), 1);
    EXPECT_EQ(value(card, "stage"), 1);
    EXPECT_EQ(value(card, "score"), 0);
    const int play = first_frame("scene", 2, card);
    ASSERT_GT(play, 0);
    EXPECT_TRUE(shows(play - 2, "STAGE: 1"));
}

TEST_F(Flow, GameOverBackToTitleAndTheBestScoreKeptForTheNextRun) {
    write_file("hiscore.dat", "-5\n");
    run(std::string(GIVE_UP) + "880 RIGHT\n881\n900 Z\n901\n", 1000, {"--lives", "1"});
    const int title = first_frame("scene", 0, first_frame("lives", 0));
    ASSERT_GT(title, 900);
    EXPECT_EQ(value(title, "stage"), 1);
    EXPECT_EQ(value(title, "lives"), 3);
    EXPECT_EQ(value(title, "title_frame"), 0);
    EXPECT_EQ(value(title + 1, "title_frame"), 1);

    run("1\n", 3);
    EXPECT_TRUE(shows(1, "HiScore:0")); // the file's 0, not the -5 it replaced
    EXPECT_TRUE(shows(2, "HiScore:0"));
}

TEST_F(Flow, EndingRollsAndReturnsToTheTitle) {
    write_file("hiscore.dat", "-5\n");
    run("1\n30 SPACE\n31\n", 3550, {"--stage", "5"});
    const int start = first_frame("scene", 1);
    ASSERT_GT(start, 0);
    EXPECT_TRUE(shows(start + 300, "こうして世界は救われた。"));
    EXPECT_TRUE(shows(start + 1000, "登場キャラクター"));
    EXPECT_TRUE(shows(start + 3000, "タイトル画面でZとXを同時にしばらく押し続けると..."));
    const int saved = first_frame("hi_score", 0);
    EXPECT_EQ(value(saved, "ending_frame"), 2603);
    EXPECT_EQ(read_file("hiscore.dat"), "0\n");
    const int title = first_frame("scene", 0, start);
    ASSERT_GT(title, 0);
    // Frame 3400 asks for the fade-out; its 18th step ends the roll.
    EXPECT_EQ(value(title - 1, "ending_frame"), 3417);
    EXPECT_EQ(value(title, "stage"), 1);
    EXPECT_EQ(value(title, "ending_frame"), 0);
}

TEST_F(Flow, ExpertSwitchesOnAtTheTitleAndCarriesIntoPlay) {
    keep_only_map("emap1.dat"); // play can only start from the EXPERT map
    // Z and X from frame 40: their 201st frame together is frame 240.
    run("1\n40 Z X\n260\n270 SPACE\n271\n", 600);
    int on = -1;
    for (int f = 1; f <= 600 && on < 0; ++f)
        if (json_member(trace[f - 1], "expert_mode") == "true") on = f;
    EXPECT_EQ(on, 240);
    EXPECT_TRUE(shows(250, "EXPERT"));
    const int play = first_frame("scene", 2);
    ASSERT_GT(play, 0);
    EXPECT_EQ(json_member(trace[play - 1], "expert_mode"), "true");
    EXPECT_GT(value(play, "map_width"), 0);
}

TEST_F(Flow, MiniGameRunsItsOwnCardAndField) {
    keep_only_map("specialmap.csv");
    run("1\n30 SPACE\n31\n", 500, {"--mini-game"});
    EXPECT_TRUE(shows(10, "ミニゲーム"));
    EXPECT_TRUE(shows(10, "的当"));
    const int card = first_frame("scene", 1);
    ASSERT_GT(card, 0);
    EXPECT_TRUE(shows(card + 100, "MINI GAME"));
    const int play = first_frame("scene", 2);
    ASSERT_GT(play, 0);
    EXPECT_EQ(value(play, "lives"), 1);
    EXPECT_EQ(value(play, "weapon"), 2);
    EXPECT_EQ(value(play, "time_limit"), 60);
    EXPECT_GT(value(play, "map_width"), 0);
}

} // namespace
