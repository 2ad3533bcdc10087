// The interlude: the stage card with its queue and walk into play, and the
// game-over screen with its score, best-score update and continue menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli_support.h"
#include "enemies/enemy.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "screens_support.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "test_support.h"
#include "world/world.h"

namespace {

constexpr const char* CARD_JINGLE = "sound/jingle-090401-clear03-mp3.mp3";
constexpr const char* GAME_OVER_SOUND = "sound/gameover.wav";
constexpr const char* GAME_OVER_SOUND2 = "sound/gameover2.wav";
constexpr const char* CURSOR_SOUND = "sound/cursor.wav";
constexpr const char* STAGE1_MUSIC = "sound/hageshii41-110921-yakouseisystem-mp3.mp3";
constexpr const char* MINI_MUSIC = "sound/hageshii09-070421-chikarawodashikire-mp3.mp3";

// The interlude entered as the title leaves it: fade-in running, frame 0.
struct Interlude : testing::Test {
    ScreenGame game;
    void SetUp() override {
        scene = SCENE_INTERLUDE;
        interlude_frame = 0;
    }
    // Runs frames until interlude_frame has reached frame (the next call runs it).
    void run_until(int frame, std::initializer_list<int> held = {}) {
        // Does nothing if the counter is already at or past frame, so a test that wants a second
        // run sets interlude_frame back to 0 first. run_until(120) leaves frame 120 itself still
        // to be run.
        while (interlude_frame < frame)
            run_screen_frame(held);
    }
};

// ---- stage card ----

struct QueueCase {
    int lives;
    std::vector<int> xs;     // active records in slot order
    std::vector<int> states; // their states
};

// Figures stand 32 px apart from x 300 leftwards, so the ninth is at 300 - 8 * 32 = 44. The last
// of several lives is drawn as the queue end; a single life gets an extra, still end figure behind
// it, hence two records.
TEST_F(Interlude, QueueHasOneFigurePerLifeAndAnEndFigure) {
    const QueueCase cases[] = {
        {1, {300, 268}, {ACTOR_IDLE, ACTOR_QUEUE_END_STILL}},
        {3, {300, 268, 236}, {ACTOR_IDLE, ACTOR_IDLE, ACTOR_QUEUE_END}},
        {9, {300, 268, 236, 204, 172, 140, 108, 76, 44}, {0, 0, 0, 0, 0, 0, 0, 0, ACTOR_QUEUE_END}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.lives);
        // Every slot starts as an active walker at the wrong place, so a slot that the setup
        // forgets to clear shows up in the lists below.
        for (MenuActor& actor : menu_actors)
            actor = MenuActor{5, 5, ACTOR_WALK, 3, true};
        player.lives = c.lives;
        interlude_frame = 0;
        const KitCalls setup = run_screen_frame();
        // Frame 0 draws the background only.
        ASSERT_EQ(calls_of(setup, "image").size(), 1u);
        EXPECT_EQ(calls_of(setup, "image", background_file(BACKGROUND_STAGE_CARD)).size(), 1u);
        std::vector<int> xs, states;
        for (const MenuActor& actor : menu_actors) {
            if (!actor.active) continue;
            xs.push_back(actor.x);
            states.push_back(actor.state);
            EXPECT_EQ(actor.y, 380);
            EXPECT_EQ(actor.anim_count, 0);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(states, c.states);

        // The next frame draws the gate halves around the queue, figures at
        // their x, the queue end 24 px left and 32 px up of its record.
        const KitCalls frame1 = run_screen_frame();
        const KitCalls images = calls_of(frame1, "image");
        // One background, two gate halves and one image per figure: 6 for three lives. The order
        // matters too, since the left half comes before the figures and the right half after them.
        ASSERT_EQ(images.size(), 1 + 2 + c.xs.size());
        EXPECT_EQ(images[1].get("file"), "image/gate.png");
        EXPECT_EQ(images[1].num("tile"), 0);
        EXPECT_EQ(images[1].num("x"), 450);
        EXPECT_EQ(images.back().get("file"), "image/gate.png");
        EXPECT_EQ(images.back().num("tile"), 1);
        EXPECT_EQ(images.back().num("x"), 498);
        // The right gate half is last, so the end of the queue is the image just before it.
        const KitCall& end = images[images.size() - 2];
        EXPECT_EQ(end.get("file"), "image/最後尾.png");
        EXPECT_EQ(end.num("x"), c.xs.back() - 24);
        EXPECT_EQ(end.num("y"), 348);
        // The still end figure of a single life has its own tile; the longer queues all start on
        // tile 1.
        EXPECT_EQ(end.num("tile"), c.lives == 1 ? 3 : 1);
        if (c.lives > 1) {
            EXPECT_EQ(images[2].get("file"), "./image/player.PNG");
            EXPECT_EQ(images[2].num("tile"), 9); // idle cycle starts on frame 9
            EXPECT_EQ(images[2].num("x"), 300);
        }
    }
}

TEST_F(Interlude, CardFontIsMadeOnceByTheFirstCard) {
    KitCalls first = run_screen_frame();
    const KitCalls fonts = calls_of(first, "font");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].num("size"), 32);
    EXPECT_EQ(fonts[0].num("thickness"), 3);
    // Going back to frame 0 starts a second card, which must reuse the font made by the first.
    interlude_frame = 0;
    EXPECT_TRUE(calls_of(run_screen_frame(), "font").empty());
}

TEST_F(Interlude, CardTimingsFromJingleToPlay) {
    player.lives = 3;
    player.score = 700;
    stage = 1;
    // One enemy and one pickup are left active so that the hand-over to play can be seen to clear
    // them.
    enemies[99].active = true;
    pickups[199].active = true;
    // The interlude starts at frame 0 and each pass runs one frame, so the loop variable equals
    // the frame being run.
    for (int frame = 0; frame <= 204; ++frame) {
        const KitCalls calls = run_screen_frame();
        ASSERT_EQ(plays_of(calls, CARD_JINGLE), frame == 58 ? 1 : 0) << frame;
        ASSERT_EQ(texts_of(calls, "STAGE: 1").size(), frame >= 60 ? 1u : 0u) << frame;
        ASSERT_EQ(menu_actors[0].state, frame >= 120 ? ACTOR_WALK : ACTOR_IDLE) << frame;
        if (frame > 120) {
            // The state turns to walking during frame 120 and the steps of 4 px count from there:
            // frame 121 gives 304 and frame 204 gives 636. Frame 205 reaches 640, and that is
            // where the fade-out starts.
            ASSERT_EQ(menu_actors[0].x, 300 + 4 * (frame - 120)) << frame;
        }
        ASSERT_NE(fade_state, FADE_OUT) << frame;
    }
    const KitCall text = texts_of(run_screen_frame(), "STAGE: 1").at(0); // frame 205
    EXPECT_EQ(menu_actors[0].x, 640);
    EXPECT_EQ(fade_state, FADE_OUT);
    EXPECT_EQ(text.num("x"), 100);
    EXPECT_EQ(text.num("y"), 100);
    EXPECT_EQ(text.get("colour"), "[255,255,255]");
    EXPECT_EQ(text.num("font_size"), 32);
    // Only the front figure walks.
    EXPECT_EQ(menu_actors[1].x, 268);
    EXPECT_EQ(menu_actors[2].x, 236);

    KitCalls calls;
    // The loop ends on the frame that changes the scene, so calls then holds what the hand-over
    // itself did: the wait and the start of the music.
    while (scene == SCENE_INTERLUDE)
        calls = run_screen_frame();
    EXPECT_EQ(scene, SCENE_PLAY);
    EXPECT_EQ(plays_of(calls, STAGE1_MUSIC), 1);
    EXPECT_EQ(calls_of(calls, "play", STAGE1_MUSIC).at(0).get("mode"), "3");
    EXPECT_EQ(calls_of(calls, "wait").at(0).num("ms"), 1000);
    EXPECT_FALSE(enemies[99].active);
    EXPECT_FALSE(pickups[199].active);
    EXPECT_GT(map_width, 0); // the stage map was read
    EXPECT_EQ(player.score, 700);
    EXPECT_EQ(player.lives, 3);
    EXPECT_FALSE(fade_done);
    EXPECT_EQ(fade_state, FADE_IN);
    // The figures behind the front one are not moved by the hand-over either.
    EXPECT_EQ(menu_actors[1].x, 268);
}

TEST_F(Interlude, MiniGameCardHasOneLifeItsOwnTextAndMusic) {
    mini_game = true;
    player.lives = 5;
    KitCalls calls;
    while (scene == SCENE_INTERLUDE) {
        calls = run_screen_frame();
        // The 5 lives set above must be down to 1 from the very first frame, not just when play
        // starts.
        ASSERT_EQ(player.lives, 1);
        ASSERT_TRUE(texts_of(calls, "STAGE: 1").empty());
        // The counter has already moved on after the call, so 61 here means that frame 60, the
        // first with text, was just run.
        if (interlude_frame == 61) {
            EXPECT_EQ(texts_of(calls, "MINI GAME").size(), 1u);
        }
    }
    EXPECT_EQ(plays_of(calls, MINI_MUSIC), 1);
    EXPECT_EQ(plays_of(calls, STAGE1_MUSIC), 0);
}

TEST_F(Interlude, MissingMapStopsTheHandOverBeforeTheMusic) {
    // remove takes a single entry and throws on a folder that is not empty, so this relies on map
    // being a link or an empty folder. The empty folder put in its place leaves no stage map to
    // read.
    std::filesystem::remove("map");
    std::filesystem::create_directory("map");
    KitCalls calls;
    // The limit of 400 frames lets the test fail instead of hanging should the hand-over never
    // come.
    for (int i = 0; i < 400 && scene == SCENE_INTERLUDE; ++i)
        calls = run_screen_frame();
    // The scene has already changed when the map turns out to be missing; only the music is held
    // back.
    EXPECT_EQ(scene, SCENE_PLAY);
    EXPECT_EQ(plays_of(calls, STAGE1_MUSIC), 0);
}

// ---- walking and sliding figures ----

TEST_F(Interlude, WalkCycleAndIdleCycleFrames) {
    // The two figures are drawn directly, without running the screen, so nothing but
    // draw_menu_actor moves them or advances their counters.
    MenuActor walker{0, 380, ACTOR_WALK, 0, true};
    MenuActor idler{0, 380, ACTOR_IDLE, 0, true};
    // Walking holds each of the tiles 0, 1, 2, 1 for 5 frames, a cycle of 20. Idling holds 9, 8,
    // 9, 10 for 10 frames each, a cycle of 40.
    const int walk_frames[20] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    const int idle_frames[4] = {9, 8, 9, 10};
    for (int n = 0; n < 80; ++n) {
        draw_menu_actor(walker);
        draw_menu_actor(idler);
        const KitCalls images = calls_of(parse_kit_calls(take_kit_calls()), "image");
        ASSERT_EQ(images.size(), 2u);
        EXPECT_EQ(images[0].num("tile"), walk_frames[n % 20]) << n;
        // The step is taken before drawing, so the first image is already at x 4.
        EXPECT_EQ(images[0].num("x"), 4 * (n + 1)) << n;
        // For n = 57, 57 % 40 is 17 and 17 / 10 is 1, so tile 8 is due.
        EXPECT_EQ(images[1].num("tile"), idle_frames[n % 40 / 10]) << n;
        // The counter wraps at 40, which holds two walk cycles or one idle cycle, so neither
        // animation jumps at the wrap. The 80 passes cover the wrap twice.
        ASSERT_EQ(walker.anim_count, (n + 1) % 40);
    }
}

// ---- game over ----

struct GameOver : Interlude {
    // Having no lives left is what makes the interlude a game over instead of a stage card. The
    // score of 500 beats the best of 100, so these tests also pass through a save unless they
    // change either value.
    void SetUp() override {
        Interlude::SetUp();
        player.lives = 0;
        player.score = 500;
        stage = 3;
        hi_score = 100;
    }
};

TEST_F(GameOver, SoundsShakeAndScoreByFrame) {
    int seen_offset = 0;
    for (int frame = 0; frame <= 170; ++frame) {
        const KitCalls calls = run_screen_frame();
        // The same sound plays when the picture appears at frame 60 and again when the menu
        // appears at frame 166.
        const int gameover_plays = frame == 60 || frame == 166 ? 1 : 0;
        ASSERT_EQ(plays_of(calls, GAME_OVER_SOUND), gameover_plays) << frame;
        ASSERT_EQ(plays_of(calls, GAME_OVER_SOUND2), frame == 120 ? 1 : 0) << frame;
        const KitCalls picture = calls_of(calls, "image", "gameover.png");
        ASSERT_EQ(picture.size(), frame >= 60 ? 1u : 0u) << frame;
        if (frame >= 60) {
            // The shake shrinks in three steps of five frames: up to 25 px for frames 60 to 64, 15
            // for 65 to 69 and 5 for 70 to 74. From frame 75 on the picture must sit exactly at 0,
            // 0.
            const int reach = frame < 65 ? 25 : frame < 70 ? 15 : frame < 75 ? 5 : 0;
            const int dx = picture[0].num("x"), dy = picture[0].num("y");
            ASSERT_LE(std::abs(dx), reach) << frame;
            ASSERT_LE(std::abs(dy), reach) << frame;
            seen_offset = std::max({seen_offset, std::abs(dx), std::abs(dy)});
        }
        // Each text is drawn twice, shadow and face, hence 2. The score first shows on frame 121,
        // right after the frame that updates the best score.
        ASSERT_EQ(texts_of(calls, "最終スコア").size(), frame >= 121 ? 2u : 0u) << frame;
        ASSERT_EQ(texts_of(calls, "もっかいやる").size(), frame >= 166 ? 2u : 0u) << frame;
    }
    // The checks in the loop only set an upper limit and would pass for a picture that never
    // moves.
    EXPECT_GT(seen_offset, 5); // it does shake
    EXPECT_EQ(interlude_frame, 171);
}

TEST_F(GameOver, TextsCarryAShadowTwoPixelsDownRight) {
    // Frame 166 is the first that shows the score and both menu entries together, and the call
    // after this one runs it.
    run_until(166);
    const KitCalls calls = run_screen_frame();
    struct Expected {
        std::string text;
        int x, y, size;
        std::string shadow, colour;
    };
    const Expected expected[] = {
        {"最終スコア", 250, 240, 28, "[30,30,30]", "[255,255,255]"},
        {"500", 350, 280, 48, "[50,30,30]", "[255,0,0]"},
        {"もっかいやる", 50, 400, 28, "[30,30,30]", "[255,255,255]"},
        {"コンティニュー", 95, 387, 11, "[30,30,30]", "[255,255,255]"},
        {"もうやんない", 420, 400, 28, "[30,30,30]", "[255,255,255]"},
        {"タイトルに戻る", 465, 387, 11, "[30,30,30]", "[255,255,255]"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const KitCalls pair = texts_of(calls, e.text);
        // The shadow has to come first in the pair, or it would be painted over the text. For the
        // score that means 352, 282 and then 350, 280.
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[0].num("x"), e.x + 2);
        EXPECT_EQ(pair[0].num("y"), e.y + 2);
        EXPECT_EQ(pair[0].get("colour"), e.shadow);
        EXPECT_EQ(pair[1].num("x"), e.x);
        EXPECT_EQ(pair[1].num("y"), e.y);
        EXPECT_EQ(pair[1].get("colour"), e.colour);
        EXPECT_EQ(pair[1].num("font_size"), e.size);
    }
}

struct SaveCase {
    int score, best;
    bool saved;
};

TEST_F(GameOver, BestScoreIsSavedAtFrameOneTwentyOnlyWhenBeaten) {
    // An equal score is not saved. The last case shows that the comparison is with the best score
    // and not with zero: 0 beats -5.
    const SaveCase cases[] = {{500, 100, true}, {100, 100, false}, {50, 100, false}, {0, -5, true}};
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.score);
        // A file left by the case before would look like a save. Removing one that does not exist
        // is no error.
        std::filesystem::remove(HISCORE_FILE_NAME);
        player.score = c.score;
        hi_score = c.best;
        interlude_frame = 0;
        run_until(120);
        EXPECT_FALSE(file_exists(HISCORE_FILE_NAME));
        // This call runs frame 120; the file is absent before it and present after it.
        run_screen_frame();
        EXPECT_EQ(file_exists(HISCORE_FILE_NAME), c.saved);
        EXPECT_EQ(hi_score, c.saved ? c.score : c.best);
        if (c.saved) {
            EXPECT_EQ(read_file(HISCORE_FILE_NAME), std::to_string(c.score) + "\n");
        }
    }
}

TEST_F(GameOver, UnwritableFileKeepsTheGameAndTheBestInMemory) {
    // A folder with the name of the score file makes the save fail, yet the best score must still
    // rise to 500 and the screen must run on.
    std::filesystem::create_directory(HISCORE_FILE_NAME);
    run_until(121);
    EXPECT_EQ(hi_score, 500);
    run_until(200);
    EXPECT_EQ(scene, SCENE_INTERLUDE);
}

TEST_F(GameOver, MenuFigureSlidesThirteenFramesEachWay) {
    // This runs frame 166, which puts the figure beside the continue entry at x 118.
    run_until(167);
    EXPECT_EQ(menu_actors[0].x, 118);
    EXPECT_EQ(menu_choice, MENU_CONTINUE);

    // Left while already on continue: no sound, no move.
    EXPECT_EQ(plays_of(run_screen_frame({KEY_LEFT}), CURSOR_SOUND), 0);
    EXPECT_EQ(menu_actors[0].state, ACTOR_IDLE);

    // A frame with no key held separates one key press from the next.
    run_screen_frame();
    EXPECT_EQ(plays_of(run_screen_frame({KEY_RIGHT}), CURSOR_SOUND), 1);
    EXPECT_EQ(menu_choice, MENU_TO_TITLE);
    EXPECT_EQ(menu_actors[0].state, ACTOR_SLIDE_RIGHT);
    // The key press only sets the state; the first step comes one frame later. Twelve steps of 30
    // px lead from 118 to 478, and the thirteenth would reach 508 but is clamped to 487.
    for (int n = 1; n <= 13; ++n) {
        const KitCalls calls = run_screen_frame();
        const KitCalls figures = calls_of(calls, "image", "player.PNG");
        if (n < 13) {
            ASSERT_EQ(menu_actors[0].x, 118 + 30 * n);
            // Three afterimages and the figure itself. They are drawn from the furthest back to
            // the front, so the first image trails by 30 px.
            ASSERT_EQ(figures.size(), 4u);
            EXPECT_EQ(figures[0].num("x"), menu_actors[0].x - 30);
            EXPECT_EQ(calls_of(calls, "blend").size(), 4u);
        } else {
            ASSERT_EQ(menu_actors[0].x, 487);
            EXPECT_EQ(menu_actors[0].state, ACTOR_IDLE);
            EXPECT_EQ(figures.size(), 1u); // no afterimages on the stopping frame
        }
    }
    EXPECT_EQ(plays_of(run_screen_frame({KEY_RIGHT}), CURSOR_SOUND), 0);

    run_screen_frame();
    EXPECT_EQ(plays_of(run_screen_frame({KEY_LEFT}), CURSOR_SOUND), 1);
    int frames = 0;
    while (menu_actors[0].state == ACTOR_SLIDE_LEFT) {
        const KitCalls figures = calls_of(run_screen_frame(), "image", "player.PNG");
        ++frames;
        // The state is read after the frame has run, which leaves out the stopping frame, as it
        // has no afterimages. Leftwards the thirteenth step would go from 127 to 97 and is clamped
        // to 118.
        if (menu_actors[0].state == ACTOR_SLIDE_LEFT) {
            ASSERT_EQ(figures.size(), 4u);
            // The faintest copy trails furthest, on the right.
            EXPECT_EQ(figures[0].num("x"), menu_actors[0].x + 30);
        }
    }
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(menu_actors[0].x, 118);
}

TEST_F(GameOver, LeftDuringASlideRightReversesAtOnce) {
    run_until(167);
    run_screen_frame({KEY_RIGHT});
    run_screen_frame();
    run_screen_frame(); // two steps right: x 178
    ASSERT_EQ(menu_actors[0].x, 178);
    // The figure is drawn before the keys are read: one more step right.
    run_screen_frame({KEY_LEFT});
    EXPECT_EQ(menu_choice, MENU_CONTINUE);
    EXPECT_EQ(menu_actors[0].x, 208);
    EXPECT_EQ(menu_actors[0].state, ACTOR_SLIDE_LEFT);
    std::vector<int> xs;
    // The limit of 10 entries ends the loop if the slide never stops; the comparison below then
    // fails.
    while (menu_actors[0].state == ACTOR_SLIDE_LEFT && xs.size() < 10) {
        run_screen_frame();
        xs.push_back(menu_actors[0].x);
    }
    // Reaching 118 exactly is not past the stop; the next step clamps.
    EXPECT_EQ(xs, (std::vector<int>{178, 148, 118, 118}));
}

TEST_F(GameOver, ZConfirmsOnlyOnTheMenuWithNoFadeRunning) {
    // Each pass runs one frame with Z held and one without, so every Z is a new press and falls on
    // an even frame. The sound at frame 60 is the screen's own, not an answer to the key.
    for (int frame = 0; frame < 166; frame += 2) {
        EXPECT_EQ(plays_of(run_screen_frame({KEY_Z}), GAME_OVER_SOUND), frame == 60 ? 1 : 0);
        run_screen_frame();
    }
    EXPECT_NE(fade_state, FADE_OUT);
    run_until(170);
    fade_state = FADE_IN; // a fade still running
    EXPECT_EQ(plays_of(run_screen_frame({KEY_Z}), GAME_OVER_SOUND), 0);
    while (fade_state != FADE_IDLE)
        run_screen_frame();
    // Z during a slide confirms the new choice at once.
    run_screen_frame({KEY_RIGHT});
    // Confirming plays the same sound file as the game-over picture, so the count here stands for
    // an accepted Z.
    EXPECT_EQ(plays_of(run_screen_frame({KEY_Z}), GAME_OVER_SOUND), 1);
    EXPECT_EQ(fade_state, FADE_OUT);
    EXPECT_EQ(menu_choice, MENU_TO_TITLE);
}

// What each choice should leave behind. An interlude_frame of -1 means that the counter and the
// menu figure are not checked, as for the return to the title.
struct ChoiceCase {
    const char* name;
    bool to_title, mini;
    int scene, stage, lives, interlude_frame;
};

TEST_F(GameOver, ConfirmedChoiceStartsAFreshTryOrGoesHome) {
    const ChoiceCase cases[] = {
        {"continue", false, false, SCENE_INTERLUDE, 3, 3, 0},
        {"continue in the mini game", false, true, SCENE_INTERLUDE, 3, 1, 0},
        {"back to the title", true, false, SCENE_TITLE, 1, 3, -1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test and not once per case, so all that the previous choice changed
        // is set back here.
        scene = SCENE_INTERLUDE;
        stage = 3;
        player.lives = 0;
        player.score = 500;
        mini_game = c.mini;
        // Any value but 0 will do: it makes the reset of the title's counter visible.
        title_frame = 40;
        interlude_frame = 0;
        run_until(170);
        // Left does nothing while continue is chosen, so both kinds of case use up the same number
        // of frames.
        run_screen_frame({c.to_title ? KEY_RIGHT : KEY_LEFT});
        run_screen_frame();
        run_screen_frame({KEY_Z});
        KitCalls calls;
        // The fade turning to FADE_IN marks the frame that made the change, so calls keeps that
        // frame's wait. The limit of 40 stops the loop if no change comes.
        for (int i = 0; i < 40 && fade_state != FADE_IN; ++i)
            calls = run_screen_frame();
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(player.lives, c.lives);
        EXPECT_EQ(player.score, 0);
        EXPECT_EQ(title_frame, 0);
        if (c.interlude_frame >= 0) {
            EXPECT_EQ(interlude_frame, c.interlude_frame);
            EXPECT_FALSE(menu_actors[0].active);
        }
        EXPECT_FALSE(fade_done);
        EXPECT_EQ(calls_of(calls, "wait").at(0).num("ms"), 1000);
    }
    // After a continue the same stage's card follows.
    mini_game = false;
    scene = SCENE_INTERLUDE;
    stage = 3;
    player.lives = 0;
    interlude_frame = 0;
    run_until(170);
    run_screen_frame({KEY_Z});
    while (fade_state != FADE_IN)
        run_screen_frame();
    // The counter is back at 0 and the lives are refilled, so these are frames 0 to 60 of a stage
    // card, and the next call runs frame 61 with its text showing.
    run_until(61);
    EXPECT_EQ(texts_of(run_screen_frame(), "STAGE: 3").size(), 1u);
}

TEST_F(GameOver, MenuResetsToContinueOnEachGameOver) {
    // Stands for a choice left over from an earlier game over; the frame that opens the menu must
    // replace it and place the figure to match.
    menu_choice = MENU_TO_TITLE;
    run_until(167);
    EXPECT_EQ(menu_choice, MENU_CONTINUE);
    EXPECT_EQ(menu_actors[0].x, 118);
    EXPECT_TRUE(menu_actors[0].active);
}

} // namespace
