#include "kit/kit.h"
#include "shell/game_state.h"

// Every scene change darkens to black over 18 frames and brightens again
// over 18; the scenes only request the fade-out and wait for fade_done.
void update_fade() {
    if (fade_delay > 0) {
        fade_delay -= 1;
        return;
    }
    if (fade_state == FADE_IN) {
        fade_step += 1;
        const int b = 15 * fade_step;
        kit_set_brightness(b, b, b);
    } else if (fade_state == FADE_OUT) {
        fade_step += 1;
        const int b = 15 * (17 - fade_step);
        kit_set_brightness(b, b, b);
    }
    if (fade_step >= 18) {
        if (fade_state == FADE_OUT) fade_done = true;
        fade_state = FADE_IDLE;
        fade_step = 0;
    }
}
