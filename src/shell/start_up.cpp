/*
 * Opens the kit with its window and draw target, then loads the assets, giving -1 if the kit
 * fails.
 */
#include "kit/kit.h"
#include "shell/assets.h"
#include "shell/game_state.h"

int open_kit() {
    kit_set_log_file(0);
    kit_set_screen_mode(640, 480, 16, 60);
    kit_set_windowed(1);
    kit_set_window_title("ヌプリカ");
    if (kit_init() == -1) return -1;
    // Neither early return shuts the kit down.
    if (kit_set_draw_target(KIT_BACK_BUFFER) != 0) return -1;
    return 0;
}

int start_up() {
    if (open_kit() != 0) return -1;
    load_assets();
    return 0;
}
