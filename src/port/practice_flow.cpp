/*
 * Sends each frame to one of three functions by flow.mode, and these change the mode themselves:
 * game_frame opens the menu, menu_frame starts a practice run or goes back to the title, and
 * practice_frame returns to the menu. A new mode takes hold at the next run_flow_frame, except
 * that Escape in practice runs a menu frame at once. begin_practice_flow must come first: it
 * stores the start options from which later restarts are built.
 */
#include "port/practice_flow.h"

#include "kit/kit.h"
#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/best_replay_log.h"
#include "port/practice_times.h"
#include "port/wording_choice.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr bool a_pad_gives(uint8_t code) {
    for (const KitPadKey& key : KIT_PAD_KEYS)
        if (key.code == code) return true;
    return false;
}
// Checked while compiling: a practice key missing from KIT_PAD_KEYS stops the build.
static_assert(a_pad_gives(PRACTICE_MENU_KEY) && a_pad_gives(PRACTICE_REWIND_KEY) &&
                  a_pad_gives(PRACTICE_SAVE_KEY) && a_pad_gives(PRACTICE_LOAD_KEY),
              "every practice key has its pad button");

// The game from its start values again, in the window as it is: what
// start_session gives without opening the kit and loading the assets again.
void restart_game(const SessionOptions& options) {
    stop_all_bgm();
    apply_start_options(options);
}

// Returns the caller's own array, so the result lives only as long as that does.
const uint8_t* keyboard_keys(uint8_t keys[256]) {
    kit_feed_keys(nullptr);
    kit_get_key_states(keys);
    return keys;
}

void open_menu(PracticeFlow& flow, const std::string& said, const uint8_t keys[256]) {
    // Tested before the mode changes: coming from practice, there is nothing to give up here.
    if (flow.mode == FlowMode::GAME) best_log_give_up();
    flow.mode = FlowMode::MENU;
    stop_all_bgm();
    kit_show_corner_text("");
    end_ghost(flow.practice.ghost);
    // The keys held now count as old, so the Escape that led here does not also leave the menu.
    open_practice_menu(flow.menu, said, keys);
}

void start_practice(PracticeFlow& flow, const PracticeStage& stage) {
    // The restart comes first because begin_practice_session sets expert mode and snapshots the
    // state the run starts from.
    restart_game(flow_session_options(flow.game, &stage));
    begin_practice_session(flow.practice, stage);
    flow.mode = FlowMode::PRACTICE;
}

// The game's frame exactly as without practice (the keyboard is read by the
// frame alone: a reading more would move a windowed recording's clock). The
// menu key is seen afterwards in the hold counters, on the title.
FrameEnd game_frame(PracticeFlow& flow, const uint8_t* keys, FrameHooks* hooks,
                    const std::vector<KitClockShift>* clock) {
    const FrameEnd end = run_frame(keys, hooks, clock);
    // A count of 1 is the first frame Tab is down, so holding it does not open the menu again.
    if (end == FrameEnd::NEXT && scene == SCENE_TITLE && key_hold[PRACTICE_MENU_KEY] == 1) {
        uint8_t held[256];
        for (int code = 0; code < 256; ++code)
            held[code] = key_hold[code] > 0;
        open_menu(flow, "", held);
    }
    return end;
}

FrameEnd practice_frame(PracticeFlow& flow, const uint8_t* keys, FrameHooks* hooks,
                        const std::vector<KitClockShift>* clock, bool& run_ended) {
    uint8_t keyboard[256];
    const uint8_t* held = keys ? keys : keyboard_keys(keyboard);
    // With clear_ends_run set, Escape is passed on to the run like the other keys.
    if (held[KEY_ESCAPE] && !flow.clear_ends_run) {
        open_menu(flow, "", held);
        // The menu was just opened with these same keys, so none is a press and the outcome can
        // only be STAY.
        MenuOutcome ignored;
        return run_practice_menu_frame(flow.menu, held, ignored);
    }
    bool cleared = false;
    const FrameEnd end = run_practice_frame(flow.practice, held, hooks, clock, cleared);
    if (!cleared) return end;
    bool best = false;
    const std::string said =
        record_practice_clear(flow.practice.run.stage, flow.practice.run.timer_frames, &best);
    // Written while the game still stands on the clearing frame, because the recording's last
    // checkpoint may be hashed from the present state.
    if (best) keep_best_practice_run(flow.practice);
    if (flow.clear_ends_run)
        run_ended = true;
    else
        open_menu(flow, said, held);
    return end;
}

FrameEnd menu_frame(PracticeFlow& flow, const uint8_t* keys, FrameHooks* hooks) {
    uint8_t keyboard[256];
    const uint8_t* held = keys ? keys : keyboard_keys(keyboard);
    MenuOutcome outcome;
    const FrameEnd end = run_practice_menu_frame(flow.menu, held, outcome);
    // The menu's picture is shown: a screenshot asked for this frame takes it.
    if (hooks) hooks->after_present();
    if (outcome == MenuOutcome::START) start_practice(flow, practice_stage_at(flow.menu.choice));
    if (outcome == MenuOutcome::LEAVE) {
        restart_game(flow.game);
        flow.mode = FlowMode::GAME;
    }
    return end;
}

} // namespace

SessionOptions flow_session_options(const SessionOptions& game, const PracticeStage* practice) {
    // Works on a copy: flow.game has to stay free of the stage, or leaving the menu would not give
    // the plain start.
    SessionOptions options = game;
    if (practice) practice_session_options(*practice, options);
    return options;
}

void begin_practice_flow(PracticeFlow& flow, const SessionOptions& game,
                         const PracticeStage* practice, bool clear_ends_run) {
    flow.game = game;
    flow.clear_ends_run = clear_ends_run;
    flow.mode = practice ? FlowMode::PRACTICE : FlowMode::GAME;
    if (!practice) return;
    best_log_give_up();
    begin_practice_session(flow.practice, *practice);
}

FrameEnd run_flow_frame(PracticeFlow& flow, const uint8_t* keys, FrameHooks* hooks,
                        const std::vector<KitClockShift>* clock, bool& run_ended) {
    run_ended = false;
    follow_player_wording(flow.pad_prompts);
    FrameEnd end;
    switch (flow.mode) {
    case FlowMode::PRACTICE:
        end = practice_frame(flow, keys, hooks, clock, run_ended);
        break;
    case FlowMode::MENU:
        end = menu_frame(flow, keys, hooks);
        break;
    default:
        end = game_frame(flow, keys, hooks, clock);
        break;
    }
    // Asked for anywhere else, the options stay shut: the game is playing.
    bool from_pause = false;
    bool asked = kit_take_options_request(&from_pause);
    // The mode is read after the frame: if Tab has just opened the menu, this is no longer the
    // title and the options stay shut unless asked for from a pause.
    const bool on_title = flow.mode == FlowMode::GAME && scene == SCENE_TITLE;
    const bool title_shown = on_title && fade_state == FADE_IDLE;
    // Waits for the fade to end, then clears the flag so that --options opens the screen once.
    if (flow.options_on_title && title_shown && end == FrameEnd::NEXT) {
        flow.options_on_title = false;
        asked = true;
    }
    if (asked && end == FrameEnd::NEXT && (from_pause || on_title))
        open_options(flow.options, from_pause);
    return end;
}
