// The title scene: picture, mode captions, best score, the blinking prompt,
// the start key and the two mode switches.
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/wording.h"

namespace {

// Frames of a prompt cycle and the part of it during which the prompt shows.
constexpr int PROMPT_CYCLE = 120;
constexpr int PROMPT_SHOWN = 60;
// Z and X must both be held longer than this to switch EXPERT on (about 3 s).
constexpr int EXPERT_HOLD = 200;
// Down and Z held longer than this switch both modes off.
constexpr int MODES_OFF_HOLD = 5;

void draw_words(TextId id, KitColour colour) {
    const TextPlace& place = GAME_TEXTS[id].place;
    kit_draw_text(place.x, place.y, colour, font_of_size(place.size), "%s", words(id));
}

void draw_mode_captions() {
    const KitColour red = kit_colour(255, 0, 0);
    const KitColour black = kit_colour(0, 0, 0);
    if (mini_game) {
        draw_words(TEXT_MINI_GAME_CAPTION, red);
        draw_words(TEXT_MINI_GAME_NAME, red);
    } else if (expert_mode) {
        kit_draw_text(450, 130, red, font_48, "EXPERT");
    } else {
        return;
    }
    draw_words(TEXT_MODES_OFF, black);
}

// A mode switch always starts the next game afresh with the kick.
void switch_mode(bool expert) {
    play_once(se_gun);
    expert_mode = expert;
    mini_game = false;
    player.lives = START_LIVES;
    player.weapon = 0;
}

void read_mode_keys() {
    if (key_hold[KEY_Z] > EXPERT_HOLD && key_hold[KEY_X] > EXPERT_HOLD && !expert_mode)
        switch_mode(true);
    if (key_hold[KEY_DOWN] > MODES_OFF_HOLD && key_hold[KEY_Z] > MODES_OFF_HOLD &&
        (mini_game || expert_mode))
        switch_mode(false);
}

} // namespace

void run_title() {
    kit_draw_image(0, 0, title_image, 1);
    draw_mode_captions();
    // Drawn before the file is read, so the first frame still shows the old value.
    kit_draw_text(400, 240, kit_colour(0, 0, 0), font_16, "HiScore:%d", hi_score);

    if (title_frame == 0) {
        play_looped(bgm[6]);
        load_hi_score();
    }

    ++title_frame;
    if (title_frame <= PROMPT_SHOWN)
        kit_draw_image(368, 186, wording.pad_prompts ? start_prompt_image() : space_image, 1);
    if (title_frame > PROMPT_CYCLE) title_frame = 1;

    if (key_hold[KEY_SPACE] == 1 && !fade_done && fade_state == FADE_IDLE) {
        fade_state = FADE_OUT;
        play_once(se_jingle_item);
    }

    if (fade_done) {
        enter_interlude();
        stop_all_bgm();
        kit_wait_ms(1000);
        fade_in_next_scene();
        return;
    }

    read_mode_keys();
}
