// The game-over screen: the shaken picture, the final score, the best-score
// update and the two-choice menu (try the stage again, or back to the title).
#include <cstdio>

#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/wording.h"

namespace {

constexpr int PICTURE_FRAME = 60; // the picture drops in, shaking
constexpr int SCORE_FRAME = 120;  // second sound, best score settled
constexpr int MENU_FRAME = 166;
constexpr int MENU_LEFT_X = 118; // the cursor figure under "continue"
constexpr int MENU_Y = 425;

// The shake calms down in three steps of five frames, then the picture rests.
int shake_reach(int frame) {
    if (frame < 65) return 25;
    if (frame < 70) return 15;
    if (frame < 75) return 5;
    return 0;
}

void draw_shaken_picture(int frame) {
    const int reach = shake_reach(frame);
    int dx = 0;
    int dy = 0;
    if (reach > 0) {
        dy = kit_random(2 * reach) - reach;
        dx = kit_random(2 * reach) - reach;
    }
    kit_draw_image(dx, dy, gameover_image, 1);
}

// Every text of this screen carries a dark copy 2 px right and down.
void draw_shadowed(int x, int y, KitColour shadow, KitColour colour, int font, const char* text) {
    kit_draw_text(x + 2, y + 2, shadow, font, "%s", text);
    kit_draw_text(x, y, colour, font, "%s", text);
}

// A text at its place in the words' table; an empty one is not drawn.
void draw_words(TextId id, KitColour shadow, KitColour colour) {
    const TextPlace& place = GAME_TEXTS[id].place;
    if (*words(id))
        draw_shadowed(place.x, place.y, shadow, colour, font_of_size(place.size), words(id));
}

void draw_final_score() {
    const KitColour grey = kit_colour(30, 30, 30);
    draw_words(TEXT_FINAL_SCORE_LABEL, grey, kit_colour(255, 255, 255));
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", player.score);
    draw_shadowed(350, 280, kit_colour(50, 30, 30), kit_colour(255, 0, 0), font_48, digits);
}

void draw_menu() {
    const KitColour grey = kit_colour(30, 30, 30);
    const KitColour white = kit_colour(255, 255, 255);
    draw_words(TEXT_CONTINUE, grey, white);
    draw_words(TEXT_CONTINUE_SMALL, grey, white);
    draw_words(TEXT_TO_TITLE, grey, white);
    draw_words(TEXT_TO_TITLE_SMALL, grey, white);
    // The game as it always was names no keys here; other wordings do.
    draw_words(TEXT_GAME_OVER_HINT, grey, white);
    draw_menu_actor(menu_actors[0]);
}

void read_menu_keys() {
    if (key_hold[KEY_LEFT] == 1 && menu_choice != MENU_CONTINUE) {
        menu_choice = MENU_CONTINUE;
        menu_actors[0].state = ACTOR_SLIDE_LEFT;
        play_once(se_cursor);
    } else if (key_hold[KEY_RIGHT] == 1 && menu_choice != MENU_TO_TITLE) {
        menu_choice = MENU_TO_TITLE;
        menu_actors[0].state = ACTOR_SLIDE_RIGHT;
        play_once(se_cursor);
    }
    if (key_hold[KEY_Z] == 1 && fade_state == FADE_IDLE) {
        fade_state = FADE_OUT;
        play_once(se_gameover);
    }
}

void run_game_over_frame(int frame) {
    if (frame == PICTURE_FRAME) play_once(se_gameover);
    draw_shaken_picture(frame);
    if (frame == SCORE_FRAME) {
        play_once(se_gameover2);
        if (player.score > hi_score) {
            hi_score = player.score;
            save_hi_score();
        }
    }
    if (frame > SCORE_FRAME) draw_final_score();
    if (frame == MENU_FRAME) {
        play_once(se_gameover);
        menu_actors[0] = MenuActor{MENU_LEFT_X, MENU_Y, ACTOR_IDLE, 0, true};
        menu_choice = MENU_CONTINUE;
    }
    if (frame >= MENU_FRAME) {
        draw_menu();
        read_menu_keys();
    }
}

// The confirmed choice, taken while the screen is black. Either way the next
// game starts from a zero score.
void leave_game_over() {
    player.score = 0;
    title_frame = 0;
    if (menu_choice == MENU_TO_TITLE) {
        scene = SCENE_TITLE;
        player.lives = START_LIVES;
        stage = 1;
    } else {
        // The same stage again, with a fresh queue.
        interlude_frame = 0;
        menu_actors[0].active = false;
        player.lives = start_lives();
    }
}

} // namespace

void run_game_over() {
    draw_background(BACKGROUND_GAME_OVER);
    if (interlude_frame >= PICTURE_FRAME) run_game_over_frame(interlude_frame);

    if (fade_done) {
        if (interlude_frame > 0) leave_game_over();
        fade_in_next_scene();
    }

    if (player.lives == 0) ++interlude_frame;
}
