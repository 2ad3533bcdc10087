// Input scripts: the keys held on every frame, as plain text lines
// "FRAME KEY KEY ...", with comment lines for the seed, the state hash at
// checkpoints ("# hash FRAME HEX") and the clock readings of a windowed
// recording ("# clock FRAME READING+US ..."); see the README.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit_harness.h"

struct KeyChange {
    long frame;        // from this frame on ...
    uint8_t keys[256]; // ... exactly these keys are held
};

// The state hash a run must have after the scene of this frame.
struct HashCheckpoint {
    long frame;
    uint64_t hash;
};

// The clock readings of a frame that came at another time than a headless
// run's clock gives (a windowed recording's slow frames, for instance).
struct ClockLine {
    long frame;
    std::vector<KitClockShift> shifts; // readings strictly increasing
};

struct InputScript {
    std::vector<KeyChange> changes;          // frames strictly increasing
    std::vector<HashCheckpoint> checkpoints; // frames strictly increasing
    std::vector<ClockLine> clock_lines;      // frames strictly increasing
    bool has_seed = false;
    unsigned long seed = 0;
    std::string game_version;     // "# game VERSION play FINGERPRINT" (game_version.h)
    std::string play_fingerprint; // empty: the line is missing
    size_t next = 0;              // first change not yet reached
    uint8_t held[256] = {};
};

// Parses script text; on a malformed line returns false with
// "NAME:LINE: reason" in error.
bool parse_input_script(const std::string& text, const std::string& name, InputScript& script,
                        std::string& error);

// Reads and parses a script file.
bool load_input_script(const std::string& path, InputScript& script, std::string& error);

// The keys held on the given frame; frames must be asked in increasing order.
const uint8_t* keys_for_frame(InputScript& script, long frame);

// The checkpoint or the clock line of a frame, or nullptr.
const HashCheckpoint* checkpoint_at(const InputScript& script, long frame);
const ClockLine* clock_line_at(const InputScript& script, long frame);

// The name of a scan code in scripts ("SPACE", or "0x1E" for unnamed keys).
std::string key_name(int code);

// The lines of a script, each with its line end.
std::string key_line(long frame, const uint8_t keys[256]);
std::string hash_line(long frame, uint64_t hash);
std::string clock_line(long frame, const std::vector<KitClockShift>& shifts);

// A whole script from memory: comment_lines (each ending in a line end) and
// the seed first, then the key changes, clock lines and checkpoints in frame
// order. What --record writes, and what reads back as the same script.
std::string input_script_text(const InputScript& script, const std::string& comment_lines = "");

// --record: the held keys as an input script, one line per change, with the
// clock lines and a checkpoint every CHECKPOINT_EVERY frames and on the last.
constexpr long CHECKPOINT_EVERY = 60;
struct InputRecorder {
    std::FILE* file = nullptr;
    uint8_t last[256] = {};
    bool started = false;
    long hashed_frame = 0; // the last frame whose hash was taken ...
    uint64_t hash = 0;     // ... and that hash
    bool hash_written = false;
};
bool start_recording(InputRecorder& recorder, const std::string& path, unsigned long seed);
// The frame's held keys (a line when they changed).
void record_frame(InputRecorder& recorder, long frame, const int32_t hold[256]);
// The frame's state hash after its scene: written every CHECKPOINT_EVERY frames.
void record_hash(InputRecorder& recorder, long frame, uint64_t hash);
// After the whole frame: its clock readings that a headless run would not give.
void record_clock(InputRecorder& recorder, long frame, const std::vector<KitClockShift>& shifts);
// Writes the last frame's checkpoint and closes the file.
void stop_recording(InputRecorder& recorder);
