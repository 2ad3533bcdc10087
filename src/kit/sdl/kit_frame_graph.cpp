// The frame-time graph that its hotkey shows over the picture: one column per
// frame interval of the last 120, green up to 17 ms and red beyond, a line at
// the 16 ms a frame should take, and the count of late frames since start. It
// is a layer of the overlay, so no screenshot, golden or headless picture has
// it.
#include <algorithm>

#include "kit/sdl/kit_sdl_internal.h"
#include "kit/sdl/kit_words.h"

namespace {
constexpr int64_t SPAN_US = 33333; // the graph's height: two frames
constexpr int GRAPH_H = 60;        // in picture pixels, scaled with the picture

bool graph_shown = false;
SDL_Texture* late_label = nullptr;
long late_label_count = -1;
KitLanguage late_label_language = KitLanguage::ja;
int late_label_size = 0, late_label_w = 0, late_label_h = 0;

void release_label() {
    if (late_label) SDL_DestroyTexture(late_label);
    late_label = nullptr;
    late_label_count = -1;
}

// The label "17 ms 超 N" for this count and size, made when it changes.
SDL_Texture* late_texture(SDL_Renderer* renderer, long late, int size) {
    const KitLanguage language = kit.prefs.language;
    if (late_label && late == late_label_count && size == late_label_size &&
        language == late_label_language)
        return late_label;
    release_label();
    SDL_Surface* surface =
        render_overlay_text(kit_word(KitWord::LATE, {std::to_string(late)}), size);
    if (!surface) return nullptr;
    late_label = SDL_CreateTextureFromSurface(renderer, surface);
    late_label_w = surface->w;
    late_label_h = surface->h;
    SDL_FreeSurface(surface);
    late_label_count = late;
    late_label_language = language;
    late_label_size = size;
    return late_label;
}

void draw_graph(SDL_Renderer* renderer, const SDL_Rect& picture) {
    if (!graph_shown) return;
    int64_t intervals[KitFrameTimes::KEPT];
    long late = 0;
    const int count = kit_recent_frame_times(intervals, &late);
    // Whole pixels per column at every window size.
    const int k = std::max(1, picture.h / KIT_SCREEN_H);
    const int pad = 4 * k;
    const int graph_h = GRAPH_H * k;
    const int size = std::max(14, 12 * k);
    const SDL_Rect box = {picture.x + pad, picture.y + pad, KitFrameTimes::KEPT * k + 2 * pad,
                          graph_h + size + 3 * pad};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 176);
    SDL_RenderFillRect(renderer, &box);
    const int base = box.y + pad + graph_h; // the graph's bottom edge
    // Newest at the right edge, so the graph fills from the right at start.
    const int left = box.x + pad + (KitFrameTimes::KEPT - count) * k;
    for (int i = 0; i < count; ++i) {
        const int h = std::max(1, kit_frame_graph_column(intervals[i], graph_h));
        if (intervals[i] > KitFrameTimes::LATE_US)
            SDL_SetRenderDrawColor(renderer, 255, 64, 64, 255);
        else
            SDL_SetRenderDrawColor(renderer, 64, 224, 96, 255);
        const SDL_Rect column = {left + i * k, base - h, k, h};
        SDL_RenderFillRect(renderer, &column);
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 160);
    const SDL_Rect frame_line = {box.x + pad, base - kit_frame_graph_column(KIT_FRAME_US, graph_h),
                                 KitFrameTimes::KEPT * k, std::max(1, k / 2)};
    SDL_RenderFillRect(renderer, &frame_line);
    if (SDL_Texture* label = late_texture(renderer, late, size)) {
        const SDL_Rect where = {box.x + pad, base + pad, late_label_w, late_label_h};
        SDL_RenderCopy(renderer, label, nullptr, &where);
    }
}
} // namespace

const OverlayLayer FRAME_GRAPH_LAYER = {draw_graph, release_label};

int kit_frame_graph_column(int64_t interval_us, int height) {
    const int64_t clamped = std::clamp<int64_t>(interval_us, 0, SPAN_US);
    return static_cast<int>((clamped * height + SPAN_US / 2) / SPAN_US);
}

void frame_graph_toggle() {
    graph_shown = !graph_shown;
}
