#include "replay_player.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "player/player_state.h"
#include "shell/game_state.h"
#include "shell/session.h"

namespace {

// A detour still short of the goal this many frames after the replay's last
// key change is lost: the replay's own clear sequence takes about 400.
constexpr long DETOUR_SLACK = 900;

int roll(ReplayPlayer& p, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(p.random);
}

// A short variation on the replay's keys of this frame.
void choose_variation(ReplayPlayer& p, const uint8_t* replay_keys) {
    std::memcpy(p.own, replay_keys, 256);
    switch (roll(p, 4)) {
    case 0: // a jump more, or one let go early
        p.own[KEY_X] = !p.own[KEY_X];
        p.own_left = 1 + roll(p, 10);
        break;
    case 1: // a moment's pause on the ground
        if (!player.airborne && !player.jumping) {
            std::memset(p.own, 0, 256);
            p.own_left = 1 + roll(p, 15);
            break;
        }
        [[fallthrough]]; // let go in the air, a jump becomes a fall: an attack instead
    case 2:              // an attack
        p.own[KEY_Z] = 1;
        p.own_left = 1 + roll(p, 6);
        break;
    default: // a step back
        p.own[KEY_RIGHT] = 0;
        p.own[KEY_LEFT] = 1;
        p.own_left = 1 + roll(p, 8);
        break;
    }
}

bool detour_lost(const ReplayPlayer& p) {
    if (player.stage_clear) return false;
    return player.life_lost || player.give_up || player.lives < p.lives_at_branch ||
           scene != SCENE_PLAY || p.frame > p.goal_frame + DETOUR_SLACK;
}

// Puts the game back to the branch; from there the replay's keys take it to
// its goal as they did when it was found.
void rewind_to_branch(ReplayPlayer& p) {
    restore_snapshot(p.at_branch);
    p.frame = p.branch;
    p.script.next = 0;
    std::memset(p.script.held, 0, sizeof p.script.held);
    p.phase = ReplayPhase::FOLLOW;
    p.rewound = true;
    p.own_left = 0;
    p.lag = 0;
}

// The keys the replay held on a frame, in any order of asking.
const uint8_t* replay_keys_at(const InputScript& script, long frame) {
    static const uint8_t none[256] = {};
    const auto after =
        std::upper_bound(script.changes.begin(), script.changes.end(), frame,
                         [](long f, const KeyChange& change) { return f < change.frame; });
    return after == script.changes.begin() ? none : std::prev(after)->keys;
}

// How far the player stands from a point of the replay's path.
long path_distance(const PathPoint& point) {
    return std::labs(static_cast<long>(player.pos_x) - point.x) +
           std::labs(static_cast<long>(player.pos_y) - point.y) +
           (player.airborne != point.airborne ? 16 : 0);
}

// The replay frame whose start looks most like where the player stands now,
// near the frame the detour's lag so far expects; ties go to that frame.
long nearest_path_frame(const ReplayPlayer& p, long frame) {
    const long last = static_cast<long>(p.path.size()) - 1;
    const long expected = std::clamp(frame - p.lag, 1L, last);
    long best = expected, best_distance = path_distance(p.path[expected - 1]);
    for (long offset = 1; offset <= 30; ++offset)
        for (const long f : {expected - offset, expected + offset}) {
            if (f < 1 || f > last) continue;
            const long d = path_distance(p.path[f - 1]);
            if (d < best_distance) best = f, best_distance = d;
        }
    return best;
}

void detour_keys(ReplayPlayer& p, long frame, uint8_t keys[256]) {
    if (p.own_left <= 0 && !p.path.empty()) p.lag = frame - nearest_path_frame(p, frame);
    const uint8_t* replay_keys = replay_keys_at(p.script, frame - p.lag);
    if (p.own_left <= 0 && roll(p, p.variation_odds) == 0) choose_variation(p, replay_keys);
    if (p.own_left > 0) {
        --p.own_left;
        std::memcpy(keys, p.own, 256);
    } else {
        std::memcpy(keys, replay_keys, 256);
    }
}

} // namespace

bool load_replay_player(ReplayPlayer& p, const std::string& path, std::string& error) {
    if (!load_input_script(path, p.script, error)) return false;
    if (p.script.changes.empty()) {
        error = path + ": no keys";
        return false;
    }
    p.seed = p.script.has_seed ? p.script.seed : 1;
    p.goal_frame = p.script.changes.back().frame;
    return true;
}

void trace_replay_path(ReplayPlayer& p, int stage) {
    SessionOptions session;
    session.seed = static_cast<uint32_t>(p.seed);
    session.stage = stage;
    p.path.clear();
    if (start_session(session) != 0) return;
    p.path.push_back({player.pos_x, player.pos_y, player.airborne});
    p.script.next = 0;
    std::memset(p.script.held, 0, sizeof p.script.held);
    for (long frame = 1; frame <= p.goal_frame; ++frame) {
        if (run_frame(keys_for_frame(p.script, frame), nullptr) != FrameEnd::NEXT) break;
        p.path.push_back({player.pos_x, player.pos_y, player.airborne});
    }
}

void start_replay_player(ReplayPlayer& p, unsigned seed, bool give_up_after_clear) {
    p.random.seed(seed);
    p.script.next = 0;
    std::memset(p.script.held, 0, sizeof p.script.held);
    // Anywhere from a third of the way in to just before the goal.
    const long first = p.goal_frame / 3;
    p.branch = first + roll(p, static_cast<int>(p.goal_frame - 20 - first));
    // One or two variations on the way, on average: most detours still reach
    // the goal.
    p.variation_odds = static_cast<int>(p.goal_frame - p.branch) / (1 + roll(p, 2));
    p.frame = 1;
    p.phase = ReplayPhase::FOLLOW;
    p.detoured = p.rewound = false;
    p.stage_at_start = stage;
    p.own_left = 0;
    p.lag = 0;
    p.give_up_after_clear = give_up_after_clear;
    start_random_player(p.after_clear, seed, false, false);
}

long next_replay_keys(ReplayPlayer& p, uint8_t keys[256]) {
    if (p.phase != ReplayPhase::AFTER_CLEAR && stage != p.stage_at_start)
        p.phase = ReplayPhase::AFTER_CLEAR;
    if (p.phase == ReplayPhase::DETOUR && detour_lost(p)) rewind_to_branch(p);
    const long frame = p.frame++;
    if (p.phase == ReplayPhase::AFTER_CLEAR) {
        next_keys(p.after_clear, keys);
        // Each life given up as soon as play allows it, until the game ends.
        if (p.give_up_after_clear && scene == SCENE_PLAY) keys[KEY_K] = frame % 2;
        return frame;
    }
    const uint8_t* replay_keys = keys_for_frame(p.script, frame);
    if (!p.detoured && frame >= p.branch && scene == SCENE_PLAY && !player.stage_clear) {
        p.branch = frame;
        p.lives_at_branch = player.lives;
        save_snapshot(p.at_branch);
        p.detoured = true;
        p.phase = ReplayPhase::DETOUR;
    }
    if (p.phase == ReplayPhase::DETOUR)
        detour_keys(p, frame, keys);
    else
        std::memcpy(keys, replay_keys, 256);
    return frame;
}
