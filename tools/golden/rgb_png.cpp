/*
 * Moves pictures between PNG files and tightly packed RGB bytes through libpng's simplified
 * interface, and marks where two of them differ.
 */
#include "rgb_png.h"

#include <png.h>

#include <cstring>

bool read_rgb_png(const std::string& path, RgbImage& image, std::string& error) {
    png_image png;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = path + ": " + png.message;
        return false;
    }
    // The format has to be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: three
    // bytes per pixel here.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // Without a background colour libpng blends transparent pixels onto what the buffer holds, so
    // the zeros make that black.
    image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) {
        error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool write_rgb_png(const std::string& path, const RgbImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) != 0;
}

PictureDifference compare_pictures(const RgbImage& expected, const RgbImage& actual) {
    PictureDifference d;
    d.picture = expected;
    const long pixels = static_cast<long>(expected.width) * expected.height;
    for (long i = 0; i < pixels; ++i) {
        uint8_t* out = &d.picture.rgb[i * 3];
        if (std::memcmp(&expected.rgb[i * 3], &actual.rgb[i * 3], 3) == 0) {
            // Equal pixels drop to a quarter of their brightness, 200 to 50, so the red ones stand
            // out.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(out[c] / 4);
            continue;
        }
        // Only the first difference finds the count at 0. In a picture 640 wide, i = 1285 gives
        // (5, 2).
        if (d.changed++ == 0) {
            d.first_x = static_cast<int>(i % expected.width);
            d.first_y = static_cast<int>(i / expected.width);
        }
        out[0] = 255;
        out[1] = out[2] = 0;
    }
    return d;
}
