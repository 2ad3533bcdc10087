// The title scene: prompt blink, music and best score on entry, the start key
// and its fade rule, and the two mode switches.
#include <gtest/gtest.h>

#include "cli_support.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "screens_support.h"
#include "shell/game_state.h"

namespace {

constexpr const char* TITLE_MUSIC = "sound/tanoshii21-110124-mukautokorotekinashi-mp3.mp3";
constexpr const char* START_JINGLE = "sound/jingle_item01.mp3";
constexpr const char* SWITCH_SOUND = "sound/gun.wav";

struct Title : testing::Test {
    ScreenGame game; // starts on the title, fading in, as a new program does

    // Frames until the opening fade-in has finished.
    void finish_fade_in() {
        // The fade advances only as frames run, so the loop must run frames to end. Tests that
        // press Space call this first, since the start key is ignored while a fade runs.
        while (fade_state != FADE_IDLE)
            run_screen_frame();
    }
};

bool prompt_shown(const KitCalls& calls) {
    return !calls_of(calls, "image", "space.png").empty();
}

TEST_F(Title, PromptShowsOnTheFirstSixtyFramesOfEachCycle) {
    // First cycle: title_frame 1..120, shown on 1..60. Afterwards the counter
    // runs 2..121: shown 59 frames, hidden 61.
    for (int n = 1; n <= 361; ++n) {
        const bool shown = prompt_shown(run_screen_frame());
        // After the first cycle the prompt is hidden on frames 61 to 121, shown on 122 to 180,
        // hidden on 181 to 241 and shown on 242 to 300, a period of 120 frames.
        const bool expected = n <= 60 || (n >= 122 && n <= 180) || (n >= 242 && n <= 300);
        ASSERT_EQ(shown, expected) << "frame " << n;
        ASSERT_GE(title_frame, 1);
        ASSERT_LE(title_frame, 120);
    }
    // This is frame 362, or 242 + 120, the first shown frame of the next cycle, so the prompt is
    // sure to be among the calls.
    const KitCall prompt = calls_of(run_screen_frame(), "image", "space.png").at(0);
    EXPECT_EQ(prompt.num("x"), 368);
    EXPECT_EQ(prompt.num("y"), 186);
    EXPECT_EQ(prompt.get("transparent"), "true");
}

TEST_F(Title, EntryStartsTheMusicAndRereadsTheBestScore) {
    write_file(HISCORE_FILE_NAME, "4321\n");
    // A value that differs from the file's tells the score in memory from the one read on entry.
    hi_score = 7;
    KitCalls first = run_screen_frame();
    EXPECT_EQ(plays_of(first, TITLE_MUSIC), 1);
    EXPECT_EQ(calls_of(first, "play", TITLE_MUSIC).at(0).get("mode"), "3");
    // The line is drawn before the file is read.
    ASSERT_EQ(texts_of(first, "HiScore:7").size(), 1u);
    const KitCall line = texts_of(first, "HiScore:7")[0];
    EXPECT_EQ(line.num("x"), 400);
    EXPECT_EQ(line.num("y"), 240);
    EXPECT_EQ(line.get("colour"), "[0,0,0]");
    EXPECT_EQ(line.num("font_size"), 16);

    KitCalls second = run_screen_frame();
    EXPECT_EQ(texts_of(second, "HiScore:4321").size(), 1u);
    EXPECT_EQ(plays_of(second, TITLE_MUSIC), 0);

    // Edited while the title runs: seen only on the next entry.
    write_file(HISCORE_FILE_NAME, "99\n");
    // 200 frames are longer than a blink cycle, so the counter wraps on the way. The wrap must not
    // look like a new entry, or the music would restart and the file would be read again.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(plays_of(run_screen_frame(), TITLE_MUSIC), 0);
    EXPECT_EQ(hi_score, 4321);
    // A counter of 0 is what makes the next frame an entry.
    title_frame = 0;
    EXPECT_EQ(plays_of(run_screen_frame(), TITLE_MUSIC), 1);
    EXPECT_EQ(hi_score, 99);
}

TEST_F(Title, SpaceStartsOnlyWhenNoFadeRuns) {
    // Pressed during the opening fade-in: ignored, and held on it stays ignored.
    EXPECT_EQ(plays_of(run_screen_frame({KEY_SPACE}), START_JINGLE), 0);
    // These frames outlast the fade-in with Space still down. Only a new press counts, so a key
    // held since the fade does not start the game once the fade is over.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(plays_of(run_screen_frame({KEY_SPACE}), START_JINGLE), 0);
    EXPECT_EQ(fade_state, FADE_IDLE);

    // Without a frame with the key up, the next Space would count as still held.
    run_screen_frame(); // released
    KitCalls press = run_screen_frame({KEY_SPACE});
    EXPECT_EQ(plays_of(press, START_JINGLE), 1);
    EXPECT_EQ(fade_state, FADE_OUT);

    // A second press while the fade-out runs does nothing more.
    run_screen_frame();
    EXPECT_EQ(plays_of(run_screen_frame({KEY_SPACE}), START_JINGLE), 0);

    KitCalls calls;
    // The limit of 30 frames makes a fade that never ends fail at the check below instead of
    // hanging. `calls` keeps just the last frame, the one that changed the scene, so the stopped
    // music and the waits must belong to that frame.
    for (int i = 0; i < 30 && scene == SCENE_TITLE; ++i)
        calls = run_screen_frame();
    ASSERT_EQ(scene, SCENE_INTERLUDE);
    EXPECT_EQ(interlude_frame, 0);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(fade_state, FADE_IN);
    EXPECT_EQ(calls_of(calls, "stop", TITLE_MUSIC).size(), 1u);
    const KitCalls waits = calls_of(calls, "wait");
    ASSERT_EQ(waits.size(), 2u);
    // Only the sum of the two waits is fixed here, not how it is divided between them.
    EXPECT_EQ(waits[0].num("ms") + waits[1].num("ms"), 2000);
}

TEST_F(Title, ExpertSwitchesOnOnTheTwoHundredFirstFrameOnce) {
    // The test begins with the mini game's values, one life and weapon 2, so that the return to 3
    // lives and weapon 0 can be seen. Switching EXPERT on also ends the mini game.
    mini_game = true;
    player.lives = 1;
    player.weapon = 2;
    for (int n = 1; n <= 200; ++n) {
        ASSERT_EQ(plays_of(run_screen_frame({KEY_Z, KEY_X}), SWITCH_SOUND), 0) << n;
        ASSERT_FALSE(expert_mode);
    }
    EXPECT_EQ(plays_of(run_screen_frame({KEY_Z, KEY_X}), SWITCH_SOUND), 1);
    EXPECT_TRUE(expert_mode);
    EXPECT_FALSE(mini_game);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.weapon, 0);
    // Holding the keys longer stays silent because EXPERT is already on.
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(plays_of(run_screen_frame({KEY_Z, KEY_X}), SWITCH_SOUND), 0);
}

struct ModesOffCase {
    const char* name;
    bool expert, mini;
    int sounds; // on the sixth frame of Down and Z
};

TEST_F(Title, DownAndZSwitchBothModesOff) {
    const ModesOffCase cases[] = {
        {"EXPERT on", true, false, 1},
        {"mini game on", false, true, 1},
        {"neither on", false, false, 0},
    };
    for (const ModesOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        expert_mode = c.expert;
        mini_game = c.mini;
        // 7 is a marker no reset would give: it turns into 3 when a mode was switched off and
        // stays when there was nothing to switch.
        player.lives = 7;
        // The previous case ended with Down and Z held. A frame with the keys up makes the count
        // of held frames start again, so that the switch falls on the sixth frame of this case
        // too.
        run_screen_frame(); // keys up
        for (int n = 1; n <= 5; ++n)
            ASSERT_EQ(plays_of(run_screen_frame({KEY_DOWN, KEY_Z}), SWITCH_SOUND), 0);
        EXPECT_EQ(expert_mode, c.expert);
        EXPECT_EQ(plays_of(run_screen_frame({KEY_DOWN, KEY_Z}), SWITCH_SOUND), c.sounds);
        EXPECT_FALSE(expert_mode);
        EXPECT_FALSE(mini_game);
        EXPECT_EQ(player.lives, c.sounds ? 3 : 7);
        EXPECT_EQ(plays_of(run_screen_frame({KEY_DOWN, KEY_Z}), SWITCH_SOUND), 0);
    }
}

// From frame 201 on, Z and X switch EXPERT on and Down and Z switch it off within the same frame,
// which gives two sounds and leaves the mode off. As it is off again, the next frame repeats both,
// so neither switch is limited to one use per hold.
TEST_F(Title, AllThreeKeysSwitchExpertOnAndOffEveryFrame) {
    for (int n = 1; n <= 200; ++n)
        run_screen_frame({KEY_DOWN, KEY_Z, KEY_X});
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(plays_of(run_screen_frame({KEY_DOWN, KEY_Z, KEY_X}), SWITCH_SOUND), 2);
        EXPECT_FALSE(expert_mode);
    }
}

TEST_F(Title, AModeSwitchDuringTheStartFadeCarriesIntoTheGame) {
    finish_fade_in();
    // Z and X are held for 199 frames here and Space joins on the 200th, which starts the
    // fade-out. The 201st frame, where EXPERT comes on, therefore falls inside the fade.
    for (int n = 1; n <= 199; ++n)
        run_screen_frame({KEY_Z, KEY_X});
    run_screen_frame({KEY_Z, KEY_X, KEY_SPACE});
    ASSERT_EQ(fade_state, FADE_OUT);
    run_screen_frame({KEY_Z, KEY_X});
    EXPECT_TRUE(expert_mode);
    while (scene == SCENE_TITLE)
        run_screen_frame({KEY_Z, KEY_X});
    EXPECT_TRUE(expert_mode);
}

struct CaptionCase {
    const char* name;
    bool expert, mini;
    std::vector<std::string> texts; // "text@x,y,size"
};

TEST_F(Title, CaptionsNameTheActiveMode) {
    const CaptionCase cases[] = {
        {"normal", false, false, {}},
        {"EXPERT", true, false, {"EXPERT@450,130,48", "↓とZ同時押しで解除@400,220,16"}},
        {"mini game",
         false,
         true,
         {"ミニゲーム@380,130,11", "的当@400,145,16", "↓とZ同時押しで解除@400,220,16"}},
        {"mini game wins over EXPERT",
         true,
         true,
         {"ミニゲーム@380,130,11", "的当@400,145,16", "↓とZ同時押しで解除@400,220,16"}},
    };
    // The modes are set directly rather than through keys, which also allows both at once; the
    // mini game's captions then win.
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        expert_mode = c.expert;
        mini_game = c.mini;
        std::vector<std::string> seen;
        // The best score line is drawn in all these modes and is left out. The remaining texts are
        // compared in drawing order, with place and font size joined to the text.
        for (const KitCall& call : calls_of(run_screen_frame(), "text"))
            if (call.get("text").rfind("HiScore:", 0) != 0)
                seen.push_back(call.get("text") + "@" + call.get("x") + "," + call.get("y") + "," +
                               call.get("font_size"));
        EXPECT_EQ(seen, c.texts);
    }
}

} // namespace
