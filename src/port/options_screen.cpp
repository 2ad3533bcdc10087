#include "port/options_screen.h"

#include <iterator>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "port/options_draw.h"
#include "port/port.h"
#include "shell/assets.h"

namespace {

void close_options(OptionsScreen& screen) {
    screen.open = false;
    kit_set_brightness(screen.brightness[0], screen.brightness[1], screen.brightness[2]);
    kit_trace_enable(screen.tracing);
    kit_hold_clock(false);
    // Back into the pause it opened over before any frame of the game runs.
    if (screen.over_pause) {
        kit_pause_window();
        kit_pump_messages();
    }
}

void apply(OptionsScreen& screen, const KitPress& press) {
    KitPrefs prefs = kit_prefs();
    const OptionsStep step = options_press(screen.menu, press, prefs, default_prefs());
    if (!(prefs == kit_prefs())) {
        kit_set_prefs(prefs);
        save_prefs_changes();
    }
    // After the new volumes apply, so a change is heard at its new level.
    if (step.moved || step.changed) play_once(se_cursor);
}

bool player_holds_a_key() {
    uint8_t held[256];
    kit_read_player_keys(held);
    for (uint8_t key : held)
        if (key) return true;
    return false;
}

} // namespace

void open_options(OptionsScreen& screen, bool over_pause) {
    screen = OptionsScreen{};
    screen.open = true;
    screen.over_pause = over_pause;
    kit_brightness(screen.brightness);
    screen.tracing = kit_trace_enabled();
    kit_trace_enable(false);
    kit_hold_clock(true);
    // The press that opened the screen is not one of its own.
    KitPress stale[32];
    while (kit_take_presses(stale, static_cast<int>(std::size(stale))) > 0) {
    }
}

bool run_options_frame(OptionsScreen& screen, const KitPress* presses, int count, bool pad_hints) {
    for (int i = 0; i < count && !screen.menu.closed; ++i)
        apply(screen, presses[i]);
    // Closed by Escape (or X), the game must not find it still held: it
    // would quit (or jump). The screen stays until every key is up.
    if (screen.menu.closed && !player_holds_a_key()) {
        close_options(screen);
        return true;
    }
    // Full brightness whatever fade the game was in.
    kit_set_brightness(255, 255, 255);
    draw_options(screen.menu, kit_prefs(), pad_hints);
    kit_present();
    return kit_pace_held_frame();
}

bool run_window_options_frame(OptionsScreen& screen, bool pad_hints_asked) {
    KitPress presses[32];
    const int count = kit_take_presses(presses, static_cast<int>(std::size(presses)));
    // The options key pressed here again opens nothing more.
    kit_take_options_request(nullptr);
    return run_options_frame(screen, presses, count, pad_hints_asked || kit_last_input_from_pad());
}
