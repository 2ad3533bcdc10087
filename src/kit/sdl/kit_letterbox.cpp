/*
 * Computes where the picture goes for an output size and scale mode, how large the window opens,
 * and which name stands for which scale mode. The functions keep no state: the letterbox takes
 * either a whole multiple of 640 x 480 or the largest 4:3 fit, then centres it.
 */
#include "kit/sdl/kit_letterbox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
constexpr int PICTURE_W = 640;
constexpr int PICTURE_H = 480;

// The largest 4:3 rectangle inside w x h, in whole pixels.
void fit_four_by_three(int w, int h, int* fit_w, int* fit_h) {
    // Cross-multiplied in 64 bits, so neither rounding nor overflow decides the case: for 1920 x
    // 1080, 921600 > 691200, so the height limits and the width becomes 1440.
    if (int64_t{w} * PICTURE_H <= int64_t{h} * PICTURE_W) {
        *fit_w = w;
        *fit_h = static_cast<int>(int64_t{w} * PICTURE_H / PICTURE_W);
    } else {
        *fit_h = h;
        *fit_w = static_cast<int>(int64_t{h} * PICTURE_W / PICTURE_H);
    }
}
} // namespace

KitViewport kit_letterbox(int out_w, int out_h, KitScale mode) {
    out_w = std::max(out_w, 1);
    out_h = std::max(out_h, 1);
    const int whole = std::min(out_w / PICTURE_W, out_h / PICTURE_H);
    KitViewport view{};
    view.factor = std::max(whole, 1);
    // A whole factor needs at least 640 x 480; a smaller output shrinks.
    if (mode == KitScale::integer && whole >= 1) {
        view.w = PICTURE_W * whole;
        view.h = PICTURE_H * whole;
    } else {
        fit_four_by_three(out_w, out_h, &view.w, &view.h);
    }
    view.x = (out_w - view.w) / 2;
    view.y = (out_h - view.h) / 2;
    return view;
}

void kit_initial_window_size(int usable_w, int usable_h, int* w, int* h) {
    // A 1920 x 1080 area leaves 1728 x 972, which holds factor 2, so 1280 x 960.
    const int factor =
        std::max(std::min(usable_w * 9 / 10 / PICTURE_W, usable_h * 9 / 10 / PICTURE_H), 1);
    *w = PICTURE_W * factor;
    *h = PICTURE_H * factor;
}

namespace {
struct ScaleName {
    KitScale mode;
    const char* name;
};
constexpr ScaleName SCALE_NAMES[] = {
    {KitScale::sharp, "sharp"}, {KitScale::integer, "integer"}, {KitScale::fit, "fit"}};
} // namespace

// A null or unknown name leaves *mode untouched.
bool kit_scale_from_name(const char* name, KitScale* mode) {
    for (const ScaleName& s : SCALE_NAMES)
        if (name && std::strcmp(name, s.name) == 0) {
            *mode = s.mode;
            return true;
        }
    return false;
}

bool kit_vsync_suits(int refresh_hz) {
    return refresh_hz >= 59 && refresh_hz <= 61;
}

const char* kit_scale_name(KitScale mode) {
    for (const ScaleName& s : SCALE_NAMES)
        if (s.mode == mode) return s.name;
    return "sharp";
}
