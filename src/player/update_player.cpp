/*
 * Chooses the one sequence that runs this frame and plays the normal state itself. The screen
 * position is refreshed first because the sequences draw at it. They all share action_frame, so
 * whatever switches from one to another has to restart that counter. A set fade_done together with
 * life_lost then costs a life and leads to the interlude, except during a stage clear, which
 * returns earlier.
 */
#include "kit/kit.h"
#include "player/player_sequences.h"
#include "player/player_state.h"
#include "shell/game_state.h"
#include "world/world.h"

namespace {

constexpr int IDLE_CYCLE = 40;
constexpr int HURT_GRACE_LEFT = 30; // an emptied health bar ends the life below this

// Tiles of player_tiles.
constexpr int TILE_RISING = 11;
constexpr int TILE_FALLING = 3;

constexpr FrameRange RUN_CYCLE[] = {{0, 4, 0}, {5, 9, 1}, {10, 14, 2}, {15, 19, 1}};
constexpr FrameRange IDLE[] = {{0, 9, 9}, {10, 19, 8}, {20, 29, 9}, {30, 39, 10}};

int normal_sprite(int f) {
    // Speed is tested before airborne because the player is still rising for a while after the
    // boost has ended and airborne is set.
    if (player.vel_y < 0) return TILE_RISING;
    if (player.airborne) return TILE_FALLING;
    if (key_hold[KEY_LEFT] != 0 || key_hold[KEY_RIGHT] != 0)
        return tile_for_frame(RUN_CYCLE, player.run_frames % 20);
    const int idle = tile_for_frame(IDLE, f);
    // A count above 39 matches no row: 60 gives -1 and so tile 0, and run_normal_state then wraps
    // the counter to 0.
    return idle < 0 ? 0 : idle;
}

// The star's blink overrides the damage blink.
bool normal_sprite_shows() {
    if (player.star_timer > 0) return player.star_timer % 4 < 2;
    // A timer at 0 always shows the sprite; counting down, 7 and 6 hide it and 5 and 4 show it.
    return player.hurt_timer % 4 < 2;
}

void end_life_after_fade() {
    if (!fade_done || !player.life_lost) return;
    --player.lives;
    enter_interlude();
    player.weapon = 0;
    fade_in_next_scene();
}

} // namespace

void draw_facing(int x, int y, int mirrored_x, int image) {
    if (player.facing_right)
        kit_draw_image(x, y, image, 1);
    else
        kit_draw_image_mirrored(mirrored_x, y, image, 1);
}

void run_normal_state() {
    const int f = player.action_frame;
    const int tile = normal_sprite(f);
    if (normal_sprite_shows() && tile >= 0)
        draw_facing(player.screen_x, player.screen_y, player.screen_x, player.player_tiles[tile]);
    player.action_frame = f + 1 >= IDLE_CYCLE ? 0 : f + 1;
    if (player.hurt_timer > 0) {
        --player.hurt_timer;
        // Death waits until the timer falls to 29, so a longer knock-back is seen first; a fall
        // out of the map sets 10 and ends the life on the next count. With the timer at 0 this is
        // not reached, so code that empties the health must start the timer too.
        if (player.hurt_timer < HURT_GRACE_LEFT && player.hp == 0) {
            player.life_lost = true;
            player.action_frame = 0;
        }
    }
}

void update_player() {
    update_screen_position();
    if (player.stage_clear) {
        run_stage_clear(); // hands over to the next stage itself
        return;
    }
    if (player.give_up)
        run_give_up();
    else if (player.life_lost)
        run_miss();
    else if (player.attacking)
        update_attack(player.screen_x, player.screen_y);
    else
        run_normal_state();
    end_life_after_fade();
}
