// What the tools, the tests and the program's headless harness ask of the kit
// beyond the game's facade: the backend choice, a key feed, recording of kit
// calls, frame timing, the back buffer and the brightness, sound probes, and
// the random and clock state that tools rewind the game by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- Backend choice, input feed, recording ----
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
bool kit_trace_enabled();
std::string kit_trace_take(); // the recorded entries joined by commas; clears them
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

// ---- Random and clock state ----
uint64_t kit_random_state();               // the generator's state, for tools that rewind the game
void kit_set_random_state(uint64_t state); // puts back a state taken with kit_random_state
// The clock as a headless run would read it now (the game's last reading plus
// the sleeps and waits since), for the state hash and tools that rewind the game.
int64_t kit_clock_state();
void kit_set_clock_state(int64_t us); // puts back a reading of kit_clock_state (either clock)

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
