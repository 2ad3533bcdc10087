// Presenting without a GPU: the picture is enlarged on the processor straight
// into the window's own surface (shared memory under X11) and only its
// rectangle is sent to the display. Cheaper than a software GL stack or SDL's
// software renderer, which both draw every window pixel through a general
// texture path every frame. The black bars are drawn when the surface is new
// or the window was uncovered; the overlay draws into the surface through
// SDL's software renderer.
#include "kit/sdl/kit_scaler.h"
#include "kit/sdl/kit_sdl_internal.h"

namespace {
SDL_Window* surface_window = nullptr;
SDL_Surface* surface = nullptr; // the window's, as last seen
int surface_w = 0, surface_h = 0;
void* surface_pixels = nullptr;
SDL_Renderer* overlay_renderer = nullptr; // SDL's software renderer over the surface
KitScaler scaler;
KitViewport view{};
KitScale planned_mode = KitScale::sharp;
bool repaint_due = true;

bool suits(const SDL_Surface* s) {
    return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000 &&
           s->format->Gmask == 0xFF00 && s->format->Bmask == 0xFF;
}

void drop_overlay_renderer() {
    if (!overlay_renderer) return;
    overlay_release(); // its labels belong to this renderer
    SDL_DestroyRenderer(overlay_renderer);
    overlay_renderer = nullptr;
}

// The window's surface, made again after a resize; null when it does not suit.
SDL_Surface* current_surface() {
    SDL_Surface* now = SDL_GetWindowSurface(surface_window);
    if (!suits(now)) return nullptr;
    if (now == surface && now->w == surface_w && now->h == surface_h &&
        now->pixels == surface_pixels && planned_mode == kit.prefs.scale)
        return surface;
    drop_overlay_renderer();
    surface = now;
    surface_w = now->w;
    surface_h = now->h;
    surface_pixels = now->pixels;
    planned_mode = kit.prefs.scale;
    view = kit_letterbox(now->w, now->h, planned_mode);
    kit_scaler_plan(scaler, KIT_SCREEN_W, KIT_SCREEN_H, view.w, view.h, view.factor,
                    planned_mode == KitScale::sharp);
    overlay_renderer = SDL_CreateSoftwareRenderer(now);
    repaint_due = true;
    return surface;
}
} // namespace

bool surface_present_start(SDL_Window* on) {
    // The surface itself, not a GL texture that SDL would otherwise put behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    surface_window = on;
    surface = nullptr;
    if (current_surface()) return true;
    surface_present_stop();
    return false;
}

void surface_present_stop() {
    drop_overlay_renderer();
    surface_window = nullptr;
    surface = nullptr;
}

void surface_present_exposed() {
    repaint_due = true;
}

void surface_present_show(bool paused) {
    const uint32_t* picture = settled_pixels();
    if (!surface_window || !picture || !current_surface()) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const bool whole = repaint_due;
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    kit_scale(scaler, picture, kit.back_buffer->pitch / 4,
              pixels + static_cast<ptrdiff_t>(view.y) * pitch + view.x, pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const SDL_Rect dest = {view.x, view.y, view.w, view.h};
    if (overlay_renderer) {
        overlay_draw(overlay_renderer, dest, paused);
        SDL_RenderFlush(overlay_renderer);
    }
    if (whole ? SDL_UpdateWindowSurface(surface_window)
              : SDL_UpdateWindowSurfaceRects(surface_window, &dest, 1))
        return; // stays due: the next picture tries again
    repaint_due = false;
}
