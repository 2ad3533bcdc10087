// The one palette every picture draws from, so the sheets look like one game.
#pragma once

#include "image.h"

namespace pal {
// Each colour in this namespace has an alpha of 255, so a pixel set from it is fully opaque.
// sword_trail in player_sprites.cpp counts on that: a pixel it has painted then tests as filled
// and is not painted again. A constexpr at namespace scope has internal linkage, so many source
// files can include this header without clashing at link time.
constexpr Rgba ink{34, 28, 46, 255};      // outlines and darkest shadow
constexpr Rgba ink_soft{72, 58, 84, 255}; // inner lines
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba paper{250, 244, 226, 255}; // light cream for calm areas
constexpr Rgba grey_light{196, 198, 210, 255};
constexpr Rgba grey{140, 142, 160, 255};
constexpr Rgba grey_dark{88, 88, 108, 255};
constexpr Rgba black{0, 0, 0, 255};

// The hero: a fluffy apricot puff with a cream belly.
constexpr Rgba fur{246, 178, 96, 255};
constexpr Rgba fur_light{255, 218, 150, 255};
// Darker than fur in all three channels, 214, 128, 64 against 246, 178, 96. kick_leg draws it
// first and lays fur over it slightly offset, so what stays visible reads as a shaded rim; keep
// that order of brightness.
constexpr Rgba fur_shade{214, 128, 64, 255};
constexpr Rgba belly{255, 240, 210, 255};
constexpr Rgba cheek{255, 130, 140, 255};
constexpr Rgba scarf{70, 150, 230, 255};
constexpr Rgba scarf_shade{40, 96, 180, 255};

constexpr Rgba red{226, 60, 60, 255};
constexpr Rgba red_dark{150, 30, 48, 255};
constexpr Rgba pink{255, 150, 190, 255};
constexpr Rgba orange{255, 140, 40, 255};
constexpr Rgba yellow{255, 214, 60, 255};
constexpr Rgba yellow_light{255, 244, 160, 255};
constexpr Rgba gold_dark{196, 132, 20, 255};
constexpr Rgba green_light{150, 224, 90, 255};
constexpr Rgba green{80, 176, 70, 255};
constexpr Rgba green_dark{40, 112, 60, 255};
constexpr Rgba teal{60, 180, 170, 255};
// The paler partner of sky: wind_swirl mixes the two, with one pixel in five in the darker tone.
constexpr Rgba sky_light{170, 220, 255, 255};
constexpr Rgba sky{100, 170, 240, 255};
constexpr Rgba blue{60, 100, 210, 255};
constexpr Rgba blue_dark{36, 52, 130, 255};
constexpr Rgba purple{140, 90, 200, 255};
constexpr Rgba purple_dark{84, 50, 130, 255};
constexpr Rgba brown_light{204, 150, 96, 255};
constexpr Rgba brown{150, 96, 56, 255};
constexpr Rgba brown_dark{96, 58, 36, 255};
constexpr Rgba sand{236, 206, 140, 255};
constexpr Rgba sand_dark{198, 160, 96, 255};
constexpr Rgba stone_light{180, 176, 170, 255};
constexpr Rgba stone{130, 126, 124, 255};
constexpr Rgba stone_dark{84, 80, 84, 255};
constexpr Rgba metal_light{220, 232, 240, 255};
constexpr Rgba metal{160, 176, 192, 255};
constexpr Rgba metal_dark{96, 108, 128, 255};
constexpr Rgba brick{196, 92, 60, 255};
constexpr Rgba brick_dark{130, 54, 40, 255};
constexpr Rgba brick_light{232, 140, 96, 255};
constexpr Rgba snow{236, 246, 255, 255};
constexpr Rgba ice{150, 210, 240, 255};
constexpr Rgba night{28, 30, 70, 255};
} // namespace pal
