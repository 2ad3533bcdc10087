/*
 * Draws one enemy and steps its counters in the same call, so a second call in a frame would speed
 * up its blinks and walk. Stun comes before defeat: an enemy with both finishes the stun blink
 * before its dying timer moves.
 */
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"

namespace {

constexpr int WALK_CYCLE = 40;
constexpr int STUN_FRAME = 1;
constexpr int DEFEAT_FRAME = 3;
constexpr int FRAMES_PER_KIND = 4;

// Frame 1, 0, 1, 2 for ten counts each.
int walk_frame(int counter) {
    static constexpr int frames[4] = {1, 0, 1, 2};
    return frames[(counter / 10) % 4];
}

void draw_frame(const Enemy& e, int frame) {
    if (!known_kind(e.kind)) return; // no sprite for unknown kinds
    // Large kinds count from the start of their own sheet: kind 11, frame 3 is tile 4 * (11 - 10)
    // + 3 = 7.
    const int image = e.kind < FIRST_LARGE_KIND
                          ? enemy01_tiles[FRAMES_PER_KIND * e.kind + frame]
                          : enemy02_tiles[FRAMES_PER_KIND * (e.kind - FIRST_LARGE_KIND) + frame];
    const int sx = screen_x_of(e.x);
    const int sy = screen_y_of(e.y);
    if (e.facing_right)
        kit_draw_image_mirrored(sx, sy, image, 1);
    else
        kit_draw_image(sx, sy, image, 1);
}

// Two frames shown, two hidden.
bool blink_shows(int timer) {
    return timer % 4 < 2;
}

} // namespace

void draw_enemy(Enemy& enemy) {
    if (enemy.stun_timer > 0) {
        --enemy.stun_timer;
        if (blink_shows(enemy.stun_timer)) draw_frame(enemy, STUN_FRAME);
    } else if (enemy.dying) {
        --enemy.dying_timer;
        if (blink_shows(enemy.dying_timer)) draw_frame(enemy, DEFEAT_FRAME);
        // A timer of 1 drops to 0, is drawn once more, then frees the slot.
        if (enemy.dying_timer <= 0) enemy.active = false;
    } else {
        ++enemy.anim_counter;
        if (enemy.anim_counter >= WALK_CYCLE) enemy.anim_counter = 0;
        draw_frame(enemy, walk_frame(enemy.anim_counter));
    }
}
