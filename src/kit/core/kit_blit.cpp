// Software compositing into the 640 x 480 back buffer. Our own loops rather
// than SDL's blitters: the same integer arithmetic on every machine keeps
// headless screenshots identical everywhere, and brightness, opacity and
// mirroring come in one pass.
#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "kit/core/kit_internal.h"

namespace {
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

// x / 255 rounded to nearest, exact for 0 <= x <= 65535.
inline uint32_t div255(uint32_t x) {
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
    const uint32_t keep = 255 - a;
    const uint32_t out_r = div255(r * a + ((d >> 16) & 0xFF) * keep);
    const uint32_t out_g = div255(g * a + ((d >> 8) & 0xFF) * keep);
    const uint32_t out_b = div255(b * a + (d & 0xFF) * keep);
    *dst = OPAQUE_BLACK | (out_r << 16) | (out_g << 8) | out_b;
}

// Each channel value times the brightness, for all 256 values: a table look-up
// per pixel instead of a multiply and a divide.
struct ScaleTables {
    int r = -1, g = -1, b = -1;
    uint8_t red[256], green[256], blue[256];
};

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

// Four pixels at a time where the compiler has vector registers, plain
// integers elsewhere; loads and stores go through memcpy so any alignment works.
using Pixels4 = uint32_t __attribute__((vector_size(16)));
constexpr int BLOCK = 4;

inline Pixels4 load4(const uint32_t* p) {
    Pixels4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store4(uint32_t* p, Pixels4 v) {
    std::memcpy(p, &v, sizeof v);
}

// Opaque pixels at full brightness: a row copy that only forces alpha on.
void copy_row(uint32_t* __restrict dst, const uint32_t* __restrict src, int n) {
    int i = 0;
    for (; i + BLOCK <= n; i += BLOCK)
        store4(dst + i, load4(src + i) | OPAQUE_BLACK);
    for (; i < n; ++i)
        dst[i] = src[i] | OPAQUE_BLACK;
}

// The picture's own alpha at full brightness and opacity: whole blocks of
// eight transparent pixels are skipped and whole opaque blocks copied, judged
// by the alpha bytes of four 64-bit words at once; only blocks with edges
// blend pixel by pixel.
void alpha_row(uint32_t* __restrict dst, const uint32_t* __restrict src, int n) {
    constexpr uint64_t ALPHAS = 0xFF000000FF000000ull;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w[4];
        std::memcpy(w, src + i, sizeof w);
        const uint64_t any = (w[0] | w[1] | w[2] | w[3]) & ALPHAS;
        if (any == 0) continue;
        if ((w[0] & w[1] & w[2] & w[3] & ALPHAS) == ALPHAS) {
            std::memcpy(dst + i, w, sizeof w);
            continue;
        }
        for (int k = i; k < i + 8; ++k) {
            const uint32_t p = src[k], alpha = p >> 24;
            if (alpha != 0) put_pixel(dst + k, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, alpha);
        }
    }
    for (; i < n; ++i) {
        const uint32_t p = src[i], alpha = p >> 24;
        if (alpha != 0) put_pixel(dst + i, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, alpha);
    }
}

// Everything else, one pixel at a time: mirrored pictures, brightness, opacity.
void general_row(uint32_t* dst, const uint32_t* in, int step, int n, bool use_alpha,
                 const KitModulation& m, const ScaleTables* scale) {
    for (int i = 0; i < n; ++i, in += step) {
        const uint32_t p = *in;
        uint32_t a = use_alpha ? p >> 24 : 255;
        if (m.opacity != 255) a = div255(a * m.opacity);
        if (a == 0) continue;
        if (!scale) {
            put_pixel(dst + i, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, a);
        } else {
            put_pixel(dst + i, scale->red[(p >> 16) & 0xFF], scale->green[(p >> 8) & 0xFF],
                      scale->blue[p & 0xFF], a);
        }
    }
}

// A clear waits until something else touches the picture: a full-screen
// opaque background right after it would overwrite every cleared pixel.
bool clear_pending = false;

void settle() {
    if (!clear_pending) return;
    clear_pending = false;
    SDL_FillRect(kit.back_buffer, nullptr, OPAQUE_BLACK);
}
} // namespace

bool create_back_buffer() {
    if (kit.back_buffer) return true;
    kit.back_buffer =
        SDL_CreateRGBSurfaceWithFormat(0, KIT_SCREEN_W, KIT_SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!kit.back_buffer) return false;
    SDL_FillRect(kit.back_buffer, nullptr, OPAQUE_BLACK);
    clear_pending = false;
    return true;
}

void free_back_buffer() {
    SDL_FreeSurface(kit.back_buffer);
    kit.back_buffer = nullptr;
    clear_pending = false;
}

const uint32_t* settled_pixels() {
    if (!kit.back_buffer) return nullptr;
    settle();
    return static_cast<const uint32_t*>(kit.back_buffer->pixels);
}

void blit_to_back_buffer(const SDL_Surface* source, SDL_Rect from, int x, int y, bool mirrored,
                         bool use_alpha) {
    if (!kit.back_buffer || !source) return;
    const SDL_Rect bounds = {0, 0, source->w, source->h};
    if (!SDL_IntersectRect(&from, &bounds, &from)) return;
    const int x0 = std::max(x, 0), x1 = std::min(x + from.w, KIT_SCREEN_W);
    const int y0 = std::max(y, 0), y1 = std::min(y + from.h, KIT_SCREEN_H);
    if (x0 >= x1 || y0 >= y1) return;
    const KitModulation m = kit.modulation;
    if (m.opacity == 0) return;
    // An opaque picture over the whole screen sets every pixel whatever was there.
    const bool covers_all = !use_alpha && m.opacity == 255 && x0 == 0 && y0 == 0 &&
                            x1 == KIT_SCREEN_W && y1 == KIT_SCREEN_H;
    if (covers_all)
        clear_pending = false;
    else
        settle();
    const bool neutral_colour = m.r == 255 && m.g == 255 && m.b == 255;
    const bool fast = neutral_colour && m.opacity == 255 && !mirrored;
    const ScaleTables* scale = neutral_colour ? nullptr : &scale_tables(m);
    const int n = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(source->pixels) + (from.y + row - y) * source->pitch);
        src += from.x;
        uint32_t* dst = screen_row(row) + x0;
        if (fast && !use_alpha) {
            copy_row(dst, src + (x0 - x), n);
        } else if (fast) {
            alpha_row(dst, src + (x0 - x), n);
        } else {
            const uint32_t* in = src + (mirrored ? from.w - 1 - (x0 - x) : x0 - x);
            general_row(dst, in, mirrored ? -1 : 1, n, use_alpha, m, scale);
        }
    }
}

void fill_back_buffer(int x1, int y1, int x2, int y2, uint32_t rgb) {
    if (!kit.back_buffer) return;
    const KitModulation m = kit.modulation;
    if (m.opacity == 0) return;
    settle();
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), 639);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), 479);
    const uint32_t r = div255(((rgb >> 16) & 0xFF) * m.r);
    const uint32_t g = div255(((rgb >> 8) & 0xFF) * m.g);
    const uint32_t b = div255((rgb & 0xFF) * m.b);
    for (int row = top; row <= bottom; ++row) {
        uint32_t* dst = screen_row(row);
        if (m.opacity == 255) {
            if (right >= left)
                std::fill(dst + left, dst + right + 1, OPAQUE_BLACK | (r << 16) | (g << 8) | b);
            continue;
        }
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
        rect = {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
    }
    if (!area) {
        clear_pending = true;
        return 0;
    }
    settle();
    SDL_FillRect(kit.back_buffer, &rect, OPAQUE_BLACK);
    return 0;
}

int kit_save_screenshot(const char* path) {
    if (!kit_renders() || !path) return -1;
    settle();
    return IMG_SavePNG(kit.back_buffer, path) == 0 ? 0 : -1;
}

const uint32_t* kit_pixels() {
    return settled_pixels();
}
