// Sheets of equal tiles, numbered left to right, then top to bottom.
#pragma once

#include <functional>

#include "image.h"

struct Sheet {
    int tile_w, tile_h, cols, rows;
    Image img;
    Sheet(int tw, int th, int c, int r)
        : tile_w(tw), tile_h(th), cols(c), rows(r), img(tw * c, th * r) {}
    int count() const { return cols * rows; }
    void put(int index, const Image& tile) {
        blit(img, tile, (index % cols) * tile_w, (index / cols) * tile_h);
    }
    Image tile(int index) const {
        return crop(img, (index % cols) * tile_w, (index / cols) * tile_h, tile_w, tile_h);
    }
};

// A sprite drawn by draw into a fresh w x h picture, then outlined in ink.
Image outlined_sprite(int w, int h, const std::function<void(Image&)>& draw);
// Turns the picture by angle radians about its centre (nearest pixel).
Image rotated(const Image& src, double angle);
