// Moving platforms: bars that travel back and forth with a fixed period and
// carry the player standing on them.
#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "world/world.h"

namespace {

constexpr int LEFT_CAP_IMAGE = 96; // then 97 middle, 98 right cap
constexpr int DIAGONAL_IMAGE_SHIFT = 3;
constexpr int LANDING_ZONE_TOP = -1;
constexpr int LANDING_ZONE_BOTTOM = 13;

struct PlatformMotion {
    double vx;
    double vy;
    int period;
};

// Kinds without a motion of their own stand still.
PlatformMotion motion_of_kind(int kind) {
    switch (kind) {
    case 0:
        return {1.5, 0.0, 320};
    case 3:
        return {0.0, -3.0, 300};
    case 4:
        return {0.0, -3.0, 250};
    case 6:
        return {2.0, -3.0, 170};
    default:
        return {0.0, 0.0, 0};
    }
}

} // namespace

void init_platform(MovingPlatform& platform, int kind, int x, int y, int width) {
    const PlatformMotion motion = motion_of_kind(kind);
    platform.x = x;
    platform.y = y;
    platform.vx = motion.vx;
    platform.vy = motion.vy;
    platform.period = motion.period;
    platform.box_left = 0;
    platform.box_top = LANDING_ZONE_TOP;
    platform.box_right = width;
    platform.box_bottom = LANDING_ZONE_BOTTOM;
    platform.active = true;
    platform.phase = 0;
    // A fresh platform does not inherit the player from the slot's last one.
    platform.carrying = false;
}

void move_platform(MovingPlatform& platform) {
    if (platform.period <= 0) return; // a platform without a period stands still
    // Whole pixels per frame: kind 0 moves 1 px, not 1.5.
    int dx = static_cast<int>(platform.vx);
    int dy = static_cast<int>(platform.vy);
    if (platform.phase >= platform.period / 2) {
        dx = -dx;
        dy = -dy;
    }
    platform.x += dx;
    platform.y += dy;
    if (platform.carrying) {
        player.pos_x += dx;
        player.pos_y += dy;
    }
    if (++platform.phase == platform.period) platform.phase = 0;
}

void draw_platform(const MovingPlatform& platform) {
    const int segments = platform.box_right / TILE_SIZE;
    const int shift = platform.vx != 0.0 && platform.vy != 0.0 ? DIAGONAL_IMAGE_SHIFT : 0;
    const int screen_y = screen_y_of(platform.y);
    for (int i = 0; i < segments; ++i) {
        const int part = i == 0 ? 0 : i == segments - 1 ? 2 : 1;
        kit_draw_image(screen_x_of(platform.x + TILE_SIZE * i), screen_y,
                       mapchip_tiles[LEFT_CAP_IMAGE + part + shift], 1);
    }
}

void land_on_platforms() {
    PlayerState& p = player;
    for (MovingPlatform& platform : platforms) {
        platform.carrying = false;
        if (!platform.active) continue;
        const int feet = p.pos_y + p.hit_bottom;
        const bool touches = p.pos_x + p.hit_right >= platform.x + platform.box_left &&
                             feet >= platform.y + platform.box_top &&
                             p.pos_x + p.hit_left <= platform.x + platform.box_right &&
                             feet <= platform.y + platform.box_bottom;
        if (!touches) continue;
        platform.carrying = true;
        p.vel_y = 0.0;
        p.pos_y = platform.y - p.hit_bottom - 1;
        p.airborne = false;
        return; // later slots keep their marks
    }
}

void release_platforms() {
    for (MovingPlatform& platform : platforms)
        platform.carrying = false;
}
