// RGBA pictures and the drawing primitives every sheet is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba CLEAR{0, 0, 0, 0};

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int width, int height, Rgba fill = CLEAR)
        : w(width), h(height), px(size_t(width) * height, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : CLEAR; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) px[size_t(y) * w + x] = c;
    }
    bool opaque(int x, int y) const { return get(x, y).a != 0; }
};

// A small deterministic hash, the only source of "randomness" in the art.
uint32_t hash3(int x, int y, int seed);
// hash3 mapped to 0..1.
double noise01(int x, int y, int seed);

Rgba mix(Rgba a, Rgba b, double t);
Rgba with_alpha(Rgba c, uint8_t a);

void fill_rect(Image& img, int x, int y, int w, int h, Rgba c);
void frame_rect(Image& img, int x, int y, int w, int h, Rgba c);
void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Rgba c);
// An ellipse lit from the upper left: light rim top-left, shade bottom-right.
void fill_ball(Image& img, double cx, double cy, double rx, double ry, Rgba base, Rgba light,
               Rgba shade);
void fill_poly(Image& img, const std::vector<std::pair<double, double>>& pts, Rgba c);
void thick_line(Image& img, double x0, double y0, double x1, double y1, double radius, Rgba c);
// A fluffy edge: an ellipse whose rim is bumped into tufts.
void fill_fluff(Image& img, double cx, double cy, double rx, double ry, int tufts, double depth,
                Rgba c);

// Copies src onto dst at (dx, dy); alpha 0 pixels of src are skipped.
void blit(Image& dst, const Image& src, int dx, int dy);
// Copies src mirrored left to right.
Image mirrored(const Image& src);
Image crop(const Image& src, int x, int y, int w, int h);
// Each pixel scaled to a k x k block.
Image scaled(const Image& src, int k);
// Draws a one-pixel outline of colour c around every opaque region.
void outline(Image& img, Rgba c);
// Replaces every opaque pixel with c (keeps alpha).
Image silhouette(const Image& src, Rgba c);

// A pixel template: each character of each row picks a colour from the legend
// ("." and " " are transparent).
struct Legend {
    char key;
    Rgba colour;
};
void stamp(Image& img, int x, int y, const std::vector<std::string>& rows,
           const std::vector<Legend>& legend, int scale = 1);
