#include "port/practice_session.h"

#include <type_traits>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kit/kit_port.h"
#include "player/player_state.h"
#include "port/atomic_file.h"
#include "port/options_menu.h"
#include "port/port_words.h"
#include "port/practice_times.h"
#include "shell/game_state.h"

namespace {

// The run goes back with the game, as bytes beside its state.
static_assert(std::is_trivially_copyable_v<PracticeRun>);

constexpr int STATE_NOTICE_MS = 1500;

void keep_frame(PracticeSession& s) {
    rewind_keep(s.rewind, &s.run, sizeof s.run);
}

int go_back(PracticeSession& s, int frames) {
    return rewind_back(s.rewind, frames, &s.run, sizeof s.run);
}

// After the run's frame and the port's part of it: the recording and the
// rewind keep it, with its number in the run.
void end_run_frame(PracticeSession& s, const uint8_t keys[256]) {
    record_practice_frame(s.recording, ++s.run.frames, keys);
    s.run.music = kit_music().wanted;
    keep_frame(s);
}

// The keys a kept frame was played with: the ones its hold counters count.
void keys_of_this_frame(uint8_t keys[256]) {
    for (int code = 0; code < 256; ++code)
        keys[code] = key_hold[code] > 0;
}

// Shows the frame before the newest kept one with the game's own picture:
// back two, then that frame played again from the keys it was played with,
// silently. At the oldest frame kept, the oldest but one is shown again.
FrameEnd step_back(PracticeSession& s, FrameHooks* hooks) {
    uint8_t keys[256];
    if (rewind_frames_held(s.rewind) >= 2) go_back(s, 1);
    keys_of_this_frame(keys);
    go_back(s, 1);
    kit_want_music(s.run.music);
    kit_hold_sounds(true);
    const FrameEnd end = run_frame(keys, hooks);
    kit_hold_sounds(false);
    // As the first time: a life lost on it is given back, the timer counts it.
    practice_after_frame(s.run);
    end_run_frame(s, keys);
    return end;
}

void save_or_load(PracticeSession& s, bool save, bool load) {
    if (save) {
        save_to_slot(s.slot, s.run.timer_frames);
        s.slot_frames = s.run.frames;
        kit_show_notice(
            port_word(PortWord::STATE_SAVED, {options_key_name(PRACTICE_LOAD_KEY)}).c_str(),
            STATE_NOTICE_MS);
    }
    if (!load) return;
    if (!load_from_slot(s.slot, s.run.timer_frames)) {
        kit_show_notice(
            port_word(PortWord::NO_STATE, {options_key_name(PRACTICE_SAVE_KEY)}).c_str(),
            STATE_NOTICE_MS);
        return;
    }
    // The loaded state is where the clear may come again, with the lives it
    // had: a watch of the kept run, which plays on from that state, gives
    // back no more.
    s.run.cleared = false;
    s.run.lives = player.lives;
    s.run.frames = s.slot_frames;
    cut_practice_recording(s.recording, s.run.frames);
    kit_show_notice(port_word(PortWord::STATE_LOADED).c_str(), STATE_NOTICE_MS);
}

} // namespace

void begin_practice_session(PracticeSession& session, const PracticeStage& stage) {
    begin_practice(session.run, stage);
    rewind_clear(session.rewind);
    session.slot = SaveSlot{};
    session.save_down = session.load_down = session.rewinding = false;
    session.slot_frames = 0;
    begin_practice_recording(session.recording);
    begin_ghost(session.ghost, stage);
    kit_show_corner_text(practice_corner_text(session.run).c_str());
}

FrameEnd run_practice_frame(PracticeSession& s, const uint8_t* keys, FrameHooks* hooks,
                            const std::vector<KitClockShift>* clock, bool& cleared) {
    uint8_t held[256];
    practice_keys(keys, held);
    const bool rewind = held[PRACTICE_REWIND_KEY] != 0;
    const bool save = held[PRACTICE_SAVE_KEY] && !s.save_down;
    const bool load = held[PRACTICE_LOAD_KEY] && !s.load_down;
    s.save_down = held[PRACTICE_SAVE_KEY] != 0;
    s.load_down = held[PRACTICE_LOAD_KEY] != 0;
    held[PRACTICE_REWIND_KEY] = held[PRACTICE_SAVE_KEY] = held[PRACTICE_LOAD_KEY] = 0;
    cleared = false;
    FrameEnd end;
    const bool was_rewinding = s.rewinding;
    s.rewinding = rewind && s.run.playing && rewind_frames_held(s.rewind) > 0;
    if (s.rewinding) {
        end = step_back(s, hooks);
    } else {
        // Play goes on from the frame shown, with the music it wants.
        if (was_rewinding) kit_sync_music();
        save_or_load(s, save, load);
        end = run_frame(held, hooks, clock);
        cleared = practice_after_frame(s.run);
        end_run_frame(s, held);
    }
    follow_ghost(s.ghost, s.run.frames);
    kit_show_corner_text(practice_corner_text(s.run).c_str());
    return end;
}

bool keep_best_practice_run(const PracticeSession& session) {
    const std::string path = practice_run_path(session.run.stage);
    if (write_file_atomically(path, practice_recording_text(session.recording, session.run.stage,
                                                            session.run.timer_frames)))
        return true;
    std::fprintf(stderr, "nupurika: cannot write the practice run '%s' (%s)\n", path.c_str(),
                 std::strerror(errno));
    return false;
}

std::string practice_corner_text(const PracticeRun& run) {
    return "PRACTICE " + practice_time_text(run.timer_frames);
}
