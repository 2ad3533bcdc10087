// The window in a web page: SDL's browser driver owns the page's canvas for
// keys, pads and focus, and the picture is drawn into that canvas by the
// page's 2D context. The layout follows the window's scale modes: the picture
// is enlarged by the whole factor kit_letterbox gives, without smoothing, and
// the browser takes it smoothly from there to its box (CSS pixels), or shows
// it as it is where the factor already fills the box. The overlay (pause,
// notices, practice's corner, the ghost, the watch bar) is drawn by SDL's
// software renderer over a copy of the picture at the game's own size, so
// the picture kept for screenshots never holds it.
#include <emscripten.h>

#include <cstring>

#include "kit/sdl/kit_letterbox.h"
#include "kit/sdl/kit_sdl_internal.h"

namespace {
SDL_Window* window = nullptr;
uint32_t rgba[KIT_SCREEN_W * KIT_SCREEN_H];  // the back buffer in the canvas's byte order
uint32_t shown[KIT_SCREEN_W * KIT_SCREEN_H]; // rgba with the overlay over it
SDL_Surface* shown_surface = nullptr;
SDL_Renderer* overlay_renderer = nullptr; // draws the overlay into shown

// The box the page gives the picture, in device pixels.
EM_JS(void, web_stage_size, (int* w, int* h), {
    const box = Module.stageBox ? Module.stageBox() : {w : 640, h : 480};
    HEAP32[w >> 2] = box.w;
    HEAP32[h >> 2] = box.h;
});

// Draws the picture: pixels (640 x 480 RGBA) enlarged by factor into the
// canvas, shown at css_w x css_h device pixels.
EM_JS(void, web_draw, (const void* pixels, int factor, int css_w, int css_h, int smooth), {
    const started = performance.now();
    const canvas = Module.canvas;
    const w = 640 * factor;
    const h = 480 * factor;
    if (!Module.picture) {
        Module.picture = document.createElement('canvas');
        Module.picture.width = 640;
        Module.picture.height = 480;
        Module.pictureData = new ImageData(640, 480);
    }
    if (canvas.width != w || canvas.height != h) {
        canvas.width = w;
        canvas.height = h;
    }
    Module.pictureData.data.set(HEAPU8.subarray(pixels, pixels + 640 * 480 * 4));
    if (factor == 1) {
        canvas.getContext('2d').putImageData(Module.pictureData, 0, 0);
    } else {
        Module.picture.getContext('2d').putImageData(Module.pictureData, 0, 0);
        const context = canvas.getContext('2d');
        context.imageSmoothingEnabled = false;
        context.drawImage(Module.picture, 0, 0, w, h);
    }
    // The box changes only with the page's: set each frame, it would have
    // the browser work the layout out again every frame.
    const ratio = window.devicePixelRatio || 1;
    const box = [ (css_w / ratio) + 'px', (css_h / ratio) + 'px', smooth ? 'auto' : 'pixelated' ];
    if (String(box) != Module.canvasBox) {
        Module.canvasBox = String(box);
        canvas.style.width = box[0];
        canvas.style.height = box[1];
        canvas.style.imageRendering = box[2];
    }
    // Until the first picture with anything on it, whether this one is black.
    let black = false;
    if (!Module.sawPicture) {
        const d = Module.pictureData.data;
        black = true;
        for (let i = 0; i < d.length && black; i += 4)
            black = (d[i] | d[i + 1] | d[i + 2]) == 0;
        Module.sawPicture = !black;
    }
    if (Module.onPicture) Module.onPicture(performance.now() - started, black);
});

EM_JS(void, web_set_fullscreen, (int on), {
    if (Module.setFullscreen) Module.setFullscreen(on);
});
} // namespace

bool window_open() {
    window = SDL_CreateWindow(kit.window_title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                              SDL_WINDOWPOS_UNDEFINED, KIT_SCREEN_W, KIT_SCREEN_H, 0);
    if (!window) {
        kit.init_error = SDL_GetError();
        return false;
    }
    // R, G, B, A in memory, as the canvas takes them. Without it the game
    // still plays, with no overlay.
    shown_surface = SDL_CreateRGBSurfaceWithFormatFrom(shown, KIT_SCREEN_W, KIT_SCREEN_H, 32,
                                                       KIT_SCREEN_W * 4, SDL_PIXELFORMAT_ABGR8888);
    if (shown_surface) overlay_renderer = SDL_CreateSoftwareRenderer(shown_surface);
    overlay_add_window_layers();
    return true;
}

void window_close() {
    if (overlay_renderer) {
        overlay_release(); // its labels belong to this renderer
        SDL_DestroyRenderer(overlay_renderer);
    }
    overlay_renderer = nullptr;
    if (shown_surface) SDL_FreeSurface(shown_surface);
    shown_surface = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
}

void window_upload() {
    const uint32_t* argb = settled_pixels();
    if (!argb) return;
    // 0xAARRGGBB in memory is B, G, R, A; the canvas wants R, G, B, opaque.
    for (int i = 0; i < KIT_SCREEN_W * KIT_SCREEN_H; ++i) {
        const uint32_t p = argb[i];
        rgba[i] = 0xFF000000u | (p & 0xFF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

void window_show(bool paused) {
    if (!window) return;
    std::memcpy(shown, rgba, sizeof shown);
    if (overlay_renderer) {
        overlay_draw(overlay_renderer, SDL_Rect{0, 0, KIT_SCREEN_W, KIT_SCREEN_H}, paused);
        SDL_RenderFlush(overlay_renderer);
    }
    int w = KIT_SCREEN_W, h = KIT_SCREEN_H;
    web_stage_size(&w, &h);
    const KitViewport view = kit_letterbox(w, h, kit.prefs.scale);
    const bool whole = view.w == KIT_SCREEN_W * view.factor;
    const bool sharp = kit.prefs.scale == KitScale::sharp;
    const int factor = sharp ? view.factor : 1;
    web_draw(shown, factor, view.w, view.h, sharp && !whole);
}

void window_apply_prefs() {
    web_set_fullscreen(kit.prefs.fullscreen);
}

// The page's box, not the player, sizes the picture: nothing to keep.
void window_size_changed() {}
void window_pointer_moved() {}
void window_hide_idle_pointer() {}
void window_exposed() {}

bool window_is(uint32_t sdl_window_id) {
    return window && SDL_GetWindowID(window) == sdl_window_id;
}
