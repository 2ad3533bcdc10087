// モフタロ, the hero: a fluffy apricot puff with a sprout on its head, drawn
// from a pose so every sheet (run, attacks, stage clear, title, cards) shows
// the same creature.
#pragma once

#include "image.h"

enum class HeroView { Right, Front, Back };
enum class HeroEyes { Open, Closed, Happy, Wide, Dizzy, Focused };

struct HeroPose {
    HeroView view = HeroView::Right;
    double dx = 0, dy = 0; // body offset from its rest place
    double stretch = 0;    // > 0 taller and thinner, < 0 squashed
    double back_foot_x = 11, back_foot_y = 41;
    double front_foot_x = 20.5, front_foot_y = 41;
    double back_arm_x = -8, back_arm_y = 3;  // relative to the body centre
    double front_arm_x = 5, front_arm_y = 4; // relative to the body centre
    HeroEyes eyes = HeroEyes::Open;
    bool mouth_open = false;
    double sprout_lean = 0; // px the sprout's tip leans right
};

// Draws the hero into img with its 32 x 48 box at (ox, oy); no outline.
void draw_hero(Image& img, double ox, double oy, const HeroPose& pose);
// A 32 x 48 outlined hero sprite.
Image hero_sprite(const HeroPose& pose);
// The centre of the hero's front hand in its 32 x 48 box, for held things.
void hero_front_hand(const HeroPose& pose, double& x, double& y);
