// Software compositing into the 640 x 480 back buffer. Our own loops rather
// than SDL's blitters: the same integer arithmetic on every machine keeps
// headless screenshots identical everywhere, and brightness, opacity and
// mirroring come in one pass.
#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "kit/kit_internal.h"

namespace {
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

// x / 255 rounded to nearest, exact for 0 <= x <= 65535.
inline uint32_t div255(uint32_t x) {
    // Adding 128 first does the rounding: 127 ends as 255 >> 8 = 0, while 128 ends as 257 >> 8 =
    // 1.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t* screen_row(int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(kit.back_buffer->pixels) +
                                       y * kit.back_buffer->pitch);
}

// Puts colour (r, g, b) at opacity a (1..255) over the pixel.
inline void put_pixel(uint32_t* dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a >= 255) {
        *dst = OPAQUE_BLACK | (r << 16) | (g << 8) | b;
        return;
    }
    const uint32_t d = *dst;
    // The two weights add up to 255, so each sum is at most 255 * 255 = 65025, within the range of
    // div255. Full red at opacity 128 over black gives div255(32640) = 128.
    const uint32_t keep = 255 - a;
    const uint32_t out_r = div255(r * a + ((d >> 16) & 0xFF) * keep);
    const uint32_t out_g = div255(g * a + ((d >> 8) & 0xFF) * keep);
    const uint32_t out_b = div255(b * a + (d & 0xFF) * keep);
    *dst = OPAQUE_BLACK | (out_r << 16) | (out_g << 8) | out_b;
}

// Each channel value times the brightness, for all 256 values: a table look-up
// per pixel instead of a multiply and a divide.
struct ScaleTables {
    // No brightness is -1, as the setter clamps to 0..255, so the first look-up always fills the
    // tables.
    int r = -1, g = -1, b = -1;
    uint8_t red[256], green[256], blue[256];
};

// The tables last between calls and are rebuilt only when the brightness changes. The reference
// points to that one shared copy, so a later call with another brightness changes what it shows.
const ScaleTables& scale_tables(const KitModulation& m) {
    static ScaleTables tables;
    if (tables.r != m.r || tables.g != m.g || tables.b != m.b) {
        for (uint32_t v = 0; v < 256; ++v) {
            tables.red[v] = static_cast<uint8_t>(div255(v * m.r));
            tables.green[v] = static_cast<uint8_t>(div255(v * m.g));
            tables.blue[v] = static_cast<uint8_t>(div255(v * m.b));
        }
        tables.r = m.r;
        tables.g = m.g;
        tables.b = m.b;
    }
    return tables;
}

bool modulation_is_neutral(const KitModulation& m) {
    return m.r == 255 && m.g == 255 && m.b == 255 && m.opacity == 255;
}
} // namespace

bool create_back_buffer() {
    // A repeated call keeps the buffer and the picture in it.
    if (kit.back_buffer) return true;
    kit.back_buffer =
        SDL_CreateRGBSurfaceWithFormat(0, KIT_SCREEN_W, KIT_SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!kit.back_buffer) return false;
    SDL_FillRect(kit.back_buffer, nullptr, OPAQUE_BLACK);
    return true;
}

void free_back_buffer() {
    SDL_FreeSurface(kit.back_buffer);
    // The null pointer makes later blits and fills return early and lets create_back_buffer start
    // again.
    kit.back_buffer = nullptr;
}

// Draws the part of source inside from with its top left at (x, y). Pixels are read directly as
// 32-bit words with alpha in the top byte, so source must be in ARGB8888.
void blit_to_back_buffer(const SDL_Surface* source, SDL_Rect from, int x, int y, bool mirrored,
                         bool use_alpha) {
    if (!kit.back_buffer || !source) return;
    const SDL_Rect bounds = {0, 0, source->w, source->h};
    // From here on from lies within the source, so only the screen edges still need clipping.
    if (!SDL_IntersectRect(&from, &bounds, &from)) return;
    // A part 32 wide at x = -10 covers screen columns 0 to 21: x0 is 0 and x1, which is exclusive,
    // is 22.
    const int x0 = std::max(x, 0), x1 = std::min(x + from.w, KIT_SCREEN_W);
    const int y0 = std::max(y, 0), y1 = std::min(y + from.h, KIT_SCREEN_H);
    if (x0 >= x1 || y0 >= y1) return;
    const KitModulation m = kit.modulation;
    if (m.opacity == 0) return;
    // With nothing to scale, blend or flip, the rows can be copied straight across; the source's
    // alpha is then replaced by full opacity.
    const bool plain_copy = modulation_is_neutral(m) && !use_alpha && !mirrored;
    const bool neutral_colour = m.r == 255 && m.g == 255 && m.b == 255;
    const ScaleTables& scale = scale_tables(m);
    for (int row = y0; row < y1; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(source->pixels) + (from.y + row - y) * source->pitch);
        src += from.x;
        uint32_t* dst = screen_row(row);
        if (plain_copy) {
            uint32_t* out = dst + x0;
            const uint32_t* in = src + (x0 - x);
            for (int col = x0; col < x1; ++col)
                *out++ = *in++ | OPAQUE_BLACK;
            continue;
        }
        const int step = mirrored ? -1 : 1;
        // Columns cut off on the left must be skipped in the source too. For the part 32 wide at x
        // = -10, a normal draw starts at source column 10 and goes up to 31; a mirrored one starts
        // at 21 and goes down to 0.
        const uint32_t* in = src + (mirrored ? from.w - 1 - (x0 - x) : x0 - x);
        for (int col = x0; col < x1; ++col, in += step) {
            const uint32_t p = *in;
            // Without use_alpha every source pixel counts as opaque, and only the global opacity
            // can thin it.
            uint32_t a = use_alpha ? p >> 24 : 255;
            if (m.opacity != 255) a = div255(a * m.opacity);
            if (a == 0) continue;
            if (neutral_colour) {
                put_pixel(dst + col, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, a);
            } else {
                put_pixel(dst + col, scale.red[(p >> 16) & 0xFF], scale.green[(p >> 8) & 0xFF],
                          scale.blue[p & 0xFF], a);
            }
        }
    }
}

void fill_back_buffer(int x1, int y1, int x2, int y2, uint32_t rgb) {
    if (!kit.back_buffer) return;
    const KitModulation m = kit.modulation;
    if (m.opacity == 0) return;
    // The corners may come in either order and both are inside the box, hence 639 and 479 as the
    // last column and row. A box wholly off the screen ends with left > right or top > bottom, and
    // the loops do not run.
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), 639);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), 479);
    // The colour is the same for the whole box, so brightness is applied once here and not per
    // pixel.
    const uint32_t r = div255(((rgb >> 16) & 0xFF) * m.r);
    const uint32_t g = div255(((rgb >> 8) & 0xFF) * m.g);
    const uint32_t b = div255((rgb & 0xFF) * m.b);
    for (int row = top; row <= bottom; ++row) {
        uint32_t* dst = screen_row(row);
        for (int col = left; col <= right; ++col)
            put_pixel(dst + col, r, g, b, m.opacity);
    }
}

int kit_clear_screen(const void* area) {
    if (!kit_renders()) return 0;
    // A non-null area is a Windows-style RECT: left, top, right, bottom, the
    // right and bottom edges outside.
    SDL_Rect rect = {0, 0, KIT_SCREEN_W, KIT_SCREEN_H};
    if (area) {
        int edges[4];
        std::memcpy(edges, area, sizeof edges);
        // With the far edges outside, plain differences give the size: 10, 20, 30, 50 is a box 20
        // wide and 30 high.
        rect = {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
    }
    // Brightness and opacity play no part in clearing, and SDL clips the rectangle to the buffer.
    SDL_FillRect(kit.back_buffer, &rect, OPAQUE_BLACK);
    return 0;
}

int kit_save_screenshot(const char* path) {
    if (!kit_renders() || !path) return -1;
    return IMG_SavePNG(kit.back_buffer, path) == 0 ? 0 : -1;
}

// The pointer leads into the live buffer: later draws change what it shows, and free_back_buffer
// ends its life.
const uint32_t* kit_pixels() {
    return kit_renders() ? static_cast<const uint32_t*>(kit.back_buffer->pixels) : nullptr;
}
