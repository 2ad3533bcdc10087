// The watch bar, a layer of the overlay: along the bottom of the picture a
// track filled up to the watch's position, a fainter part up to the furthest
// frame played, a tick at each stage's start and the label on the left. Over
// a notice it moves up, so a missed checkpoint stays readable.
#include <algorithm>
#include <string>

#include "kit/kit_port.h"
#include "kit/sdl/kit_sdl_internal.h"

namespace {

OverlayLabel label;

void release_labels() {
    overlay_label_forget(label);
}

int x_of(long frame, const KitWatchBar& bar, const SDL_Rect& track) {
    const long last = std::max(1L, bar.last);
    return track.x + static_cast<int>(std::clamp(frame, 0L, last) * track.w / last);
}

void fill(SDL_Renderer* renderer, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRect(renderer, &rect);
}

void draw_bar(SDL_Renderer* renderer, const SDL_Rect& picture) {
    const KitWatchBar* bar = kit_watch_bar();
    if (!bar) return;
    const int size = std::max(picture.h / 30, 12);
    const int band_h = size * 2;
    const int lift = kit_notice_text()[0] ? size * 2 : 0;
    const SDL_Rect band = {picture.x, picture.y + picture.h - band_h - lift, picture.w, band_h};
    fill(renderer, band, 0, 0, 0, 176);
    int text_w = 0;
    overlay_label_follow(label, bar->label);
    if (SDL_Texture* texture = overlay_label_texture(renderer, label, size)) {
        const SDL_Rect where = {band.x + size / 2, band.y + (band_h - label.h) / 2, label.w,
                                label.h};
        SDL_RenderCopy(renderer, texture, nullptr, &where);
        text_w = label.w + size;
    }
    const SDL_Rect track = {band.x + size / 2 + text_w, band.y + band_h / 2 - size / 4,
                            std::max(1, band.w - text_w - size), std::max(2, size / 2)};
    fill(renderer, track, 90, 90, 90, 255);
    fill(renderer, {track.x, track.y, x_of(bar->reached, *bar, track) - track.x, track.h}, 130, 130,
         160, 255);
    fill(renderer, {track.x, track.y, x_of(bar->frame, *bar, track) - track.x, track.h}, 240, 200,
         60, 255);
    for (int i = 0; i < std::min(bar->mark_count, KIT_WATCH_BAR_MARKS); ++i)
        fill(renderer,
             {x_of(bar->marks[i], *bar, track) - 1, track.y - size / 3, 2, track.h + size / 3 * 2},
             255, 255, 255, 255);
    const int head = x_of(bar->frame, *bar, track);
    fill(renderer, {head - size / 4, track.y - size / 4, size / 2, track.h + size / 2}, 255, 240,
         200, 255);
}

} // namespace

const OverlayLayer WATCH_BAR_LAYER = {draw_bar, release_labels};
