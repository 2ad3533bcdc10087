// The picture enlarged on the processor: whole factors give even blocks, the
// sharp step in between blends only where two game pixels meet, in the right
// place and without changing a flat colour; nearest never blends.
#include <gtest/gtest.h>

#include "kit/sdl/kit_scaler.h"

namespace {
constexpr int W = 640, H = 480;

// A picture whose every pixel has its own colour.
std::vector<uint32_t> distinct_picture() {
    std::vector<uint32_t> p(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            p[static_cast<size_t>(y) * W + x] = 0xFF000000u | uint32_t(y) << 12 | uint32_t(x);
    return p;
}

struct Output {
    int w, h, pitch;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * pitch + x]; }
};

// Scaled into a wider buffer, so a scaler writing past its rectangle shows.
Output scale(const std::vector<uint32_t>& picture, int w, int h, int factor, bool smooth) {
    KitScaler scaler;
    kit_scaler_plan(scaler, W, H, w, h, factor, smooth);
    Output out{w, h, w + 8, {}};
    out.pixels.assign(static_cast<size_t>(out.pitch) * h, 0x12345678);
    kit_scale(scaler, picture.data(), W, out.pixels.data(), out.pitch);
    for (int y = 0; y < h; ++y)
        for (int x = w; x < out.pitch; ++x)
            EXPECT_EQ(out.at(x, y), 0x12345678u) << "written outside at " << x << "," << y;
    return out;
}

struct WholeCase {
    int factor;
    bool smooth;
};

TEST(Scaler, WholeFactorsMakeEveryGamePixelAnEvenBlock) {
    const std::vector<uint32_t> picture = distinct_picture();
    for (const WholeCase c : {WholeCase{1, true}, WholeCase{2, false}, WholeCase{2, true},
                              WholeCase{3, true}, WholeCase{4, false}}) {
        const Output out = scale(picture, W * c.factor, H * c.factor, c.factor, c.smooth);
        long wrong = 0;
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x)
                wrong +=
                    out.at(x, y) != picture[static_cast<size_t>(y / c.factor) * W + x / c.factor];
        EXPECT_EQ(wrong, 0) << "factor " << c.factor << " smooth " << c.smooth;
    }
}

struct SizeCase {
    int w, h, factor;
    bool smooth;
};
// Sharp between whole factors, sharp and nearest below the picture's size,
// nearest at an odd size.
const SizeCase SIZES[] = {{1440, 1080, 2, true},
                          {933, 700, 1, true},
                          {2133, 1600, 3, true},
                          {533, 400, 1, true},
                          {933, 700, 1, false}};

TEST(Scaler, AFlatColourStaysExactlyThatColourAtAnySize) {
    const std::vector<uint32_t> flat(static_cast<size_t>(W) * H, 0xFF7F3A05);
    for (const SizeCase& c : SIZES) {
        const Output out = scale(flat, c.w, c.h, c.factor, c.smooth);
        long wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                wrong += out.at(x, y) != 0xFF7F3A05u;
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h;
    }
}

// Black left of the middle, white right of it: the edge lands in the middle,
// the row only brightens, and sharp mode blends no more pixels than one step
// of the whole-factor picture covers, while nearest blends none.
TEST(Scaler, AnEdgeStaysInPlaceAndSharp) {
    std::vector<uint32_t> picture(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            picture[static_cast<size_t>(y) * W + x] = x < W / 2 ? 0xFF000000 : 0xFFFFFFFF;
    for (const SizeCase& c : SIZES) {
        const Output out = scale(picture, c.w, c.h, c.factor, c.smooth);
        for (int y = 0; y < c.h; y += 97) {
            int blended = 0, first_white = -1;
            for (int x = 0; x < c.w; ++x) {
                const uint32_t v = out.at(x, y);
                if (x > 0) {
                    ASSERT_GE(v & 0xFF, out.at(x - 1, y) & 0xFF) << c.w << " x " << x;
                }
                blended += v != 0xFF000000 && v != 0xFFFFFFFF;
                if (v == 0xFFFFFFFF && first_white < 0) first_white = x;
            }
            EXPECT_LE(blended, c.smooth ? (c.w + W * c.factor - 1) / (W * c.factor) : 0) << c.w;
            EXPECT_NEAR(first_white, c.w / 2, 2) << c.w;
        }
    }
}

// The sharp step keeps every game pixel visible unblended somewhere (a plain
// linear filter at 2.25 times would blend nearly every pixel).
TEST(Scaler, SharpModeShowsEveryGamePixelUnblended) {
    const std::vector<uint32_t> picture = distinct_picture();
    const Output out = scale(picture, 1440, 1080, 2, true);
    std::vector<bool> seen(picture.size(), false);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const uint32_t v = out.at(x, y);
            const int gx = static_cast<int>(v & 0xFFF), gy = static_cast<int>(v >> 12 & 0xFFF);
            if (gx < W && gy < H && picture[static_cast<size_t>(gy) * W + gx] == v)
                seen[static_cast<size_t>(gy) * W + gx] = true;
        }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

} // namespace
