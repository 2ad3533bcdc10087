/*
 * Plays the stage-clear, give-up and miss sequences, one frame per call. Each reads action_frame,
 * fires the events due on that frame, draws its tile and stores the next count. A give-up turns
 * into a miss by setting life_lost and restarting the counter. The clear and the miss both end by
 * asking for a fade-out: the clear moves to the next stage itself once fade_done is set, while the
 * miss leaves that to update_player.
 */
#include "kit/kit.h"
#include "player/player_sequences.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

// Tiles of player3_tiles, drawn 16 px up and left of the player's box.
constexpr FrameRange CLEAR_FRAMES[] = {
    {0, 59, 7},     {60, 62, 0},    {63, 65, 1},    {66, 76, 2},    {77, 79, 3},
    {80, 82, 4},    {83, 96, 5},    {97, 98, 6},    {99, 100, 7},   {101, 102, 8},
    {103, 105, 9},  {106, 108, 10}, {109, 111, 11}, {112, 114, 12}, {115, 117, 13},
    {118, 120, 14}, {121, 123, 15}, {124, 126, 16}, {127, 129, 9},  {130, 149, 0},
    {150, 151, 6},  {152, 153, 7},  {154, 155, 8},  {156, 219, 17}, {220, INT_MAX, 7},
};
constexpr int CLEAR_MUSIC_STOP = 60;
constexpr int CLEAR_WHOOSH_1 = 66, CLEAR_WHOOSH_2 = 83;
constexpr int CLEAR_LEAP = 103;
constexpr double CLEAR_LEAP_SPEED = 10.0;
constexpr int CLEAR_POSE = 156;
constexpr int BONUS_FROM = 245;
constexpr int BONUS_PER_SECOND = 50;
constexpr int CLEAR_FADE_DELAY = 20;

// Tiles of player2_tiles.
constexpr FrameRange GIVE_UP_FRAMES[] = {{0, 2, 4}, {3, 8, 5}, {9, 10, 13}, {11, INT_MAX, 14}};
constexpr int GIVE_UP_KICK = 3;
constexpr int GIVE_UP_COLLAPSE = 12; // health empties; the sprite blinks from here
constexpr int GIVE_UP_LENGTH = 50;

constexpr int MISS_TILE = 8;
constexpr int MISS_MUSIC_STOP = 10;
constexpr int MISS_JINGLE = 140;
constexpr int MISS_FADE = 180;

void play_clear_events(int f) {
    if (f == CLEAR_WHOOSH_1 || f == CLEAR_WHOOSH_2) play_once(se_kazekiri);
    if (f == CLEAR_LEAP) {
        // Negative speed is upward. The vertical step carries out the leap, since run_jump adds no
        // boost while stage_clear is set.
        player.vel_y -= CLEAR_LEAP_SPEED;
        play_once(se_jump2);
    }
    if (f == CLEAR_POSE) play_once(se_kime);
}

// One second and 50 points a frame, then the fade-out.
void count_time_bonus(int f) {
    // A frame longer than a second just as time ran out can freeze a negative
    // time; it pays nothing and must still let the stage end.
    if (player.frozen_time < 0) player.frozen_time = 0;
    // With BONUS_FROM at 245 the coin sounds on frames 245, 246, 251, 256 and so on, as long as
    // seconds remain to be paid.
    if ((f == BONUS_FROM || f % 5 == 1) && player.frozen_time > 0) play_once(se_coinget);
    // With 30 seconds left, frames 245 to 274 pay 1500 points in all, and the call that takes the
    // last second also starts the fade below.
    if (player.frozen_time != 0) {
        --player.frozen_time;
        player.score += BONUS_PER_SECOND;
    }
    // Testing fade_state keeps the delay from being set again on each later frame.
    if (player.frozen_time == 0 && fade_state != FADE_OUT) {
        fade_delay = CLEAR_FADE_DELAY;
        fade_state = FADE_OUT;
    }
}

void go_to_next_stage() {
    ++stage;
    enter_interlude();
    player.hp = player.hp_max;
    fade_in_next_scene();
}

} // namespace

void run_stage_clear() {
    const int f = player.action_frame;
    if (f == CLEAR_MUSIC_STOP) stop_all_bgm();
    play_clear_events(f);
    if (f >= BONUS_FROM) count_time_bonus(f);
    const int tile = tile_for_frame(CLEAR_FRAMES, f);
    if (tile >= 0)
        kit_draw_image(player.screen_x - 16, player.screen_y - 16, player.player3_tiles[tile], 1);
    player.action_frame = f + 1;
    if (fade_done) go_to_next_stage();
}

void run_give_up() {
    const int f = player.action_frame;
    if (f == GIVE_UP_KICK) play_once(se_kick);
    if (f == GIVE_UP_COLLAPSE) {
        play_once(se_zugyan);
        player.hp = 0;
    }
    const int tile = tile_for_frame(GIVE_UP_FRAMES, f);
    // From frame 12 the sprite blinks in fours: 12 and 13 are drawn, 14 and 15 are not, 16 and 17
    // are drawn again.
    if (tile >= 0 && (f < GIVE_UP_COLLAPSE || f % 4 < 2))
        draw_facing(player.screen_x, player.screen_y, player.screen_x, player.player2_tiles[tile]);
    player.action_frame = f + 1;
    // Reached on the call that plays frame 49. The counter goes back to 0 because run_miss counts
    // its own events from there, and stopping the clock holds the seconds shown during the miss.
    if (player.action_frame == GIVE_UP_LENGTH) {
        player.give_up = false;
        player.life_lost = true;
        player.action_frame = 0;
        player.clock_stopped = true;
    }
}

void run_miss() {
    const int f = player.action_frame;
    draw_facing(player.screen_x, player.screen_y, player.screen_x, player.player2_tiles[MISS_TILE]);
    // Events are matched against the count after this frame, so with a counter that began at 0 the
    // music stops on the tenth call, not the eleventh.
    const int g = f + 1;
    player.action_frame = g;
    if (g == MISS_MUSIC_STOP) stop_all_bgm();
    if (g == MISS_JINGLE) play_once(bgm[7]);
    // Asked for on each frame from here on; the miss goes on drawing until fade_done lets
    // end_life_after_fade take the life.
    if (g >= MISS_FADE) fade_state = FADE_OUT;
}
