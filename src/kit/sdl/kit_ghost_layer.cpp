// The ghost, a layer of the overlay: each of its pictures drawn see-through
// where the game's picture would have it, scaled as the picture is.
#include <algorithm>
#include <map>

#include "kit/core/kit_internal.h"
#include "kit/sdl/kit_sdl_internal.h"

namespace {

// One texture per picture the ghost has drawn from, made on first use.
std::map<const SDL_Surface*, SDL_Texture*> textures;

void release_textures() {
    for (auto& [surface, texture] : textures)
        SDL_DestroyTexture(texture);
    textures.clear();
}

SDL_Texture* texture_of(SDL_Renderer* renderer, const SDL_Surface* surface) {
    SDL_Texture*& texture = textures[surface];
    if (!texture) {
        texture = SDL_CreateTextureFromSurface(renderer, const_cast<SDL_Surface*>(surface));
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void draw_ghost(SDL_Renderer* renderer, const SDL_Rect& picture) {
    const KitGhost* ghost = kit_ghost();
    if (!ghost) return;
    for (int i = 0; i < std::min(ghost->count, KIT_GHOST_DRAWS); ++i) {
        const KitDraw& d = ghost->draws[i];
        SDL_Rect cell;
        const SDL_Surface* surface = image_pixels(d.image, &cell);
        SDL_Texture* texture = surface ? texture_of(renderer, surface) : nullptr;
        if (!texture) continue;
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::clamp(ghost->opacity, 0, 255)));
        const SDL_Rect where = {
            picture.x + d.x * picture.w / KIT_SCREEN_W, picture.y + d.y * picture.h / KIT_SCREEN_H,
            cell.w * picture.w / KIT_SCREEN_W, cell.h * picture.h / KIT_SCREEN_H};
        SDL_RenderCopyEx(renderer, texture, &cell, &where, 0, nullptr,
                         d.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

} // namespace

const OverlayLayer GHOST_LAYER = {draw_ghost, release_textures};
