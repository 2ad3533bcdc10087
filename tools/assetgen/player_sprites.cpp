// The hero's three sheets: moving, attacking, and the stage-clear dance.
#include <cmath>
#include <tuple>

#include "hero.h"
#include "palette.h"
#include "sheet.h"
#include "sheets.h"
#include "weapons.h"

namespace {

// Steps 0 and 2 are the two strides and step 1 is the passing position, lifted by a negative dy
// with the feet close together. Any step other than 0 or 1 gives the last stride.
HeroPose pose_run(int step) {
    HeroPose p;
    if (step == 0) {
        p.back_foot_x = 8.5;
        p.back_foot_y = 40;
        p.front_foot_x = 23;
        p.front_foot_y = 41;
        p.back_arm_x = -4;
        p.back_arm_y = 5;
        p.front_arm_x = 2;
        p.front_arm_y = 3;
    } else if (step == 1) {
        p.dy = -1.5;
        p.back_foot_x = 13;
        p.back_foot_y = 41;
        p.front_foot_x = 18.5;
        p.front_foot_y = 39.5;
        p.sprout_lean = -1;
    } else {
        p.back_foot_x = 10;
        p.back_foot_y = 41;
        p.front_foot_x = 22;
        p.front_foot_y = 39;
        p.back_arm_x = -9;
        p.back_arm_y = 1;
        p.front_arm_x = 7;
        p.front_arm_y = 5;
    }
    // Applied after the branches so it adds to what a step has set: step 1 ends at -1 - 1.5 =
    // -2.5.
    p.sprout_lean -= 1.5;
    return p;
}

// Step 1 matches neither test and is the plain default pose, the rest between the dip of step 0
// and the blink of step 2.
HeroPose pose_idle(int step) {
    HeroPose p;
    if (step == 0) p.stretch = -0.05, p.dy = 0.8, p.sprout_lean = 1;
    if (step == 2) p.eyes = HeroEyes::Closed;
    return p;
}

// One pose serves both halves of a jump: tile 11 takes the rising form, tile 3 the falling one
// with lower arms and wide eyes.
HeroPose pose_air(bool rising) {
    HeroPose p;
    p.stretch = rising ? 0.08 : 0.05;
    p.dy = rising ? -2 : -1;
    p.back_foot_x = 12;
    p.front_foot_x = 19.5;
    p.back_foot_y = rising ? 40 : 41;
    p.front_foot_y = rising ? 39 : 41;
    p.back_arm_x = -9;
    p.back_arm_y = rising ? -7 : -4;
    p.front_arm_x = 7;
    p.front_arm_y = rising ? -8 : -5;
    p.eyes = rising ? HeroEyes::Focused : HeroEyes::Wide;
    p.mouth_open = true;
    p.sprout_lean = rising ? -2 : 2;
    return p;
}

// The hero is placed on a blank image of exactly one tile, which then goes into the sheet whole;
// ox and oy shift the hero within that tile.
void put_hero(Sheet& sheet, int index, const HeroPose& pose, int ox = 0, int oy = 0) {
    Image tile(sheet.tile_w, sheet.tile_h);
    blit(tile, hero_sprite(pose), ox, oy);
    sheet.put(index, tile);
}

// A 64 x 48 attack tile: the outlined hero and what it holds, outlined together.
void put_attack(Sheet& sheet, int index, const HeroPose& pose,
                void (*extra)(Image&, const HeroPose&)) {
    // The extra is drawn after the hero, so it lies on top, and inside the callback, so one
    // outline goes round both. The 64 x 48 size must match the sheet made in make_player2_sheet.
    sheet.put(index, outlined_sprite(64, 48, [&](Image& img) {
                  draw_hero(img, 0, 0, pose);
                  if (extra) extra(img, pose);
              }));
}

// hero_front_hand fills in x and y from the pose, so the weapon follows the arm when a pose is
// adjusted. The sword functions below work the same way.
void blaster_in_hand(Image& img, const HeroPose& p) {
    double x, y;
    hero_front_hand(p, x, y);
    draw_blaster(img, x + 0.5, y + 1);
}

void sword_up(Image& img, const HeroPose& p) {
    double x, y;
    hero_front_hand(p, x, y);
    draw_sword(img, x, y, -2.0, 16);
}

void sword_swing(Image& img, const HeroPose& p) {
    double x, y;
    hero_front_hand(p, x, y);
    // The angle -0.55 is also where the trail on tile 12 ends; change both together or the
    // crescent will miss the blade.
    draw_sword(img, x, y, -0.55, 19);
}

void sword_down(Image& img, const HeroPose& p) {
    double x, y;
    hero_front_hand(p, x, y);
    // Likewise 0.65 is the end angle of the trail on tile 7.
    draw_sword(img, x, y, 0.65, 18);
}

// The kick: a stretchy fluffy leg that snaps out to the attack's reach,
// ending in a round paw.
void kick_leg(Image& img, const HeroPose&) {
    // The leg has fixed coordinates and ignores the pose, so moving the kick pose does not move
    // it. The paw, centred at x 43 with a radius of 5.2, reaches about x 48.
    thick_line(img, 21, 36, 38, 35, 3.0, pal::fur);
    thick_line(img, 22, 38.5, 38, 37.5, 0.8, pal::fur_shade);
    fill_ellipse(img, 43, 35, 5.2, 4.6, pal::fur_shade);
    fill_ellipse(img, 42.5, 34.2, 4.2, 3.6, pal::fur);
    for (int y : {32, 35, 38})
        img.set(47, y, pal::cheek);
}

// A burst where a blow lands: long orange rays, short yellow ones, a white
// core; drawn over the outline so it glows.
void impact(Image& img, double cx, double cy, double r) {
    // Rays lie 45 degrees apart, starting at 22.5. Odd ones have the full length and even ones 0.6
    // of it: with r = 6 that is 6 and 3.6.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4 + M_PI / 8, len = k % 2 ? r : r * 0.6;
        thick_line(img, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 0.7, pal::orange);
    }
    // These four fall on the same angles as the short orange rays but are a little longer, 4.2
    // against 3.6 for r = 6, so their yellow tips show beyond the orange.
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2 + M_PI / 8;
        thick_line(img, cx, cy, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, 0.6,
                   pal::yellow);
    }
    fill_ellipse(img, cx, cy, r * 0.35, r * 0.35, pal::yellow_light);
    img.set(int(cx), int(cy), pal::white);
}

// Where the kick came from: two arcs sweeping up to the paw.
void speed_lines(Image& img) {
    // Steps of 0.02 move x by at most 0.32 of a pixel, so the arcs have no gaps. The lower one
    // rises from (24, 44) towards (40, 38); the upper one drops from (28, 28) towards (40, 31).
    for (double t = 0; t < 1; t += 0.02) {
        img.set(int(24 + t * 16), int(44 - 6 * t * t), pal::white);
        img.set(int(28 + t * 12), int(28 + 3 * t * t), pal::sky_light);
    }
}

// The sword's sweep: a pale crescent along the path of its tip.
void sword_trail(Image& img, double hx, double hy, double from, double to, double r) {
    // At r = 20 a step of 0.01 radians is 0.2 of a pixel, fine enough to leave no holes. The band
    // runs from r - 3 to r, with its outer half white.
    for (double a = from; a <= to; a += 0.01)
        for (double d = r - 3; d <= r; d += 0.5) {
            int x = int(hx + std::cos(a) * d), y = int(hy + std::sin(a) * d);
            // Painting just the empty pixels keeps the trail behind the hero and sword. The inside
            // test comes first so that opaque is not asked about a point beyond the image.
            if (img.inside(x, y) && !img.opaque(x, y))
                img.set(x, y, d > r - 1.5 ? pal::white : pal::sky_light);
        }
}

// The stars sit at fixed places and do not follow the pose.
void dizzy_stars(Image& img, const HeroPose&) {
    for (auto [x, y] : {std::pair{9, 20}, std::pair{22, 17}}) {
        fill_rect(img, x - 1, y, 3, 1, pal::yellow);
        fill_rect(img, x, y - 1, 1, 3, pal::yellow);
    }
}

} // namespace

// Indexes 0 to 2 are the run, 3 the fall, 8 to 10 the idle steps and 11 the rise; the indexes
// between stay unfilled here.
Image make_player_sheet() {
    Sheet sheet(32, 48, 8, 5);
    for (int i = 0; i < 3; ++i)
        put_hero(sheet, i, pose_run(i));
    put_hero(sheet, 3, pose_air(false));
    for (int i = 0; i < 3; ++i)
        put_hero(sheet, 8 + i, pose_idle(i));
    put_hero(sheet, 11, pose_air(true));
    return sheet.img;
}

// Tiles are not made in index order. Some are read back from the sheet and painted further, so the
// put_attack call for a tile must come before the code that reads it.
Image make_player2_sheet() {
    Sheet sheet(64, 48, 4, 5);
    // low, aim and raise start as copies of this pose, so a change here shows in them too unless
    // they override the field.
    HeroPose ready;
    ready.stretch = -0.04;
    ready.dy = 0.5;
    ready.eyes = HeroEyes::Focused;
    ready.front_arm_x = 1;
    ready.front_arm_y = 6;
    put_attack(sheet, 0, ready, nullptr);

    HeroPose low = ready;
    low.front_arm_x = 6;
    low.front_arm_y = 7;
    put_attack(sheet, 1, low, blaster_in_hand);
    HeroPose aim = ready;
    aim.stretch = 0;
    aim.dy = 0;
    aim.front_arm_x = 9;
    aim.front_arm_y = 6;
    put_attack(sheet, 2, aim, blaster_in_hand);
    // Starts from the finished tile 2, so the shot differs from the aim just by the burst, which
    // gets no outline. The burst's position is fixed and has to be moved by hand if the aim
    // changes.
    Image fired = sheet.tile(2);
    impact(fired, 39.5, 32.5, 6);
    sheet.put(3, fired);

    HeroPose windup;
    windup.dx = -1.5;
    windup.stretch = -0.06;
    windup.dy = 1;
    windup.front_foot_x = 15;
    windup.front_foot_y = 37;
    windup.back_arm_x = -9;
    windup.back_arm_y = -1;
    windup.front_arm_x = 6;
    windup.front_arm_y = 0;
    windup.eyes = HeroEyes::Focused;
    put_attack(sheet, 4, windup, nullptr);
    HeroPose kick;
    kick.dx = -2;
    kick.dy = -1;
    // Both ordinary feet share one spot under the body, since the kicking leg is drawn separately
    // by kick_leg.
    kick.front_foot_x = 12;
    kick.front_foot_y = 41;
    kick.back_foot_x = 12;
    kick.back_foot_y = 41;
    kick.back_arm_x = -9;
    kick.back_arm_y = -3;
    kick.front_arm_x = 3;
    kick.front_arm_y = -6;
    kick.eyes = HeroEyes::Focused;
    kick.mouth_open = true;
    kick.sprout_lean = -3;
    Image kicked = outlined_sprite(64, 48, [&](Image& img) {
        draw_hero(img, 0, 0, kick);
        kick_leg(img, kick);
    });
    speed_lines(kicked);
    // Centred just past the paw's edge, and drawn after the outline like the speed lines.
    impact(kicked, 49, 35, 6);
    sheet.put(5, kicked);

    HeroPose raise = ready;
    raise.front_arm_x = -1;
    raise.front_arm_y = -9;
    raise.sprout_lean = 2;
    put_attack(sheet, 6, raise, sword_up);
    HeroPose swing;
    swing.dx = 1;
    swing.front_arm_x = 7;
    swing.front_arm_y = -3;
    swing.eyes = HeroEyes::Focused;
    swing.mouth_open = true;
    swing.front_foot_x = 22;
    swing.sprout_lean = -2;
    put_attack(sheet, 12, swing, sword_swing);
    HeroPose follow = swing;
    follow.dy = 1;
    follow.front_arm_x = 8;
    follow.front_arm_y = 4;
    follow.mouth_open = false;
    put_attack(sheet, 7, follow, sword_down);
    // Each pose listed must be the one its tile was drawn with, because the hand worked out from
    // it is the centre of the arc. The radius of 20 puts the trail's band, 17 to 20, around the
    // sword's tip.
    for (auto [index, pose, from, to] :
         {std::tuple{12, swing, -1.9, -0.55}, std::tuple{7, follow, -0.9, 0.65}}) {
        double hx, hy;
        hero_front_hand(pose, hx, hy);
        Image swept = sheet.tile(index);
        sword_trail(swept, hx, hy, from, to, 20);
        sheet.put(index, swept);
    }

    HeroPose miss;
    miss.stretch = -0.14;
    miss.dy = 3;
    miss.eyes = HeroEyes::Dizzy;
    miss.mouth_open = true;
    miss.back_foot_x = 7;
    miss.front_foot_x = 24;
    miss.sprout_lean = -4;
    miss.back_arm_x = -10;
    miss.back_arm_y = 4;
    miss.front_arm_x = 8;
    miss.front_arm_y = 5;
    put_attack(sheet, 8, miss, dizzy_stars);

    HeroPose stumble;
    stumble.dx = 1;
    stumble.dy = 2;
    stumble.eyes = HeroEyes::Dizzy;
    stumble.mouth_open = true;
    stumble.back_arm_x = -9;
    stumble.back_arm_y = -6;
    stumble.front_arm_x = 8;
    stumble.front_arm_y = -7;
    stumble.front_foot_x = 23;
    stumble.front_foot_y = 40;
    stumble.sprout_lean = 3;
    put_attack(sheet, 13, stumble, nullptr);
    HeroPose flat;
    // The strongest squash on this sheet. As in the other poses with a negative stretch, a
    // positive dy goes with it to bring the body down.
    flat.stretch = -0.32;
    flat.dy = 7;
    flat.eyes = HeroEyes::Dizzy;
    flat.sprout_lean = -5;
    flat.back_foot_x = 5;
    flat.front_foot_x = 26;
    flat.back_foot_y = flat.front_foot_y = 42;
    flat.back_arm_x = -12;
    flat.back_arm_y = 3;
    flat.front_arm_x = 11;
    flat.front_arm_y = 3;
    put_attack(sheet, 14, flat, dizzy_stars);
    return sheet.img;
}

namespace {

// Wind drawn around the spinning hero in the 64 x 64 tile.
void wind_swirl(Image& img, int phase) {
    // The 26 dots cover 25 x 0.18 = 4.5 radians, about 258 degrees, while the radius grows from 22
    // to 28.25. Scaling y by 0.45 flattens the spiral into a ring seen from the side. The dots are
    // set without an opaque test, so they can pass in front of the hero.
    for (int k = 0; k < 26; ++k) {
        double a = phase * 1.6 + k * 0.18;
        double r = 22 + k * 0.25;
        Rgba c = k % 5 == 4 ? pal::sky : pal::sky_light;
        img.set(int(32 + std::cos(a) * r), int(38 + std::sin(a) * r * 0.45), c);
    }
}

void sparkle(Image& img, int x, int y, int r) {
    fill_rect(img, x - r, y, 2 * r + 1, 1, pal::yellow);
    fill_rect(img, x, y - r, 1, 2 * r + 1, pal::yellow);
    img.set(x, y, pal::white);
}

Image clear_tile(const HeroPose& pose, bool flip = false) {
    Image hero = hero_sprite(pose);
    if (flip) hero = mirrored(hero);
    Image tile(64, 64);
    // For a 32 x 48 hero, 16 across centres it in the 64 pixel tile and 16 down sets its bottom
    // edge on the tile's. Mirroring happens before this, so both directions land in the same
    // place.
    blit(tile, hero, 16, 16);
    return tile;
}

} // namespace

Image make_player3_sheet() {
    Sheet sheet(64, 64, 5, 5);
    HeroPose arms_out;
    arms_out.back_arm_x = -11;
    arms_out.back_arm_y = -1;
    arms_out.front_arm_x = 10;
    arms_out.front_arm_y = -1;
    arms_out.eyes = HeroEyes::Happy;
    // Side, front and back views share the same arms, so the turn reads as one movement; back is
    // copied from front and keeps its narrower feet.
    HeroPose front = arms_out;
    front.view = HeroView::Front;
    front.back_foot_x = 11.5;
    front.front_foot_x = 19.5;
    HeroPose back = front;
    back.view = HeroView::Back;

    // a turn to the right, round through the back, and round again
    sheet.put(0, clear_tile(arms_out));
    sheet.put(1, clear_tile(back));
    Image left = clear_tile(arms_out, true);
    wind_swirl(left, 0);
    sheet.put(2, left);
    sheet.put(3, clear_tile(front));
    sheet.put(4, clear_tile(arms_out));
    Image back_wind = clear_tile(back);
    wind_swirl(back_wind, 1);
    sheet.put(5, back_wind);
    sheet.put(6, clear_tile(arms_out, true));

    HeroPose stand;
    stand.view = HeroView::Front;
    stand.back_foot_x = 11.5;
    stand.front_foot_x = 19.5;
    stand.back_arm_x = -9;
    stand.front_arm_x = 6;
    stand.front_arm_y = 3;
    sheet.put(7, clear_tile(stand));
    HeroPose crouch = stand;
    crouch.stretch = -0.12;
    crouch.dy = 2;
    crouch.eyes = HeroEyes::Focused;
    sheet.put(8, clear_tile(crouch));
    HeroPose leap = stand;
    // leap is copied from stand, not crouch, so nothing of the crouch carries over.
    leap.stretch = 0.1;
    leap.dy = -2;
    leap.back_arm_y = -8;
    leap.front_arm_y = -9;
    leap.back_arm_x = -8;
    leap.front_arm_x = 6;
    leap.eyes = HeroEyes::Happy;
    leap.mouth_open = true;
    leap.back_foot_y = 40;
    leap.front_foot_y = 40;
    sheet.put(9, clear_tile(leap));

    // the somersault: a tucked ball turned an eighth further each frame
    HeroPose tuck;
    tuck.stretch = -0.05;
    tuck.dy = 2;
    tuck.eyes = HeroEyes::Happy;
    tuck.mouth_open = true;
    tuck.back_foot_x = 13;
    tuck.front_foot_x = 19;
    tuck.back_foot_y = tuck.front_foot_y = 38;
    tuck.back_arm_x = -4;
    tuck.back_arm_y = 6;
    tuck.front_arm_x = 4;
    tuck.front_arm_y = 6;
    // centred on the tile so the turn keeps it in place
    Image ball = outlined_sprite(64, 64, [&](Image& img) { draw_hero(img, 16.5, 2, tuck); });
    // Fills tiles 10 to 16 with turns of 45 to 315 degrees. Each is rotated from the original
    // ball, not from the previous frame, so rotation losses do not add up. The full turn is left
    // out because tile 17 follows with the upright final pose.
    for (int k = 1; k <= 7; ++k)
        sheet.put(9 + k, rotated(ball, k * M_PI / 4));

    HeroPose victory = stand;
    victory.eyes = HeroEyes::Happy;
    victory.mouth_open = true;
    victory.front_arm_x = 8;
    victory.front_arm_y = -12;
    victory.back_arm_x = -10;
    victory.back_arm_y = 4;
    victory.sprout_lean = 2;
    Image final_pose = clear_tile(victory);
    // Added to the finished tile, so the sparkles have no outline; a size of 3 gives arms 7 pixels
    // across.
    sparkle(final_pose, 48, 14, 3);
    sparkle(final_pose, 12, 22, 2);
    sparkle(final_pose, 54, 34, 2);
    sheet.put(17, final_pose);
    return sheet.img;
}
