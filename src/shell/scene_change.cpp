/*
 * Moves between scenes by setting the shared scene, fade and interlude variables.
 */
#include "kit/kit.h"
#include "screens/screens.h"
#include "shell/game_state.h"

void fade_in_next_scene() {
    fade_done = false;
    fade_state = FADE_IN;
    kit_wait_ms(1000);
}

void enter_interlude() {
    scene = SCENE_INTERLUDE;
    interlude_frame = 0;
}
