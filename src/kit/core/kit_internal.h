// Shared state of the kit, seen only by src/kit: what every backend builds
// on. One static record holds what every part of the facade reads: the
// options, the back buffer, the drawing modifiers and the chosen backend.
// The window backend's own internals are in kit/sdl/kit_sdl_internal.h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"

constexpr int KIT_SCREEN_W = 640;
constexpr int KIT_SCREEN_H = 480;

// What differs between the window and the headless run.
struct KitBackend {
    bool (*start)();             // false when the platform cannot be opened
    void (*stop)();              // releases what start opened
    bool (*pump)();              // handles pending events; false once the window was closed
    void (*present)();           // shows the back buffer
    void (*reset_clock)();       // the clock reads 0 from here on (a window's first: from launch)
    int64_t (*now_us)();         // clock since start
    void (*sleep_us)(int64_t);   // frame pacing
    void (*wait_ms)(int);        // pause that keeps the window alive
    void (*read_keys)(uint8_t*); // 256 bytes by DirectInput scan code
};
extern const KitBackend kit_window_backend;   // kit/sdl/kit_sdl.cpp
extern const KitBackend kit_headless_backend; // kit/headless/kit_headless.cpp
void set_virtual_clock(int64_t us);           // the headless clock reads us from here on
bool clock_is_virtual(); // headless, or a window watching a recording (kit_port.h)
// Fullscreen and vsync as kit.prefs says, when the window is open (kit/sdl/kit_window.cpp).
void window_apply_prefs();
// The window's clock reads us from here on and runs on in real time
// (kit/sdl/kit_sdl.cpp).
void window_set_clock(int64_t us);

// ---- the clock the game reads (kit_clock.cpp) ----
void reset_clock_readings();          // with the clock's reset: everything at 0
void clock_advanced(int64_t us);      // the game slept or waited this long
int64_t read_clock_us(bool whole_ms); // one reading of the game's, in microseconds
// The same clock, not counted as a reading of the game's: for what the port
// and the window keep around the game (notices), which a headless replay of
// the run does not do, so a recording's readings stay the game's own.
int64_t clock_now_us();
// Puts the frame's readings aside while quiet frames run, and back after.
void clock_frame_aside(bool aside);

// Colour and opacity applied to every draw: brightness per channel and the
// blend opacity, each 0..255 (255 leaves a pixel as it is).
struct KitModulation {
    int r = 255, g = 255, b = 255;
    int opacity = 255;
};

struct KitState {
    KitOptions options;
    const KitBackend* backend = &kit_headless_backend;
    bool running = false;               // between kit_init and kit_end
    bool ended = false;                 // kit_end ran, or the window was closed
    bool shown_a_frame = false;         // a frame was presented since kit_configure
    SDL_Surface* back_buffer = nullptr; // 640 x 480 ARGB8888; null with rendering off
    KitModulation modulation;
    int blend_mode = 0;
    bool keys_fed = false;
    bool sounds_held = false;                    // kit_hold_sounds
    bool quiet = false;                          // kit_set_quiet
    std::vector<KitDraw>* quiet_draws = nullptr; // kit_list_quiet_draws
    uint8_t fed_keys[256] = {};
    std::string window_title = "nupurika";
    KitPrefs prefs;
    KitPortHooks hooks;
    std::string icon_path;
    std::string pad_mappings_path;
    std::string init_error; // why the window could not start
};
extern KitState kit;

// True when draws should touch pixels (a back buffer exists, the frame is not quiet).
inline bool kit_renders() {
    return kit.back_buffer != nullptr && !kit.quiet;
}

// ---- checks before decoding ----
// A WAV with a playable format or an MP3 by its first bytes; false for
// anything else, which is never handed to the decoder (kit_sound_check.cpp).
bool sound_header_sane(const char* path);

// Opens a PNG or JPEG whose header shows a sensible size and decodes it;
// nullptr for anything else (kit_picture_check.cpp).
SDL_Surface* load_checked_picture(const char* path);
// The same checks without decoding: the size the header declares.
bool picture_header_sane(const char* path, int* width, int* height);

// The pixels of an image handle and its cell in them; nullptr without
// pixels (kit_images.cpp).
const SDL_Surface* image_pixels(int handle, SDL_Rect* cell);

// ---- software compositing (kit_blit.cpp) ----
bool create_back_buffer();
void free_back_buffer();
// The back buffer's pixels with every pending change made; nullptr with rendering off.
const uint32_t* settled_pixels();
// Copies the rectangle `from` of an ARGB8888 surface with its top-left at
// (x, y) on the back buffer, clipped to the screen, modulated by brightness
// and opacity; use_alpha honours the picture's own alpha.
void blit_to_back_buffer(const SDL_Surface* source, SDL_Rect from, int x, int y, bool mirrored,
                         bool use_alpha);
// Fills the rectangle with inclusive corners in colour 0xRRGGBB, modulated.
void fill_back_buffer(int x1, int y1, int x2, int y2, uint32_t rgb);

// ---- notices (kit_notice.cpp) ----
// Milliseconds the notice on show has left; -1 when there is none.
int notice_ms_left();

// ---- resources released by kit_end ----
void release_images();
void release_fonts();
void release_sounds();

// ---- recording (kit_trace.cpp) ----
bool trace_on();
// Appends one already formatted JSON object.
void trace_add(const std::string& object);
// JSON text of a string value, quotes included; invalid UTF-8 becomes U+FFFD.
std::string json_string(const char* text);
// JSON "file" and "tile" members of a draw or play: null, null when invalid.
std::string json_file_tile(const std::string* file, int tile);
std::string json_colour(KitColour colour); // [r,g,b]
const char* json_bool(bool value);

// ---- frame timing (kit_frame_times.cpp) ----
// The last frame intervals, oldest first from `next`, and the late frames.
struct KitFrameTimes {
    static constexpr int KEPT = 120;
    static constexpr int64_t LATE_US = 17000;
    int64_t interval_us[KEPT] = {};
    int next = 0;  // where the next interval goes
    int count = 0; // intervals kept so far, up to KEPT
    long late = 0; // intervals over LATE_US since start, the first frame's aside
};
extern KitFrameTimes kit_frame_times;
// Forgets every interval (a new clock).
void reset_frame_times();

// ---- random (kit_random.cpp) ----
void seed_random(uint32_t seed);

// ---- work beside the game's thread, for the window (kit_background.cpp) ----
long background_run(std::function<void()> job); // a ticket for background_wait
// Returns once that job has run and sets the ticket to 0; a ticket of 0 is done.
void background_wait(long& ticket);
void background_stop(); // ends the work: the thread runs what is queued, the page drops it

// ---- the mixer both backends decode with (kit_sound.cpp) ----
// Opens the mixer: on the sound card when real_device, else on SDL's dummy
// driver (decoders work, nothing is heard). False when neither opens.
bool open_mixer(bool real_device);
// The job that opens the window's sound card (kit/sdl/kit_sound_device.cpp);
// until it has run, the mixer is the worker's alone. 0 when none is pending.
extern long sound_device_job;
// Waits for that job; whether a mixer is open.
bool mixer_ready();
void sound_apply_volumes();   // kit.prefs' volumes and mute to every channel
int mixer_volume(bool music); // 0..MIX_MAX_VOLUME for a new play

// ---- where the game's face is (kit_font_lookup.cpp; the browser's in kit/web) ----
struct FontFace {
    std::string path;  // empty when no face was found
    int index = 0;     // face within a .ttc collection
    bool bold = false; // the face itself is bold
    bool pixel_face = false;
};
// The pixel face the lettering is drawn for when there is one, otherwise the
// best face for Japanese; safe on the worker.
FontFace find_font_face(bool bold);
void release_font_lookup(); // a later find_font_face looks afresh

// ---- text the window draws over the picture (kit_text.cpp) ----
// White text in the game's face, size pixels tall; nullptr without a face.
// The caller frees it.
SDL_Surface* render_overlay_text(const std::string& text, int size);
