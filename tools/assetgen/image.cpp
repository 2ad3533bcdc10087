/*
 * Rasterises shapes straight into Image pixels with no smoothing: a pixel is either replaced or
 * left alone, alpha included, and blit alone blends. The shape functions write through Image::set,
 * which drops anything outside the picture, so they may hang over an edge without clipping first.
 * Curves, polygons and lines are tested at pixel centres (x + 0.5, y + 0.5) with y growing
 * downward. Functions that return an Image leave their source untouched, while the others change
 * the picture they are given, so the order of calls decides what ends up on top.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

// Works in unsigned arithmetic, where overflow wraps by definition and negative coordinates
// convert predictably, so the same inputs give the same art on every run. Input (0, 0, 0) hashes
// to 0.
uint32_t hash3(int x, int y, int seed) {
    uint32_t h =
        uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Keeps the low 16 bits, so both ends are reachable: 0xffff gives exactly 1.0. Scaling the result
// to an index needs a guard for that top value.
double noise01(int x, int y, int seed) {
    return (hash3(x, y, seed) & 0xffffu) / 65535.0;
}

Rgba mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba with_alpha(Rgba c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

// Overwrites rather than blends, so filling with CLEAR erases, and a zero or negative w or h draws
// nothing.
void fill_rect(Image& img, int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            img.set(i, j, c);
}

void frame_rect(Image& img, int x, int y, int w, int h, Rgba c) {
    fill_rect(img, x, y, w, 1, c);
    fill_rect(img, x, y + h - 1, w, 1, c);
    fill_rect(img, x, y, 1, h, c);
    fill_rect(img, x + w - 1, y, 1, h, c);
}

// Pixel centres are at +0.5, so an ellipse at (cx, cy) with integer radii is symmetric.
template <class F> static void for_ellipse(double cx, double cy, double rx, double ry, F f) {
    // Guards the divisions below; a ring whose hole shrinks to nothing simply gets no hole.
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Offsets in units of the radii: the rim is at distance 1, and callers can shade by nx
            // and ny whatever the size. With cx = 16 and rx = 7 the middle rows cover x = 9..22.
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) f(x, y, nx, ny);
        }
}

void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Rgba c) {
    for_ellipse(cx, cy, rx, ry, [&](int x, int y, double, double) { img.set(x, y, c); });
}

void fill_ball(Image& img, double cx, double cy, double rx, double ry, Rgba base, Rgba light,
               Rgba shade) {
    for_ellipse(cx, cy, rx, ry, [&](int x, int y, double nx, double ny) {
        Rgba c = base;
        // The shade is everything beyond a slanted line towards the lower right: (0.5, 0.5) scores
        // 0.70 and is shaded, the centre scores 0 and keeps the base. The light is a small disc up
        // and left of the centre.
        if (nx * 0.55 + ny * 0.85 > 0.55)
            c = shade;
        else if (std::hypot(nx + 0.38, ny + 0.42) < 0.32)
            c = light;
        img.set(x, y, c);
    });
}

void fill_poly(Image& img, const std::vector<std::pair<double, double>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    double top = pts[0].second, bottom = pts[0].second;
    for (auto& p : pts) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    // Even-odd scanline fill: each row is cut at its centre line, and the spans between paired
    // crossings are painted. Concave outlines work, and areas enclosed twice stay empty.
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            // One end of the edge is inclusive and the other exclusive, so a vertex exactly on the
            // scanline is not counted twice and crossings stay paired. Level edges never pass,
            // which also keeps the division below from hitting zero.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                xs.push_back(a.first +
                             (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        std::sort(xs.begin(), xs.end());
        // Takes the pixels whose centres lie between the two crossings: 2.0 and 5.0 give x = 2, 3
        // and 4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5)); x <= int(std::floor(xs[i + 1] - 0.5)); ++x)
                img.set(x, y, c);
    }
}

void thick_line(Image& img, double x0, double y0, double x1, double y1, double radius, Rgba c) {
    double len = std::hypot(x1 - x0, y1 - y0);
    int lo_x = int(std::floor(std::min(x0, x1) - radius)),
        hi_x = int(std::ceil(std::max(x0, x1) + radius));
    int lo_y = int(std::floor(std::min(y0, y1) - radius)),
        hi_y = int(std::ceil(std::max(y0, y1) + radius));
    for (int y = lo_y; y <= hi_y; ++y)
        for (int x = lo_x; x <= hi_x; ++x) {
            // t is the nearest point along the segment; clamping it to 0..1 rounds the ends, and a
            // zero-length line keeps t = 0 and becomes a disc. A line running along a pixel
            // boundary needs a radius of at least 0.5 to reach any centres.
            double px = x + 0.5, py = y + 0.5, t = 0;
            if (len > 0)
                t = std::clamp(((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / (len * len), 0.0,
                               1.0);
            if (std::hypot(px - (x0 + t * (x1 - x0)), py - (y0 + t * (y1 - y0))) <= radius)
                img.set(x, y, c);
        }
}

void fill_fluff(Image& img, double cx, double cy, double rx, double ry, int tufts, double depth,
                Rgba c) {
    double reach = 1.0 + depth;
    for (int y = int(std::floor(cy - ry * reach)); y <= int(std::ceil(cy + ry * reach)); ++y)
        for (int x = int(std::floor(cx - rx * reach)); x <= int(std::ceil(cx + rx * reach)); ++x) {
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            double a = std::atan2(ny, nx);
            // The absolute sine has one bump per half turn of its argument, so a full circle
            // carries exactly tufts bumps, meeting cleanly at the left where atan2 jumps. The rim
            // runs from 1 to 1 + depth, which is why the loops reach that far.
            double edge = 1.0 + depth * std::fabs(std::sin(a * tufts * 0.5));
            if (std::hypot(nx, ny) <= edge) img.set(x, y, c);
        }
}

void blit(Image& dst, const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            Rgba c = src.get(x, y);
            if (c.a == 0) continue;
            if (c.a == 255)
                dst.set(dx + x, dy + y, c);
            else {
                Rgba under = dst.get(dx + x, dy + y);
                // Both colours are made opaque so that mix weighs only their RGB by the source's
                // alpha; the real alpha, the larger of the two, is put in afterwards.
                Rgba out = mix(with_alpha(under, 255), with_alpha(c, 255), c.a / 255.0);
                out.a = uint8_t(std::max<int>(under.a, c.a));
                dst.set(dx + x, dy + y, out);
            }
        }
}

Image mirrored(const Image& src) {
    Image out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            out.set(src.w - 1 - x, y, src.get(x, y));
    return out;
}

// The rectangle may hang over the source, since reads outside it give CLEAR.
Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.set(i, j, src.get(x + i, y + j));
    return out;
}

Image scaled(const Image& src, int k) {
    Image out(src.w * k, src.h * k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.set(x, y, src.get(x / k, y / k));
    return out;
}

void outline(Image& img, Rgba c) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as opaque and
    // the line would flood right and down. Diagonal neighbours do not count, and calling again
    // thickens the line by another pixel.
    Image before = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (before.opaque(x, y)) continue;
            if (before.opaque(x - 1, y) || before.opaque(x + 1, y) || before.opaque(x, y - 1) ||
                before.opaque(x, y + 1))
                img.set(x, y, c);
        }
}

Image silhouette(const Image& src, Rgba c) {
    Image out = src;
    for (auto& p : out.px)
        if (p.a) p = with_alpha(c, p.a);
    return out;
}

void stamp(Image& img, int x, int y, const std::vector<std::string>& rows,
           const std::vector<Legend>& legend, int scale) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            char ch = rows[j][i];
            if (ch == '.' || ch == ' ') continue;
            // Keys missing from the legend draw nothing, and if a key appears twice the later
            // entry wins because the search does not stop.
            for (const Legend& l : legend)
                if (l.key == ch)
                    fill_rect(img, x + int(i) * scale, y + int(j) * scale, scale, scale, l.colour);
        }
}
