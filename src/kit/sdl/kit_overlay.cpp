// What the window shows over the picture and nowhere else: the notice on
// show and the corner line (kit/core/kit_notice.cpp), the dimming of a pause with 一時停止, and
// layers other parts of the kit add.
// It is drawn at the window's own resolution after the picture, so the back
// buffer, the screenshots and the goldens never contain it.
#include <algorithm>

#include "kit/sdl/kit_sdl_internal.h"
#include "kit/sdl/kit_words.h"

// Keeps the text and size, so the next overlay_label_texture call renders the label again; the
// null pointer makes a repeated call harmless.
void overlay_label_forget(OverlayLabel& label) {
    if (label.texture) SDL_DestroyTexture(label.texture);
    label.texture = nullptr;
}

void overlay_label_follow(OverlayLabel& label, const char* text) {
    if (label.text == text) return;
    overlay_label_forget(label);
    label.text = text;
}

// Returns the cached texture, which the label goes on owning, until the size changes or the label
// is forgotten. After a failure the texture stays null, so the next call tries again.
SDL_Texture* overlay_label_texture(SDL_Renderer* renderer, OverlayLabel& label, int size) {
    if (label.texture && label.size == size) return label.texture;
    overlay_label_forget(label);
    label.size = size;
    SDL_Surface* surface = render_overlay_text(label.text, size);
    if (!surface) return nullptr;
    label.texture = SDL_CreateTextureFromSurface(renderer, surface);
    label.w = surface->w;
    label.h = surface->h;
    SDL_FreeSurface(surface);
    return label.texture;
}

namespace {
constexpr int NOTICE_MS = 2000;
constexpr int MAX_LAYERS = 4;

OverlayLabel notice;
OverlayLabel corner;
OverlayLabel pause_label;
OverlayLayer layers[MAX_LAYERS];
int layer_count = 0;

void draw_label(SDL_Renderer* renderer, OverlayLabel& label, int size, int x, int y) {
    SDL_Texture* texture = overlay_label_texture(renderer, label, size);
    if (!texture) return;
    const SDL_Rect where = {x, y, label.w, label.h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
}

// In the top right corner, on a dark band.
void draw_corner(SDL_Renderer* renderer, const SDL_Rect& picture) {
    overlay_label_follow(corner, kit_corner_text());
    if (corner.text.empty()) return;
    const int size = std::max(picture.h / 24, 14);
    // Rendered before the band is laid out, because the band needs corner.w and corner.h;
    // draw_label then finds the texture cached.
    if (!overlay_label_texture(renderer, corner, size)) return;
    // At a picture height of 480 the size is 20: the band starts 10 pixels below the top, with 10
    // pixels beside the text and 5 above it.
    const SDL_Rect band = {picture.x + picture.w - corner.w - size, picture.y + size / 2,
                           corner.w + size / 2 * 2, corner.h + size / 2};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 160);
    SDL_RenderFillRect(renderer, &band);
    draw_label(renderer, corner, size, band.x + size / 2, band.y + size / 4);
}
} // namespace

void overlay_notice(const std::string& text) {
    kit_show_notice(text.c_str(), NOTICE_MS);
}

// The pause loop sleeps no longer than this, so a notice can change while no frame runs; a
// negative value makes it wait up to a second.
int overlay_ms_to_change() {
    return notice_ms_left();
}

// Later parts cover earlier ones: dimming and pause label, corner line, notice, then the layers.
// Blending stays on throughout, because the translucent fills here and in the layers need it.
void overlay_draw(SDL_Renderer* renderer, const SDL_Rect& picture, bool paused) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (paused) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 140);
        SDL_RenderFillRect(renderer, &picture);
        pause_label.text = kit_word(KitWord::PAUSED);
        const int size = std::max(picture.h / 10, 16);
        // Called first for its effect on pause_label.w and pause_label.h, which the centring below
        // reads.
        overlay_label_texture(renderer, pause_label, size);
        draw_label(renderer, pause_label, size, picture.x + (picture.w - pause_label.w) / 2,
                   picture.y + (picture.h - pause_label.h) / 2);
    }
    draw_corner(renderer, picture);
    overlay_label_follow(notice, kit_notice_text());
    if (!notice.text.empty()) {
        // Along the bottom edge, on a dark band that keeps it readable.
        const int size = std::max(picture.h / 24, 14);
        if (overlay_label_texture(renderer, notice, size)) {
            const SDL_Rect band = {picture.x, picture.y + picture.h - notice.h - size / 2,
                                   picture.w, notice.h + size / 2};
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 192);
            SDL_RenderFillRect(renderer, &band);
            draw_label(renderer, notice, size, picture.x + size / 2, band.y + size / 4);
        }
    }
    for (int i = 0; i < layer_count; ++i)
        layers[i].draw(renderer, picture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

// Textures die with their renderer, so this has to run before the renderer is destroyed. The
// layers stay registered and the labels keep their text, so a later draw makes the textures anew.
void overlay_release() {
    overlay_label_forget(notice);
    overlay_label_forget(corner);
    overlay_label_forget(pause_label);
    for (int i = 0; i < layer_count; ++i)
        layers[i].release();
}

// A layer is known by its draw function, so adding it twice keeps one entry; once MAX_LAYERS are
// held, further ones are silently dropped.
void overlay_add_layer(const OverlayLayer& layer) {
    if (!layer.draw || !layer.release) return;
    for (int i = 0; i < layer_count; ++i)
        if (layers[i].draw == layer.draw) return;
    if (layer_count < MAX_LAYERS) layers[layer_count++] = layer;
}

// The order of adding is the order of drawing, so the frame graph covers the ghost.
void overlay_add_window_layers() {
    overlay_add_layer(GHOST_LAYER);
    overlay_add_layer(FRAME_GRAPH_LAYER);
    overlay_add_layer(WATCH_BAR_LAYER);
}
