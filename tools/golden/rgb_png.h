// Pictures as plain 8-bit RGB for comparing screenshots pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb; // width * height * 3, rows top to bottom
};

// Any PNG, converted to RGB; false with a reason when it cannot be read.
bool read_rgb_png(const std::string& path, RgbImage& image, std::string& error);
bool write_rgb_png(const std::string& path, const RgbImage& image);

struct PictureDifference {
    long changed = 0;               // pixels that differ
    int first_x = -1, first_y = -1; // the first of them in reading order
    RgbImage picture;               // changed pixels red over a dimmed `expected`
};
// Both pictures must have the same size.
PictureDifference compare_pictures(const RgbImage& expected, const RgbImage& actual);
