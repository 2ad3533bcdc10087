// The ending: scroll positions, the cast with its covers, the closing line by
// mode, the single best-score save and the way back to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_support.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "screens_support.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "test_support.h"

namespace {

// Plays the ending by setting the global ending_frame, running run_ending once and reading back
// the draw and sound calls the kit recorded. frame_at does this for a single frame, so a test can
// jump to any point of the roll. The best-score test instead lets run_ending advance the counter
// itself. The last test runs whole screen frames through run_screen_frame until the scene changes.
// Scene, player, scores and counter are globals, so SetUp gives them known values before each
// test.
constexpr const char* ENDING_MUSIC = "sound/yasashii05-070512-nonbirimarutagoya-mp3.mp3";

struct Ending : testing::Test {
    ScreenGame game;
    void SetUp() override {
        // Lives 2, stage 5 and score 8000 all differ from a fresh game's 3, 1 and 0, so the last
        // test can tell that they were reset. The score also beats hi_score.
        scene = SCENE_INTERLUDE;
        stage = 5;
        player.lives = 2;
        player.score = 8000;
        hi_score = 100;
    }
    // One frame of the ending at f, outside the interlude.
    KitCalls frame_at(int f) {
        // run_ending adds one to the counter after use, so it must be set again even to look at
        // the same frame twice.
        ending_frame = f;
        run_ending();
        // Taking the calls also empties the record, which is why the exact lists below hold one
        // frame's calls only.
        return parse_kit_calls(take_kit_calls());
    }
};

// "text@x,y,size" of every text of the frame.
std::vector<std::string> text_layout(const KitCalls& calls) {
    std::vector<std::string> out;
    // Draw order is kept, so comparing two lists also compares the order in which the texts were
    // drawn.
    for (const KitCall& call : calls_of(calls, "text"))
        out.push_back(call.get("text") + "@" + call.get("x") + "," + call.get("y") + "," +
                      call.get("font_size"));
    return out;
}

TEST_F(Ending, OpeningSentencesScrollUpOnePixelAFrame) {
    const KitCalls calls = frame_at(300);
    EXPECT_EQ(text_layout(calls),
              (std::vector<std::string>{"こうして世界は救われた。@50,380,16",
                                        "しかしモフタロの戦いはこれからも続く...。@50,400,16"}));
    EXPECT_EQ(calls_of(calls, "image").size(), 1u); // the background only
    EXPECT_EQ(calls_of(calls, "image", background_file(BACKGROUND_ENDING)).at(0).get("transparent"),
              "false");
    EXPECT_EQ(ending_frame, 301);
    // 719 is the last frame that still draws both sentences; from 720 the first one is dropped.
    EXPECT_EQ(calls_of(frame_at(719), "text").size(), 2u);
    EXPECT_TRUE(texts_of(frame_at(720), "こうして世界は救われた。").empty());
}

struct CastCase {
    const char* name;
    bool expert;
    int covers; // covered sprites
};

TEST_F(Ending, CastListShowsEveryKindAndCoversFiveUnlessExpert) {
    // The order matters: index k of a name also selects its sprite tile and its height in the
    // roll.
    const std::vector<std::string> names = {"カピ花",
                                            "無人島",
                                            "顔面",
                                            "ジャンプワイヤー",
                                            "コンデンサー",
                                            "ガンモナイト",
                                            "メタリックアルパカ",
                                            "首恐竜",
                                            "ニセししゃも",
                                            "トゲ",
                                            "布",
                                            "炊飯器",
                                            "ミドリムシ",
                                            "一つ目爆弾"};
    const CastCase cases[] = {{"normal", false, 5}, {"EXPERT", true, 0}};
    // The whole cast is drawn at once, even far down: at 1000 the last name is expected at y 1440
    // + 80 * 13 - 1000 = 1480.
    const int f = 1000;
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        expert_mode = c.expert;
        const KitCalls calls = frame_at(f);
        std::vector<std::string> expected = {"声の出演@50,400,16", "なし@100,420,16",
                                             "登場キャラクター@50,480,16", "モフタロ@150,600,16"};
        for (int k = 0; k < 14; ++k) {
            // The first ten kinds are 60 pixels apart and the last four 80. The two formulas meet
            // without a gap: k 9 gives 2180 and k 10 gives 2240, or 1180 and 1240 at this frame.
            const int y = k < 10 ? 1640 + 60 * k : 1440 + 80 * k;
            expected.push_back(names[k] + "@150," + std::to_string(y - f) + ",16");
        }
        EXPECT_EQ(text_layout(calls), expected);

        const KitCall hero = calls_of(calls, "image", "player.PNG").at(0);
        EXPECT_EQ(hero.num("tile"), 1);
        EXPECT_EQ(hero.num("x"), 100);
        EXPECT_EQ(hero.num("y"), 570);

        const KitCalls small = calls_of(calls, "image", "enemy01.png");
        const KitCalls large = calls_of(calls, "image", "enemy02.png");
        // These sizes are asserted, not just expected, because the loops below index both lists by
        // kind.
        ASSERT_EQ(small.size(), 10u);
        ASSERT_EQ(large.size(), 4u);
        for (int k = 0; k < 10; ++k) {
            // Each kind owns four tiles in a row and the cast shows the second, so k 9 uses tile
            // 37. The sprite's y is 30 above its name's: 1610 against 1640.
            EXPECT_EQ(small[k].num("tile"), 4 * k + 1);
            EXPECT_EQ(small[k].num("x"), 100);
            EXPECT_EQ(small[k].num("y"), 1610 + 60 * k - f);
            EXPECT_EQ(small[k].get("transparent"), "true");
        }
        for (int k = 10; k < 14; ++k) {
            // The second sheet counts its tiles from zero again, so kind 10 uses tile 1 and kind
            // 13 tile 13. These sprites start 20 pixels further left but are also 30 above their
            // names.
            EXPECT_EQ(large[k - 10].num("tile"), 4 * (k - 10) + 1);
            EXPECT_EQ(large[k - 10].num("x"), 80);
            EXPECT_EQ(large[k - 10].num("y"), 1410 + 80 * k - f);
        }

        // Each cover is drawn right after its kind's sprite and name, on the sprite.
        const KitCalls covers = calls_of(calls, "image", "エフェクト.png");
        ASSERT_EQ(static_cast<int>(covers.size()), c.covers);
        if (c.covers) {
            // Two of these kinds come from the first sheet and three from the second, which
            // decides the cover's tile and x. A cover shares its sprite's position: kind 7 gives
            // 1610 + 420 - 1000 = 1030, kind 12 gives 1410 + 960 - 1000 = 1370.
            const int kinds[5] = {5, 7, 11, 12, 13};
            for (int i = 0; i < 5; ++i) {
                const int k = kinds[i];
                EXPECT_EQ(covers[i].num("tile"), k < 10 ? 5 : 4) << k;
                EXPECT_EQ(covers[i].num("x"), k < 10 ? 100 : 80) << k;
                EXPECT_EQ(covers[i].num("y"), (k < 10 ? 1610 + 60 * k : 1410 + 80 * k) - f) << k;
            }
        }
    }
}

TEST_F(Ending, CloseShowsScoreAndAClosingLineByMode) {
    struct Case {
        bool expert;
        std::string line;
    };
    const Case cases[] = {{false, "タイトル画面でZとXを同時にしばらく押し続けると..."},
                          {true, "やりすぎワロタ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        expert_mode = c.expert;
        // The score is the 8000 from SetUp. Only the line that depends on the mode uses the
        // smaller size 11.
        EXPECT_EQ(text_layout(frame_at(3000)),
                  (std::vector<std::string>{"お　わ　り@50,280,16", "最終スコア：8000@50,300,16",
                                            c.line + "@50,320,11"}));
    }
    // By 3400 the texts are gone and the one image left is the background.
    EXPECT_TRUE(calls_of(frame_at(3400), "text").empty());
    EXPECT_EQ(calls_of(frame_at(3400), "image").size(), 1u);
}

TEST_F(Ending, MusicStartsOnFrameTen) {
    // Each frame's calls are counted apart, so a second start on any other of these frames would
    // fail as well.
    for (int f = 0; f < 30; ++f)
        ASSERT_EQ(plays_of(frame_at(f), ENDING_MUSIC), f == 10 ? 1 : 0);
}

TEST_F(Ending, BestScoreIsSavedOnceOnFrame2602WhenBeaten) {
    struct Case {
        int score, best;
        bool saved;
    };
    // The middle case is a tie: equalling the best score does not count as beating it, so nothing
    // is written.
    const Case cases[] = {{8000, 100, true}, {100, 100, false}, {50, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // With no file at the start, its mere existence shows that a save took place.
        std::filesystem::remove(HISCORE_FILE_NAME);
        player.score = c.score;
        hi_score = c.best;
        ending_frame = 0;
        for (int f = 0; f < 3400; ++f) {
            run_ending();
            // The calls are not needed here; taking them keeps the record from growing over 3400
            // frames.
            take_kit_calls();
            ASSERT_EQ(file_exists(HISCORE_FILE_NAME), c.saved && f >= 2602) << f;
            if (f == 2602 && c.saved) {
                EXPECT_EQ(hi_score, c.score);
                // Later frames must not write again.
                std::filesystem::remove(HISCORE_FILE_NAME);
                // The marker keeps the existence check true for the remaining frames, while a
                // second save would replace its text and show up after the loop.
                write_file(HISCORE_FILE_NAME, "marker\n");
            }
        }
        if (c.saved) {
            EXPECT_EQ(read_file(HISCORE_FILE_NAME), "marker\n");
        }
        EXPECT_EQ(hi_score, c.saved ? c.score : c.best);
    }
}

TEST_F(Ending, AfterTheRollAFreshGameWaitsOnTheTitle) {
    expert_mode = true;
    // Weapon and title_frame get values a fresh game does not have, so the zeros expected later
    // prove a reset.
    player.weapon = 2;
    title_frame = 50;
    int fade_out_at = -1;
    KitCalls calls;
    // The roll runs while the scene is still SCENE_INTERLUDE, so leaving that scene ends the loop.
    // The limit of 3500 leaves room for the fade after 3400 and stops a roll that does not finish.
    for (int n = 0; n < 3500 && scene == SCENE_INTERLUDE; ++n) {
        // Overwritten each time, so after the loop it holds the calls of the frame that switched
        // to the title, where the music must stop.
        calls = run_screen_frame();
        // Keeps only the first frame of the fade-out; the counter is read after that frame has
        // run.
        if (fade_out_at < 0 && fade_state == FADE_OUT) fade_out_at = ending_frame;
    }
    EXPECT_EQ(fade_out_at, 3400);
    EXPECT_EQ(scene, SCENE_TITLE);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(player.weapon, 0);
    EXPECT_EQ(title_frame, 0);
    EXPECT_EQ(ending_frame, 0);
    // The mode outlives the reset, unlike score, lives, stage and weapon.
    EXPECT_TRUE(expert_mode);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(fade_state, FADE_IN);
    EXPECT_EQ(calls_of(calls, "stop", ENDING_MUSIC).size(), 1u);
    EXPECT_EQ(interlude_frame, 0); // the ending leaves it alone

    // The title then starts afresh: music and the file reread.
    EXPECT_EQ(plays_of(run_screen_frame(), "sound/tanoshii21-110124-mukautokorotekinashi-mp3.mp3"),
              1);
}

} // namespace
