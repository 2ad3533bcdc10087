// Notices: one short line the kit lays over the picture in the window, for
// things the player must hear about (a best score that could not be saved).
// It never enters the back buffer, so screenshots and traces never show it.
#include <SDL_ttf.h>

#include "kit/kit_internal.h"

namespace {

std::string notice_text;
int32_t notice_until_ms = 0;

} // namespace

void kit_show_notice(const char* utf8_text, int ms) {
    notice_text = utf8_text ? utf8_text : "";
    notice_until_ms = kit_now_ms() + (ms > 0 ? ms : 0);
}

const char* kit_notice_text() {
    if (!notice_text.empty() && kit_now_ms() >= notice_until_ms) notice_text.clear();
    return notice_text.c_str();
}

void draw_notice(SDL_Renderer* renderer) {
    const char* text = kit_notice_text();
    if (!*text) return;
    SDL_Surface* surface = notice_surface(text);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return;
    // A dark band along the bottom edge keeps the line readable on any scene.
    const int pad = 4;
    const SDL_Rect band = {0, KIT_SCREEN_H - surface->h - 2 * pad, KIT_SCREEN_W,
                           surface->h + 2 * pad};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 192);
    SDL_RenderFillRect(renderer, &band);
    const SDL_Rect place = {pad * 2, band.y + pad, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &place);
    SDL_DestroyTexture(texture);
}
