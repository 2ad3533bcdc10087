// Where each attack reaches. The game hits with these boxes, and the tests
// hold the sprites and the effect pictures to them.
#pragma once

// Edges in px, all inclusive.
struct AttackBox {
    int left, top, right, bottom;
};

// The kick and the sword reach from the player's sprite box as drawn facing
// right; facing left, the box is mirrored about the 32 px wide sprite box.
constexpr AttackBox KICK_BOX{25, 34, 53, 38};
constexpr AttackBox SWORD_BOX{20, 0, 80, 64};
// The gun's box goes with the shot, from the point the shot flies from
// (shot_x, shot_y), whichever way the player faces.
constexpr AttackBox SHOT_BOX{-12, 30, 25, 34};
