// The stage card's gate and the figure that holds the end-of-queue sign.
#include <cmath>

#include "hero.h"
#include "palette.h"
#include "sheet.h"
#include "sheets.h"

namespace {

// 最後尾 ("end of the queue"), hand-set on a 12 x 12 grid.
constexpr const char* QUEUE_END_GLYPHS[3][12] = {
    {"..########..", "..#......#..", "..########..", "..#......#..", "..########..", "############",
     ".#..#.#####.", ".####..#..#.", ".#..#...##..", ".####...##..", ".#..#..#..#.",
     "####..#....#"},
    {"..#....#....", ".#....#..#..", "#....#..#...", "..#...##..#.", ".#...#..###.", "##.........#",
     ".#...######.", ".#....#...#.", ".#.....#.#..", ".#......#...", ".#....##.##.",
     ".#..##.....#"},
    {".##########.", ".#........#.", ".##########.", ".#.......##.", ".#...####...", ".#......#...",
     ".#..######..", ".#......#...", ".#.######...", ".#......#...", "#.......#..#",
     "#........###"},
};

// The sign board, lettered, with the pole's top at the centre of its 48 x 48
// picture so it can be turned about that point.
Image sign_board() {
    Image board(48, 48);
    fill_rect(board, 3, 2, 42, 22, pal::yellow);
    fill_rect(board, 3, 2, 42, 3, pal::yellow_light);
    fill_rect(board, 3, 21, 42, 3, pal::gold_dark);
    outline(board, pal::ink);
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (QUEUE_END_GLYPHS[k][y][x] == '#')
                    board.set(5 + k * 13 + x, 7 + y, pal::red_dark);
    return board;
}

// The hero (its 32 x 48 box at (24, 32)) holding the sign up on a pole.
Image queue_end(double tilt) {
    HeroPose p;
    p.view = HeroView::Front;
    p.back_foot_x = 11.5;
    p.front_foot_x = 19.5;
    p.front_arm_x = 7;
    p.front_arm_y = -3;
    p.eyes = tilt == 0 ? HeroEyes::Open : HeroEyes::Happy;
    double hx = 24 + 15.5 + 7, hy = 32 + 28 - 3;
    double top_x = hx + std::sin(tilt) * 30, top_y = hy - std::cos(tilt) * 30;
    Image t = outlined_sprite(80, 80, [&](Image& img) {
        thick_line(img, hx, hy + 4, top_x, top_y, 1.0, pal::brown);
        draw_hero(img, 24, 32, p);
    });
    blit(t, rotated(sign_board(), -tilt), int(std::lround(top_x)) - 24,
         int(std::lround(top_y)) - 24);
    return t;
}

Image gate_half(bool left) {
    Image t = outlined_sprite(48, 96, [&](Image& img) {
        int px = left ? 6 : 32;
        fill_rect(img, px, 16, 10, 80, pal::red);
        fill_rect(img, px, 16, 3, 80, pal::brick_light);
        fill_rect(img, px + 7, 16, 3, 80, pal::red_dark);
        fill_rect(img, px - 2, 88, 14, 8, pal::stone);
        // the lintel, joined across the two halves
        fill_rect(img, 0, 4, 48, 8, pal::red);
        fill_rect(img, 0, 4, 48, 2, pal::brick_light);
        fill_rect(img, 0, 18, 48, 5, pal::red_dark);
        if (left)
            fill_rect(img, 0, 2, 6, 4, pal::red);
        else
            fill_rect(img, 42, 2, 6, 4, pal::red);
        // bunting
        for (int k = 0; k < 4; ++k) {
            double x = k * 12 + 3;
            Rgba c = (k + (left ? 0 : 1)) % 2 ? pal::yellow : pal::sky;
            fill_poly(img, {{x, 23}, {x + 9, 23}, {x + 4.5, 31}}, c);
        }
    });
    return t;
}

} // namespace

Image make_queue_end_sheet() {
    Sheet sheet(80, 80, 4, 1);
    sheet.put(0, queue_end(-0.18));
    sheet.put(1, queue_end(0.02));
    sheet.put(2, queue_end(0.2));
    sheet.put(3, queue_end(0));
    return sheet.img;
}

Image make_gate_sheet() {
    Sheet sheet(48, 96, 2, 1);
    sheet.put(0, gate_half(true));
    sheet.put(1, gate_half(false));
    return sheet.img;
}
