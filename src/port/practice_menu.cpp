/*
 * Runs the practice menu one frame at a time: keys become an outcome, then the list is drawn and
 * presented. A press is found by comparing with the last frame's keys, so open_practice_menu must
 * fill menu.last first. The outcome is only reported; starting a stage or leaving is up to the
 * caller. The times are loaded on opening, so a clear has to be recorded before that to show.
 */
#include "port/practice_menu.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "port/menu_text.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int MENU_PANEL_LEFT = 110, MENU_PANEL_TOP = 40, MENU_PANEL_RIGHT = 530,
              MENU_PANEL_BOTTOM = 450;
constexpr int MENU_ROW_TOP = 100, MENU_ROW_HEIGHT = 32;
constexpr int MENU_LABEL_X = 170, MENU_TIME_X = 390, MENU_CURSOR_X = 135;

std::string stage_label(const PracticeStage& stage) {
    // The mini game is tested first and shows no number; otherwise expert stage 2 reads "EXPERT
    // 2".
    if (stage.mini_game) return "MINI GAME";
    return (stage.expert ? "EXPERT " : "STAGE ") + std::to_string(stage.stage);
}

bool menu_pressed(const PracticeMenu& menu, const uint8_t keys[256], int code) {
    return keys[code] && !menu.last[code];
}

void draw_menu(const PracticeMenu& menu) {
    // Full brightness whatever fade the game was in when the menu opened.
    kit_set_brightness(255, 255, 255);
    kit_draw_image(0, 0, title_image, 1);
    kit_draw_box(MENU_PANEL_LEFT, MENU_PANEL_TOP, MENU_PANEL_RIGHT, MENU_PANEL_BOTTOM,
                 kit_colour(20, 20, 40), 1);
    const KitColour white = kit_colour(255, 255, 255);
    const KitColour red = kit_colour(255, 0, 0);
    draw_shadowed(MENU_PANEL_LEFT + 20, MENU_PANEL_TOP + 12, red, font_28, "PRACTICE");
    for (int i = 0; i < PRACTICE_STAGE_COUNT; ++i) {
        // With nine stages the last row is at 100 + 8 * 32 = 356, clear of the line at 395.
        const int y = MENU_ROW_TOP + i * MENU_ROW_HEIGHT;
        const bool chosen = i == menu.choice;
        if (chosen) draw_shadowed(MENU_CURSOR_X, y, red, font_16, "→");
        draw_shadowed(MENU_LABEL_X, y, chosen ? red : white, font_16,
                      stage_label(practice_stage_at(i)));
        // Zero frames means no time yet and is drawn as dashes.
        const long frames = menu.times.frames[i];
        draw_shadowed(MENU_TIME_X, y, white, font_16,
                      frames ? practice_time_text(frames) + " s" : "--.-- s");
    }
    if (!menu.said.empty()) draw_shadowed(MENU_PANEL_LEFT + 20, 395, white, font_11, menu.said);
    draw_shadowed(MENU_PANEL_LEFT + 20, 420, white, font_11,
                  "↑↓: choose   Space: start   Esc: title");
}

} // namespace

void open_practice_menu(PracticeMenu& menu, const std::string& said, const uint8_t keys[256]) {
    std::vector<std::string> problems;
    menu.times = load_practice_times(practice_times_path(), problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "nupurika: %s (line ignored)\n", problem.c_str());
    menu.said = said;
    // menu.choice is left alone, so the cursor comes back to the stage last chosen.
    menu.leaving = false;
    std::memcpy(menu.last, keys, sizeof menu.last);
}

MenuOutcome practice_menu_keys(PracticeMenu& menu, const uint8_t keys[256]) {
    MenuOutcome outcome = MenuOutcome::STAY;
    // Escape going down only sets the flag, and the outcome stays STAY while it is held. The frame
    // it comes up gives LEAVE; until then Space and Enter start nothing.
    if (menu_pressed(menu, keys, KEY_ESCAPE)) menu.leaving = true;
    // Left on letting go: Escape still down would end the game at once.
    if (menu.leaving && !keys[KEY_ESCAPE])
        outcome = MenuOutcome::LEAVE;
    else if (!menu.leaving &&
             (menu_pressed(menu, keys, KEY_SPACE) || menu_pressed(menu, keys, KEY_RETURN)))
        outcome = MenuOutcome::START;
    // Adding the count first keeps the remainder from going negative: of nine stages, up from 0
    // gives (0 + 9 - 1) % 9 = 8. The arrows still move on a START frame, so Space with Down starts
    // the stage below.
    if (menu_pressed(menu, keys, KEY_UP))
        menu.choice = (menu.choice + PRACTICE_STAGE_COUNT - 1) % PRACTICE_STAGE_COUNT;
    if (menu_pressed(menu, keys, KEY_DOWN)) menu.choice = (menu.choice + 1) % PRACTICE_STAGE_COUNT;
    // Copied last, since every test above needs the earlier keys.
    std::memcpy(menu.last, keys, sizeof menu.last);
    return outcome;
}

FrameEnd run_practice_menu_frame(PracticeMenu& menu, const uint8_t keys[256],
                                 MenuOutcome& outcome) {
    kit_frame_started();
    kit_clock_frame(nullptr);
    outcome = practice_menu_keys(menu, keys);
    if (kit_clear_screen(nullptr) != 0) return FrameEnd::QUIT;
    draw_menu(menu);
    present_frame();
    return pace_and_pump() ? FrameEnd::NEXT : FrameEnd::LOOP_ENDED;
}
