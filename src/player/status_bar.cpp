#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "world/world.h"

namespace {

constexpr int HEALTH_BAR_WIDTH = 86;
// A weapon's icon is the picture of the item block that holds it; the kick's
// comes just before the first block's.
constexpr int WEAPON_ICON_BASE = BLOCK_KIND_OFFSET;
constexpr int SCORE_DIGITS_MAX = 999999;
constexpr int CLOCK_DIGITS_MAX = 999;

// The clock starts on the stage's first frame and stops for good at the goal
// or after a give-up; running out of time ends the life once.
void run_stage_clock() {
    if (!player.clock_started) {
        player.clock_started = true;
        player.clock_start_ms = kit_now_ms();
        player.elapsed_ms = 0;
        return;
    }
    if (player.clock_stopped) return;
    if (remaining_seconds() > 0) {
        player.elapsed_ms = kit_now_ms() - player.clock_start_ms;
    } else if (!player.life_lost) {
        player.life_lost = true;
        player.action_frame = 0;
        play_once(se_timeup);
    }
}

// The seconds shown; after the goal the frozen time, which the bonus counts down.
int clock_value() {
    if (!player.stage_clear) return remaining_seconds();
    if (player.frozen_time == -1) {
        const int remaining = remaining_seconds();
        player.frozen_time = remaining < 0 ? 0 : remaining;
    }
    return player.frozen_time;
}

int clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

void draw_digit(const int (&digits)[10], int value, int x, int y) {
    kit_draw_image(x, y, digits[clamp(value, 0, 9)], 1);
}

void draw_lives() {
    draw_digit(player.number2_tiles, player.lives / 10, 54, 29);
    draw_digit(player.number2_tiles, player.lives % 10, 70, 29);
}

void draw_health_and_weapon() {
    const int width = player.hp_max > 0 ? player.hp * HEALTH_BAR_WIDTH / player.hp_max : 0;
    kit_draw_box(106, 31, 106 + width, 54, kit_colour(255, 0, 0), 1);
    int icon = player.weapon + WEAPON_ICON_BASE;
    if (icon < 0 || icon >= TILE_IMAGES) icon = WEAPON_ICON_BASE;
    kit_draw_image(196, 26, mapchip_tiles[icon], 1);
}

void draw_score() {
    int s = clamp(player.score, 0, SCORE_DIGITS_MAX);
    int x = 260;
    for (int d = 100000; d > 0; d /= 10, x += 16) {
        draw_digit(player.number2_tiles, s / d, x, 29);
        s %= d;
    }
}

void draw_clock(int t) {
    t = clamp(t, 0, CLOCK_DIGITS_MAX);
    draw_digit(player.number_tiles, t / 100, 532, 10);
    draw_digit(player.number_tiles, (t % 100) / 10, 564, 10);
    draw_digit(player.number_tiles, t % 10, 596, 10);
}

} // namespace

int remaining_seconds() {
    return player.time_limit - player.elapsed_ms / 1000;
}

void draw_status_bar() {
    run_stage_clock();
    const int t = clock_value();
    kit_draw_image(10, 10, player.statusbar_tiles[0], 1);
    draw_lives();
    kit_draw_image(100, 10, player.statusbar_tiles[1], 1);
    draw_health_and_weapon();
    kit_draw_image(244, 10, player.statusbar_tiles[2], 1);
    draw_score();
    kit_draw_image(394, 10, player.statusbar_tiles[3], 1);
    draw_clock(t);
}
