#include "random_player.h"

#include <cstring>

#include "shell/game_state.h"

namespace {

// Frames Z and X are held on the title: just past the 200 the switch needs.
constexpr int EXPERT_HOLD_FRAMES = 205;

int roll(RandomPlayer& p, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(p.random);
}

bool chance(RandomPlayer& p, int percent) {
    return roll(p, 100) < percent;
}

void clear(uint8_t keys[256]) {
    std::memset(keys, 0, 256);
}

// Title: Z + X held until EXPERT is on when the run wants it, then Space
// now and then; a press lasts a frame or a few.
void choose_title_hold(RandomPlayer& p) {
    clear(p.held);
    if (p.want_expert && !expert_mode) {
        p.held[KEY_Z] = p.held[KEY_X] = 1;
        p.hold_left = EXPERT_HOLD_FRAMES;
        return;
    }
    if (chance(p, 30)) p.held[KEY_SPACE] = 1;
    if (chance(p, 5)) p.held[KEY_X] = 1;
    p.hold_left = 1 + roll(p, 12);
}

// Stage card and game-over menu: the menu keys, Space and Return at random.
void choose_interlude_hold(RandomPlayer& p) {
    clear(p.held);
    for (int key : {KEY_LEFT, KEY_RIGHT, KEY_Z, KEY_SPACE, KEY_RETURN})
        if (chance(p, 20)) p.held[key] = 1;
    p.hold_left = 1 + roll(p, 30);
}

// Play: mostly running right and jumping, sometimes back, attacks, the odd
// give-up, a key the game does not read, and stretches of nothing at all.
void choose_play_hold(RandomPlayer& p) {
    clear(p.held);
    if (p.idle) {
        if (chance(p, 3)) p.held[KEY_X] = 1;
        p.hold_left = 1 + roll(p, 400);
        return;
    }
    if (chance(p, 10)) {
        p.hold_left = 1 + roll(p, 120);
        return;
    }
    if (chance(p, 60)) p.held[KEY_RIGHT] = 1;
    if (chance(p, 25)) p.held[KEY_LEFT] = 1;
    if (chance(p, 45)) p.held[KEY_X] = 1;
    if (chance(p, 30)) p.held[KEY_Z] = 1;
    if (chance(p, 5)) p.held[KEY_DOWN] = 1;
    if (chance(p, 5)) p.held[KEY_UP] = 1;
    if (chance(p, 2)) p.held[KEY_SPACE] = 1;
    if (roll(p, 400) == 0) p.held[KEY_K] = 1;
    if (chance(p, 2)) {
        const int code = 2 + roll(p, 254); // anything but Escape (1) and 0
        p.held[code] = 1;
    }
    // Jumps are short or long presses; walks last longer.
    p.hold_left = 1 + (chance(p, 50) ? roll(p, 12) : roll(p, 60));
}

} // namespace

void start_random_player(RandomPlayer& p, unsigned seed, bool want_expert, bool idle) {
    p.random.seed(seed);
    p.want_expert = want_expert;
    p.idle = idle;
    clear(p.held);
    p.hold_left = 0;
}

void next_keys(RandomPlayer& p, uint8_t keys[256]) {
    // EXPERT needs the whole hold in one piece, whatever the scene does meanwhile.
    const bool switching = p.want_expert && !expert_mode && scene == SCENE_TITLE;
    if (p.hold_left <= 0 || (switching && !p.held[KEY_Z])) {
        if (scene == SCENE_TITLE)
            choose_title_hold(p);
        else if (scene == SCENE_INTERLUDE)
            choose_interlude_hold(p);
        else
            choose_play_hold(p);
    }
    --p.hold_left;
    std::memcpy(keys, p.held, 256);
    keys[KEY_ESCAPE] = 0;
}
