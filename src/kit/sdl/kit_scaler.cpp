#include "kit/sdl/kit_scaler.h"

#include <algorithm>
#include <cstring>

namespace {
// a and b mixed per channel, weight/256 of b; equal pixels stay exactly as they are.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
    const uint32_t ag = ((a >> 8 & 0xFF00FF) * keep + (b >> 8 & 0xFF00FF) * weight) & 0xFF00FF00;
    return rb | ag;
}

// Four pixels' channels, one per lane, so a whole row mixes in few steps.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Lanes16 = uint16_t __attribute__((vector_size(32)));

// out = a and b mixed, weight/256 of b, along a row of n pixels.
void mix_rows(const uint32_t* a, const uint32_t* b, uint32_t weight, uint32_t* out, int n) {
    const auto keep = static_cast<uint16_t>(256 - weight);
    const auto take = static_cast<uint16_t>(weight);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Bytes16 va, vb;
        std::memcpy(&va, a + x, sizeof va);
        std::memcpy(&vb, b + x, sizeof vb);
        const Lanes16 mixed = (__builtin_convertvector(va, Lanes16) * keep +
                               __builtin_convertvector(vb, Lanes16) * take) >>
                              8;
        const Bytes16 bytes = __builtin_convertvector(mixed, Bytes16);
        std::memcpy(out + x, &bytes, sizeof bytes);
    }
    for (; x < n; ++x)
        out[x] = mix(a[x], b[x], weight);
}

// One side's taps. Smooth: the picture is thought of as first enlarged by the
// whole factor, then sampled with a linear filter at each destination pixel's
// centre; the two pixels of that filter come from one game pixel except
// where two meet.
std::vector<KitScaleTap> plan_axis(int src, int dst, int factor, bool smooth) {
    std::vector<KitScaleTap> taps(static_cast<size_t>(dst));
    const int64_t whole = int64_t{src} * factor;
    for (int d = 0; d < dst; ++d) {
        KitScaleTap& tap = taps[static_cast<size_t>(d)];
        if (!smooth) {
            tap.first = static_cast<int>((int64_t{2 * d + 1} * src) / (2 * int64_t{dst}));
            tap.second = tap.first;
            tap.weight = 0;
            continue;
        }
        // The centre in the whole-factor picture, in 1/256 of its pixels.
        const int64_t at =
            std::max<int64_t>(((2 * d + 1) * whole * 256) / (2 * int64_t{dst}) - 128, 0);
        const int64_t i0 = std::min<int64_t>(at >> 8, whole - 1);
        const int64_t i1 = std::min<int64_t>(i0 + 1, whole - 1);
        tap.first = static_cast<int>(i0 / factor);
        tap.second = static_cast<int>(i1 / factor);
        tap.weight = tap.first == tap.second ? 0 : static_cast<int>(at & 255);
        if (tap.weight == 0) tap.second = tap.first;
    }
    return taps;
}

void enlarge_row(const KitScaler& s, const uint32_t* src, uint32_t* out) {
    if (s.whole_columns && s.factor == 2) { // the usual window: pixel pairs
        for (int x = 0; x < s.src_w; ++x) {
            const uint64_t pair = uint64_t{src[x]} << 32 | src[x];
            std::memcpy(out + 2 * x, &pair, sizeof pair);
        }
        return;
    }
    if (s.whole_columns) {
        for (int x = 0; x < s.src_w; ++x)
            for (int k = 0; k < s.factor; ++k)
                *out++ = src[x];
        return;
    }
    // Four pixels at a time, each channel weighted by its pixel's share.
    const KitScaleTap* taps = s.columns.data();
    int x = 0;
    for (; x + 4 <= s.dst_w; x += 4) {
        const uint32_t a[4] = {src[taps[x].first], src[taps[x + 1].first], src[taps[x + 2].first],
                               src[taps[x + 3].first]};
        const uint32_t b[4] = {src[taps[x].second], src[taps[x + 1].second],
                               src[taps[x + 2].second], src[taps[x + 3].second]};
        Bytes16 va, vb;
        Lanes16 take;
        std::memcpy(&va, a, sizeof va);
        std::memcpy(&vb, b, sizeof vb);
        std::memcpy(&take, s.column_shares.data() + static_cast<size_t>(x) * 4, sizeof take);
        const Lanes16 mixed = (__builtin_convertvector(va, Lanes16) * (256 - take) +
                               __builtin_convertvector(vb, Lanes16) * take) >>
                              8;
        const Bytes16 bytes = __builtin_convertvector(mixed, Bytes16);
        std::memcpy(out + x, &bytes, sizeof bytes);
    }
    for (; x < s.dst_w; ++x)
        out[x] =
            mix(src[taps[x].first], src[taps[x].second], static_cast<uint32_t>(taps[x].weight));
}

// Source row y enlarged across: a destination row already holding it, else
// one of two lines of its own (neighbouring rows differ in parity).
const uint32_t* enlarged_line(KitScaler& s, const uint32_t* src, int src_pitch, int y) {
    const int slot = y & 1;
    if (s.line_source[slot] != y) {
        uint32_t* line = s.lines.data() + static_cast<size_t>(slot) * s.dst_w;
        enlarge_row(s, src + static_cast<size_t>(y) * src_pitch, line);
        s.line_source[slot] = y;
        s.line_at[slot] = line;
    }
    return s.line_at[slot];
}
} // namespace

void kit_scaler_plan(KitScaler& s, int src_w, int src_h, int dst_w, int dst_h, int factor,
                     bool smooth) {
    s.src_w = std::max(src_w, 1);
    s.src_h = std::max(src_h, 1);
    s.dst_w = std::max(dst_w, 1);
    s.dst_h = std::max(dst_h, 1);
    s.factor = std::max(factor, 1);
    s.columns = plan_axis(s.src_w, s.dst_w, s.factor, smooth);
    s.rows = plan_axis(s.src_h, s.dst_h, s.factor, smooth);
    s.whole_columns = s.dst_w == s.src_w * s.factor;
    s.column_shares.clear();
    for (const KitScaleTap& tap : s.columns)
        s.column_shares.insert(s.column_shares.end(), 4, static_cast<uint16_t>(tap.weight));
    s.lines.assign(static_cast<size_t>(s.dst_w) * 2, 0);
    s.line_source[0] = s.line_source[1] = -1;
}

void kit_scale(KitScaler& s, const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch) {
    // The kept lines hold the last picture's rows.
    s.line_source[0] = s.line_source[1] = -1;
    const size_t row_bytes = static_cast<size_t>(s.dst_w) * sizeof(uint32_t);
    for (int y = 0; y < s.dst_h; ++y) {
        const KitScaleTap& tap = s.rows[static_cast<size_t>(y)];
        uint32_t* out = dst + static_cast<size_t>(y) * dst_pitch;
        if (tap.weight == 0) {
            const int slot = tap.first & 1;
            if (s.line_source[slot] == tap.first) {
                std::memcpy(out, s.line_at[slot], row_bytes);
            } else {
                enlarge_row(s, src + static_cast<size_t>(tap.first) * src_pitch, out);
                s.line_source[slot] = tap.first;
                s.line_at[slot] = out; // rows below are written after, never this one
            }
            continue;
        }
        const uint32_t* a = enlarged_line(s, src, src_pitch, tap.first);
        const uint32_t* b = enlarged_line(s, src, src_pitch, tap.second);
        mix_rows(a, b, static_cast<uint32_t>(tap.weight), out, s.dst_w);
    }
}
