// Internals of the SDL2 window backend, seen only by kit/sdl: the window and
// its presenting, events and hotkeys, pads, the overlay and the real clock.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "kit/core/kit_internal.h"

// ---- the window (kit_window.cpp) ----
bool window_open(); // false with kit.init_error set
void window_close();
void window_upload();          // the back buffer becomes the picture shown
void window_show(bool paused); // draws the picture, letterboxed, and the overlay; presents
void window_size_changed();    // the player resized the window
void window_pointer_moved();   // shows the pointer again for a while
void window_hide_idle_pointer();
bool window_is(uint32_t sdl_window_id);
void window_exposed(); // part of the window was uncovered

// ---- presenting without a GPU (kit_window_surface.cpp) ----
// False when the window's surface cannot be had or is not 32-bit RGB.
bool surface_present_start(SDL_Window* window);
void surface_present_stop();
void surface_present_show(bool paused); // the picture, the overlay, sent to the display
void surface_present_exposed();         // the bars are drawn again with the next picture

// ---- events, hotkeys and pause (kit_events.cpp) ----
bool pump_window();              // false once the window was closed
void read_window_keys(uint8_t*); // keyboard and pads, as the game's scan codes
// The same with the pads' hold times measured at now_ms (no reading of the game's clock).
void read_window_keys_at(uint8_t*, int64_t now_ms);
void events_reset(); // a fresh start: not paused, no quit seen

// ---- presses for the options screen (kit_presses.cpp) ----
void presses_event(const SDL_Event& event, bool paused); // every event the window handles
void presses_forget();
bool presses_options_from_pause(); // the options were asked for during a pause, not yet taken

// ---- pads (kit_pad.cpp) ----
void pads_start();
void pads_stop();
void pad_added(int device_index);
void pad_removed(int instance_id);
void pads_read(uint8_t* keys, int64_t now_ms); // ORs the keys the pads hold

// ---- the window's sound card (kit_sound_device.cpp) ----
// Opens the window's sound card on the worker: looking for a sound server
// that is not running can take a good part of a second.
void sound_open_device();
void sound_pause(bool paused);

// ---- the overlay over the picture, window only (kit_overlay.cpp) ----
// Never part of the back buffer, so screenshots and goldens never show it.
void overlay_notice(const std::string& text); // a notice for two seconds
// Draws the notice on show, the pause dimming and every added layer over
// the picture's rectangle.
void overlay_draw(SDL_Renderer* renderer, const SDL_Rect& picture, bool paused);
// Milliseconds until the overlay changes by itself (a notice ends); -1 never.
int overlay_ms_to_change();
void overlay_release(); // before the renderer goes
// A line of overlay text kept as a texture for the renderer, made again only
// when its text or size changes.
struct OverlayLabel {
    std::string text;
    int size = 0;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};
void overlay_label_forget(OverlayLabel& label);                   // lets go of its texture
void overlay_label_follow(OverlayLabel& label, const char* text); // forgets it when text changes
// Its texture at this size, made when missing; nullptr when it cannot be.
SDL_Texture* overlay_label_texture(SDL_Renderer* renderer, OverlayLabel& label, int size);
// More drawing over the picture (such as a frame-time graph); up to four.
// A layer comes with its release, as the textures it keeps for a renderer
// must go before that renderer does.
struct OverlayLayer {
    void (*draw)(SDL_Renderer* renderer, const SDL_Rect& picture);
    void (*release)(); // before the renderer goes
};
void overlay_add_layer(const OverlayLayer& layer); // once per layer however often asked
// The layers every window draws, bottom first: the ghost, the frame-time
// graph and the watch bar.
void overlay_add_window_layers();

// ---- the frame-time graph, a layer of the overlay (kit_frame_graph.cpp) ----
void frame_graph_toggle(); // by its hotkey
extern const OverlayLayer FRAME_GRAPH_LAYER;
// The watch bar (kit_port.h), a layer too (kit_watch_bar_layer.cpp).
extern const OverlayLayer WATCH_BAR_LAYER;
// The ghost of practice (kit_port.h), under the bar (kit_ghost_layer.cpp).
extern const OverlayLayer GHOST_LAYER;

// ---- the window's clock (kit_real_clock.cpp) ----
void reset_real_clock();            // reads 0 from here on, the process's first from its launch
int64_t real_now_us();              // since the reset
void sleep_real_us(int64_t us);     // to the deadline us from now, on the monotonic clock
void clock_stand_still(int64_t us); // the clock skips a pause of us microseconds
// A pause (kit_wait_ms) lends the time it has left, until until_us on this
// clock, to the loading: the page runs its queued jobs in it; the window's
// worker thread needs no lending.
void lend_pause_time(int64_t until_us);

// ---- keyboard (kit_keymap.cpp) ----
// DirectInput scan code of an SDL scancode, or 0 when the game has no code for it.
int direct_input_code(int sdl_scancode);
