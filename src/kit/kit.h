// The platform facade. Game code reaches the window, pictures, text, sound,
// keyboard, clock and random numbers only through these calls; no SDL type
// crosses this header. One backend is chosen at start (kit_configure):
// windowed over SDL2 (kit_sdl.cpp) or headless with a virtual clock
// (kit_headless.cpp). Both composite the picture in software, so a headless
// screenshot shows exactly what the window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
void kit_wait_ms(int ms);      // blocking pause that keeps handling window events; traced
void kit_end();                // shuts everything down; harmless when not running
// 1 per key down, by DirectInput scan code (the game names them KEY_* in
// shell/game_state.h).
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
int kit_play_sound(int sound, int mode,
                   int from_start);        // mode 1 once, 3 looped; up to 3 overlapping plays
int kit_stop_sound(int sound);             // stops every play of it; harmless when silent
int kit_random(int n);                     // uniform whole number 0..n from the seeded generator
uint64_t kit_random_state();               // the generator's state, for tools that rewind the game
void kit_set_random_state(uint64_t state); // puts back a state taken with kit_random_state
// The clock as a headless run would read it now (the game's last reading plus
// the sleeps and waits since), for the state hash and tools that rewind the game.
int64_t kit_clock_state();
void kit_set_clock_state(int64_t us); // puts back a reading of kit_clock_state (headless clock)

// ---- Clock readings of a recording ----
// A window's clock follows real time, so the readings the game takes there
// can differ from what a headless clock would give.
struct KitClockShift {
    int reading; // the reading-th clock reading of its frame, from 1
    int64_t us;  // how much later (negative: earlier) than the headless clock it came
};
// Starts a frame's count of readings. Headless, the readings named in shifts
// (nullptr: none) are moved by them, so a recording replays exactly.
void kit_clock_frame(const std::vector<KitClockShift>* shifts);
// The readings of the frame so far that differed from the headless clock.
const std::vector<KitClockShift>& kit_clock_shifts();

// ---- Notices: one short line over the picture in the window, never in the back buffer ----
void kit_show_notice(const char* utf8_text, int ms); // replaces any notice; shown for ms
const char* kit_notice_text();                       // the notice on show now, or ""

// ---- Harness: backend choice, input feed, recording (used by main, tests and tools) ----
struct KitOptions {
    bool headless = false; // no window, no audio device, no keyboard, virtual clock
    bool render = true;    // false: skip all pixel work (headless only)
    uint32_t seed = 1;     // seed of kit_random
    // Pictures with more pixels are refused before decoding (the game's
    // largest is 640 x 480); the fuzzer lowers it to keep its inputs quick.
    uint32_t max_picture_pixels = 8u * 1024u * 1024u;
};
void kit_configure(const KitOptions& options); // before kit_init; also resets the virtual clock
void kit_feed_keys(const uint8_t* keys); // non-null: kit_get_key_states returns these 256 bytes
void kit_trace_enable(bool on);          // record every load/draw/sound/wait call as JSON
std::string kit_trace_take();            // the recorded entries joined by commas; clears them
// Writes every frame's interval to path (nullptr: stop writing); false when it cannot be opened.
bool kit_frame_times_open(const char* path);
void kit_frame_started(); // at the start of each frame: times the interval from the last start
int kit_save_screenshot(
    const char* path);           // the current back buffer as a 640 x 480 PNG; 0 on success
const uint32_t* kit_pixels();    // the back buffer, 640 x 480 ARGB8888, or nullptr
void kit_brightness(int rgb[3]); // the brightness now in force
// Decodes a WAV or MP3 file fully: its length in sample frames at 44100 Hz and
// its loudest sample (0..32767); false when it does not decode. For tests and tools.
bool kit_probe_sound(const char* path, int64_t* frames, int* peak);
