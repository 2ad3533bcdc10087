// The platform facade. Game code reaches the window, pictures, text, sound,
// keyboard, clock and random numbers only through these calls; no SDL type
// crosses this header. One backend is chosen at start (kit_configure):
// windowed over SDL2 (kit/sdl/) or headless with a virtual clock
// (kit/headless/). Both composite the picture in software, so a headless
// screenshot shows exactly what the window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/sdl/kit_letterbox.h"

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
// Mode 1 once, 3 looped; up to 3 overlapping plays of a sound, but one of a
// sound over 10 s (the music), which the window streams from its file.
int kit_play_sound(int sound, int mode, int from_start);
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
// What the frame-time graph (F3) shows: copies the kept intervals, oldest
// first, up to 120, into intervals_us and returns how many; late gets the
// frames over 17 ms since start (the first frame, which includes loading, aside).
int kit_recent_frame_times(int64_t* intervals_us, long* late);
// Height in pixels of an interval's column in a graph `height` pixels tall
// spanning two frames (0 to 33.3 ms); a longer interval fills it.
int kit_frame_graph_column(int64_t interval_us, int height);
int kit_save_screenshot(
    const char* path);           // the current back buffer as a 640 x 480 PNG; 0 on success
const uint32_t* kit_pixels();    // the back buffer, 640 x 480 ARGB8888, or nullptr
void kit_brightness(int rgb[3]); // the brightness now in force
// Levels of a decoded sound as fractions of full scale.
struct KitSoundLevels {
    double rms = 0;  // over the whole sound
    double mean = 0; // the DC offset
    double edge = 0; // the loudest sample of the first and last millisecond
};
// Decodes a WAV or MP3 file fully: its length in sample frames at 44100 Hz and
// its loudest sample (0..32767), and its levels when asked; false when it does
// not decode. For tests and tools.
bool kit_probe_sound(const char* path, int64_t* frames, int* peak,
                     KitSoundLevels* levels = nullptr);

// ---- The port around the game: window, pad, hotkeys, pause ----
// What the player can do, each delivered to the game as the key it reads.
enum KitAction {
    KIT_LEFT,
    KIT_RIGHT,
    KIT_UP,
    KIT_DOWN,
    KIT_JUMP,
    KIT_ATTACK,
    KIT_GIVE_UP,
    KIT_START,
    KIT_QUIT,
    KIT_ACTION_COUNT
};
// The scan code the game reads for each action (X jumps, Z attacks, ...).
extern const uint8_t KIT_ACTION_CODES[KIT_ACTION_COUNT];

// Pad buttons, numbered as SDL's game-controller interface numbers them.
enum KitPadButton : int8_t {
    PAD_NONE = -1,
    PAD_A,
    PAD_B,
    PAD_X,
    PAD_Y,
    PAD_BACK,
    PAD_GUIDE,
    PAD_START,
    PAD_LEFT_STICK,
    PAD_RIGHT_STICK,
    PAD_LEFT_SHOULDER,
    PAD_RIGHT_SHOULDER,
    PAD_DPAD_UP,
    PAD_DPAD_DOWN,
    PAD_DPAD_LEFT,
    PAD_DPAD_RIGHT,
    PAD_BUTTON_COUNT
};

constexpr int KIT_BINDINGS = 2; // keys or buttons per action

// The player's settings of the port. Volumes are 0..100.
struct KitPrefs {
    KitScale scale = KitScale::sharp;
    bool fullscreen = false;
    int window_w = 0, window_h = 0; // 0: chosen from the desktop
    int master_volume = 100, music_volume = 100, effect_volume = 100;
    bool mute = false;
    bool vsync = false;
    // Scan codes that give each action (0: none). Hotkeys cannot be bound.
    uint8_t keys[KIT_ACTION_COUNT][KIT_BINDINGS] = {{0xCB, 0}, {0xCD, 0}, {0xC8, 0},
                                                    {0xD0, 0}, {0x2D, 0}, {0x2C, 0},
                                                    {0x25, 0}, {0x39, 0}, {0x01, 0}};
    // Pad buttons that give each action. Give-up needs its button held one
    // second; quit needs both its buttons at once.
    KitPadButton pad[KIT_ACTION_COUNT][KIT_BINDINGS] = {
        {PAD_DPAD_LEFT, PAD_NONE}, {PAD_DPAD_RIGHT, PAD_NONE}, {PAD_DPAD_UP, PAD_NONE},
        {PAD_DPAD_DOWN, PAD_NONE}, {PAD_A, PAD_NONE},          {PAD_B, PAD_X},
        {PAD_BACK, PAD_NONE},      {PAD_START, PAD_NONE},      {PAD_BACK, PAD_START}};
    bool operator==(const KitPrefs&) const = default;
};
void kit_set_prefs(const KitPrefs& prefs); // applies at once when the window is open
const KitPrefs& kit_prefs();

// The scan codes of the hotkeys (fullscreen, screenshot, frame-time graph, mute, volume, pause),
// which never reach the game.
bool kit_is_hotkey(int scan_code);

// Services the shell lends the window.
struct KitPortHooks {
    // A fresh screenshot file name with its folder made; empty when none can be made.
    std::string (*screenshot_path)() = nullptr;
    // A hotkey or the window changed kit_prefs().
    void (*prefs_changed)() = nullptr;
};
void kit_set_port_hooks(const KitPortHooks& hooks);
// Where the window icon and the pad mappings file are found (before kit_init).
void kit_set_icon_path(const std::string& png_path);
void kit_set_pad_mappings_path(const std::string& path);
// Why the last kit_init failed, for the message to the player.
const char* kit_init_error();
