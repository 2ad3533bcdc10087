// The window: it opens at a whole multiple of the picture that suits the
// desktop, shows the picture letterboxed in its 4:3 shape by the chosen scale
// mode, toggles borderless fullscreen and hides an idle pointer. A GPU draws
// through SDL's renderer; without one the processor enlarges the picture into
// the window's surface (kit_window_surface.cpp).
#include <SDL_image.h>
#include <glob.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kit/sdl/kit_sdl_internal.h"

namespace {
constexpr Uint32 POINTER_IDLE_MS = 2000;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* screen_texture = nullptr; // the 640 x 480 picture
SDL_Texture* sharp_texture = nullptr;  // the picture enlarged by a whole factor
int sharp_factor = 0;
bool renderer_vsync = false;
bool on_surface = false; // presented without a renderer
Uint32 pointer_moved_at = 0;
bool pointer_shown = true;

// Drivers that open no visible window; used only when the player asks for
// one by name through SDL_VIDEODRIVER (the tests of pads do).
bool windowless_driver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    return std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

void initial_size(int* w, int* h) {
    if (kit.prefs.window_w >= KIT_SCREEN_W && kit.prefs.window_h >= KIT_SCREEN_H) {
        *w = kit.prefs.window_w;
        *h = kit.prefs.window_h;
        return;
    }
    SDL_Rect usable = {0, 0, KIT_SCREEN_W, KIT_SCREEN_H};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    kit_initial_window_size(usable.w, usable.h, w, h);
}

void set_icon() {
    if (kit.icon_path.empty()) return;
    SDL_Surface* icon = IMG_Load(kit.icon_path.c_str());
    if (!icon) return; // no icon file: the window manager's default
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void destroy_renderer() {
    overlay_release();
    if (sharp_texture) SDL_DestroyTexture(sharp_texture);
    if (screen_texture) SDL_DestroyTexture(screen_texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    sharp_texture = nullptr;
    screen_texture = nullptr;
    renderer = nullptr;
    sharp_factor = 0;
}

// A display near 60 Hz paces the game when the player asks for it: each
// present waits for the refresh, so the 16 ms timer finds no time left to
// sleep. Any other display keeps the timer alone.
bool paced_by_display() {
    if (!kit.prefs.vsync) return false;
    SDL_DisplayMode mode;
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    return SDL_GetCurrentDisplayMode(display, &mode) == 0 && kit_vsync_suits(mode.refresh_rate);
}

// The renderer SDL picks first (GL on most desktops) needs a GL window; a
// window made without it is destroyed and made again when the renderer comes,
// which costs start-up time and shows the player a window that flickers.
Uint32 renderer_window_flag() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo first;
    const char* name = asked && *asked                           ? asked
                       : SDL_GetRenderDriverInfo(0, &first) == 0 ? first.name
                                                                 : "";
    return std::strncmp(name, "opengl", 6) == 0 ? SDL_WINDOW_OPENGL : 0;
}

// The player (or a test) named SDL's renderer: it is used whatever it costs.
bool renderer_asked() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked && *asked;
}

// Whether the machine has a GPU device at all; without one every GL is drawn
// by the processor, so the window's surface is used without loading GL.
bool gpu_device_present() {
    for (const char* pattern : {"/dev/dri/renderD*", "/dev/dri/card*", "/dev/nvidia[0-9]*"}) {
        glob_t found{};
        const bool any = glob(pattern, 0, nullptr, &found) == 0;
        globfree(&found);
        if (any) return true;
    }
    return false;
}

// A renderer drawn by the processor: SDL's own, or GL on a software
// rasteriser (a GPU that X cannot reach, as under a virtual X server).
bool renderer_is_software() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get ? reinterpret_cast<const char*>(get(GL_RENDERER_NAME)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, software)) return true;
    return false;
}

bool create_renderer() {
    const Uint32 sync = paced_by_display() ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    renderer_vsync = kit.prefs.vsync;
    screen_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, KIT_SCREEN_W, KIT_SCREEN_H);
    if (!screen_texture) return false;
    SDL_SetTextureScaleMode(screen_texture, SDL_ScaleModeNearest);
    return true;
}

// The window's surface when there is no GPU or GL turns out to be drawn by
// the processor; SDL's renderer otherwise, or when the surface cannot be had.
bool start_presenting(bool try_surface) {
    on_surface = try_surface && surface_present_start(window);
    if (on_surface) return true;
    if (!create_renderer()) return false;
    if (renderer_asked() || !renderer_is_software()) return true;
    destroy_renderer();
    on_surface = surface_present_start(window);
    return on_surface || create_renderer();
}

// The picture enlarged by a whole factor, smoothed from there to dest: even
// pixels without blur. Nearest alone when the renderer has no targets.
SDL_Texture* sharpened(int factor) {
    if (factor != sharp_factor) {
        if (sharp_texture) SDL_DestroyTexture(sharp_texture);
        sharp_texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              KIT_SCREEN_W * factor, KIT_SCREEN_H * factor);
        if (sharp_texture) SDL_SetTextureScaleMode(sharp_texture, SDL_ScaleModeLinear);
        sharp_factor = factor;
    }
    if (!sharp_texture || SDL_SetRenderTarget(renderer, sharp_texture) != 0) return nullptr;
    SDL_RenderCopy(renderer, screen_texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return sharp_texture;
}

void show_pointer(bool shown) {
    if (shown == pointer_shown) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    pointer_shown = shown;
}
// Nobody sees a hidden or minimised window: it is not drawn at all.
bool unseen() {
    return !window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

} // namespace

bool window_open() {
    if (windowless_driver()) {
        kit.init_error = std::string("no display found (the video driver is '") +
                         (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
                         "')";
        return false;
    }
    int w = 0, h = 0;
    initial_size(&w, &h);
    const bool try_surface = !renderer_asked() && !gpu_device_present();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!try_surface) flags |= renderer_window_flag();
    if (kit.prefs.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(kit.window_title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window && (flags & SDL_WINDOW_OPENGL)) // no GL here: the renderer will not want it
        window = SDL_CreateWindow(kit.window_title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags & ~SDL_WINDOW_OPENGL);
    if (!window || !start_presenting(try_surface)) {
        kit.init_error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, KIT_SCREEN_W, KIT_SCREEN_H);
    overlay_add_window_layers();
    set_icon();
    pointer_shown = true;
    pointer_moved_at = SDL_GetTicks();
    window_hide_idle_pointer();
    return true;
}

void window_close() {
    surface_present_stop();
    on_surface = false;
    destroy_renderer();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    show_pointer(true);
}

void window_upload() {
    if (unseen()) return;
    if (screen_texture && kit.back_buffer)
        SDL_UpdateTexture(screen_texture, nullptr, settled_pixels(), kit.back_buffer->pitch);
}

void window_show(bool paused) {
    if (on_surface) {
        if (!unseen()) surface_present_show(paused);
        return;
    }
    if (!renderer || unseen()) return;
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    const KitViewport view = kit_letterbox(out_w, out_h, kit.prefs.scale);
    const SDL_Rect dest = {view.x, view.y, view.w, view.h};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Texture* picture = screen_texture;
    const bool whole = view.w == KIT_SCREEN_W * view.factor;
    if (kit.prefs.scale == KitScale::sharp && !whole) {
        if (SDL_Texture* smooth = sharpened(view.factor)) picture = smooth;
    }
    SDL_RenderCopy(renderer, picture, nullptr, &dest);
    overlay_draw(renderer, dest, paused);
    SDL_RenderPresent(renderer);
}

void window_apply_prefs() {
    if (!window) return;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full != kit.prefs.fullscreen)
        SDL_SetWindowFullscreen(window, kit.prefs.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (renderer && renderer_vsync != kit.prefs.vsync) {
        destroy_renderer();
        if (!create_renderer()) destroy_renderer();
        window_upload();
    }
    window_hide_idle_pointer();
}

void window_size_changed() {
    if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w == kit.prefs.window_w && h == kit.prefs.window_h) return;
    int first_w = 0, first_h = 0;
    if (kit.prefs.window_w == 0) {
        // The size the window opened at is no choice of the player's.
        initial_size(&first_w, &first_h);
        if (w == first_w && h == first_h) return;
    }
    kit.prefs.window_w = w;
    kit.prefs.window_h = h;
    if (kit.hooks.prefs_changed) kit.hooks.prefs_changed();
}

void window_pointer_moved() {
    pointer_moved_at = SDL_GetTicks();
    window_hide_idle_pointer();
}

void window_hide_idle_pointer() {
    const bool idle = SDL_GetTicks() - pointer_moved_at >= POINTER_IDLE_MS;
    show_pointer(!kit.prefs.fullscreen && !idle);
}

void window_exposed() {
    if (on_surface) surface_present_exposed();
}

bool window_is(uint32_t sdl_window_id) {
    return window && SDL_GetWindowID(window) == sdl_window_id;
}
