/*
 * Makes outlined sprites and turned copies of pictures, each in a fresh image.
 */
#include "sheet.h"

#include <cmath>

#include "palette.h"

Image outlined_sprite(int w, int h, const std::function<void(Image&)>& draw) {
    Image img(w, h);
    draw(img);
    outline(img, pal::ink);
    return img;
}

Image rotated(const Image& src, double angle) {
    Image out(src.w, src.h);
    double cx = src.w / 2.0, cy = src.h / 2.0, c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Turns backwards, from each output pixel's centre to its source, so the result has no
            // holes.
            double sx = c * dx + s * dy + cx, sy = -s * dx + c * dy + cy;
            // floor, because a plain cast would pull -0.5 into column 0.
            out.set(x, y, src.get(int(std::floor(sx)), int(std::floor(sy))));
        }
    return out;
}
