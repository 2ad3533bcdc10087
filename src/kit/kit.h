// The platform facade: the calls the game's own code makes. Game code reaches
// the window, pictures, text, sound, keyboard, clock and random numbers only
// through these calls; no SDL type crosses this header. One backend is chosen
// at start (kit_configure, kit_harness.h): windowed over SDL2 (kit/sdl/) or
// headless with a virtual clock (kit/headless/). Both composite the picture
// in software (kit/core/), so a headless screenshot shows exactly what the
// window shows. The port around the game has its own calls in kit_port.h,
// the tools, tests and the program's harness theirs in kit_harness.h.
#pragma once

#include <cstdint>

using KitColour = uint32_t;

// ---- Start-up configuration (before kit_init) ----
void kit_set_log_file(int enabled); // 0: no log file; we never write one
void kit_set_screen_mode(int width, int height, int colour_bits,
                         int refresh_hz);          // logical picture size
void kit_set_windowed(int windowed);               // 1: a resizable window
void kit_set_window_title(const char* utf8_title); // title of the window
int kit_init();                                    // opens window, sound, input; -1 on failure
int kit_set_draw_target(int target);               // KIT_BACK_BUFFER; 0 on success
constexpr int KIT_BACK_BUFFER = 1;

// ---- Frame ----
int kit_pump_messages(); // handles window events; nonzero once the window is closed or the kit
                         // ended
int kit_clear_screen(const void* area); // nullptr: the whole back buffer to black; 0 on success
void kit_present();                     // shows the back buffer
int32_t kit_now_ms();          // milliseconds since start (virtual when headless), non-negative
int64_t kit_now_us();          // the same clock in microseconds, for frame pacing
void kit_sleep_us(int64_t us); // frame pacing sleep; advances the virtual clock headless (untraced)
// The game paces itself to one frame every 16 ms; the window's frame graph,
// held frames and the port's timings measure against the same length.
constexpr int64_t KIT_FRAME_US = 16000;
void kit_wait_ms(int ms); // blocking pause that keeps handling window events; traced
void kit_end();           // shuts everything down; harmless when not running
// 1 per key down, by scan code (kit_scan_codes.h names them).
void kit_get_key_states(uint8_t buffer[256]);

// ---- Pictures, text, sound ----
int kit_load_image(const char* path, int flags); // image handle, or -1
int kit_load_image_tiles(const char* path, int count, int columns, int rows, int width, int height,
                         int* handles, int flags);               // 0, or -1 with all handles -1
int kit_load_sound(const char* path, int buffers, int reserved); // sound handle, or -1
int kit_create_font(const char* face, int size, int thickness, int type, int charset, int edge,
                    int italic, int handle);                  // font handle (default CJK face)
int kit_draw_image(int x, int y, int image, int transparent); // top-left at (x, y), clipped
int kit_draw_image_mirrored(int x, int y, int image,
                            int transparent); // flipped left-right in the same box
int kit_draw_text(int x, int y, KitColour colour, int font, const char* format,
                  ...);                    // printf-style, UTF-8
KitColour kit_colour(int r, int g, int b); // packs 0..255 each
int kit_draw_box(int x1, int y1, int x2, int y2, KitColour colour, int filled); // corners inclusive
void kit_set_brightness(int r, int g,
                        int b); // clamped 0..255; scales every later draw; allowed before init
void kit_set_blend(int mode, int amount); // mode 1: later draws at opacity amount (clamped 0..255)
// Mode 1 once, 3 looped; up to 3 overlapping plays of a sound, but one of a
// sound over 10 s (the music), which the window streams from its file.
int kit_play_sound(int sound, int mode, int from_start);
int kit_stop_sound(int sound); // stops every play of it; harmless when silent
int kit_random(int n);         // uniform whole number 0..n from the seeded generator
