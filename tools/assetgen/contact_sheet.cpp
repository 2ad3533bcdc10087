/*
 * Builds one tall picture of the asset sheets so that a tile can be looked up by its number. Each
 * sheet entry becomes a captioned block image of its own, and the backgrounds form one last block
 * of thumbnails. The blocks are all built first, then given positions, and the final sheet is
 * created after that, since its height is known once the packing is done. Blocks and positions are
 * two lists matched by index.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <string>

#include "palette.h"
#include "pixel_font.h"

namespace {

constexpr int SHEET_WIDTH = 1100;
constexpr int MARGIN = 12;
constexpr int LABEL_H = 7;    // tile-number strip under each tile
constexpr int CAPTION_H = 14; // sheet caption above each block
constexpr Rgba BACKDROP{58, 62, 84, 255};
constexpr Rgba CHECK_A{150, 150, 162, 255};
constexpr Rgba CHECK_B{178, 178, 190, 255};

// Averages each k by k square into one pixel, channel by channel. The sizes divide as integers, so
// with k = 4 a 642 wide picture gives 160 columns and its last 2 source columns are dropped.
Image shrunk(const Image& src, int k) {
    Image out(src.w / k, src.h / k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    Rgba c = src.get(x * k + i, y * k + j);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += c.a;
                }
            int n = k * k;
            out.set(x, y, {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), uint8_t(a / n)});
        }
    return out;
}

// A checkerboard under a picture so its transparent parts show as such.
void checker_under(Image& dst, int x, int y, const Image& src) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            dst.set(x + i, y + j, ((i / 4 + j / 4) % 2) ? CHECK_A : CHECK_B);
    blit(dst, src, x, y);
}

// A block: caption, then the picture cut into numbered tiles.
Image block_of(const SheetEntry& s) {
    // Returning here for whole pictures also keeps a zero tile_w out of the divisions below.
    if (s.tile_w == 0) {
        Image pic = s.picture.w > 320 ? shrunk(s.picture, 2) : s.picture;
        Image b(std::max(pic.w, small_text_width(s.label) + 2), CAPTION_H + pic.h, BACKDROP);
        draw_small_text(b, 0, 2, s.label, pal::white);
        checker_under(b, 0, CAPTION_H, pic);
        return b;
    }
    int cols = s.picture.w / s.tile_w, rows = s.picture.h / s.tile_h;
    int cw = s.tile_w + 2, ch = s.tile_h + LABEL_H + 2;
    Image b(std::max(cols * cw, small_text_width(s.label) + 2), CAPTION_H + rows * ch, BACKDROP);
    draw_small_text(b, 0, 2, s.label, pal::white);
    for (int t = 0; t < cols * rows; ++t) {
        // With 8 columns of 32x48 tiles, cw is 34 and ch is 57, so tile 9 lands at x 34, y 14 + 57
        // = 71.
        int cx = (t % cols) * cw, cy = CAPTION_H + (t / cols) * ch;
        checker_under(
            b, cx, cy,
            crop(s.picture, (t % cols) * s.tile_w, (t / cols) * s.tile_h, s.tile_w, s.tile_h));
        draw_tiny_text(b, cx + 1, cy + s.tile_h + 1, std::to_string(t), pal::yellow_light);
    }
    return b;
}

// The grid is fixed at 5 by 4 cells, room for 20 backgrounds. A cell holds 160x120, which is a
// 640x480 picture shrunk by 4.
Image backgrounds_block(const std::vector<Image>& backs) {
    int cw = 160 + 4, ch = 120 + LABEL_H + 2;
    Image b(5 * cw, CAPTION_H + 4 * ch, BACKDROP);
    draw_small_text(b, 0, 2, "BACK01-20", pal::white);
    for (size_t n = 0; n < backs.size(); ++n) {
        int cx = int(n % 5) * cw, cy = CAPTION_H + int(n / 5) * ch;
        blit(b, shrunk(backs[n], 4), cx, cy);
        draw_tiny_text(b, cx + 1, cy + 121,
                       "BACK" + std::string(n < 9 ? "0" : "") + std::to_string(n + 1),
                       pal::yellow_light);
    }
    return b;
}

} // namespace

Image make_contact_sheet(const std::vector<SheetEntry>& sheets, const std::vector<Image>& backs) {
    std::vector<Image> blocks;
    for (const SheetEntry& s : sheets)
        blocks.push_back(block_of(s));
    blocks.push_back(backgrounds_block(backs));
    // Shelf packing in catalogue order.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = MARGIN, y = MARGIN + 20, shelf = 0;
    for (const Image& b : blocks) {
        // The second test keeps a block wider than a shelf at the left margin instead of leaving
        // an empty shelf above it. A 272 wide block moves x from 12 to 296; an 820 wide one would
        // then end at 1116, past 1088, so it starts a new shelf.
        if (x + b.w > SHEET_WIDTH - MARGIN && x > MARGIN) {
            x = MARGIN;
            y += shelf + MARGIN;
            shelf = 0;
        }
        places.push_back({x, y});
        x += b.w + MARGIN;
        shelf = std::max(shelf, b.h);
    }
    Image sheet(SHEET_WIDTH, y + shelf + MARGIN, BACKDROP);
    draw_small_text(sheet, MARGIN, MARGIN, "NUPURIKA ASSETS", pal::yellow, 2);
    for (size_t i = 0; i < blocks.size(); ++i)
        blit(sheet, blocks[i], places[i].x, places[i].y);
    return sheet;
}
