// Input scripts: the keys held on every frame, as plain text lines
// "FRAME KEY KEY ..." (see the README).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct KeyChange {
    long frame;        // from this frame on ...
    uint8_t keys[256]; // ... exactly these keys are held
};

struct InputScript {
    std::vector<KeyChange> changes; // frames strictly increasing
    bool has_seed = false;
    unsigned long seed = 0;
    size_t next = 0; // first change not yet reached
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

// The name of a scan code in scripts ("SPACE", or "0x1E" for unnamed keys).
std::string key_name(int code);

// Writes held keys as an input script, one line per change.
struct InputRecorder {
    std::FILE* file = nullptr;
    uint8_t last[256] = {};
    bool started = false;
};
bool start_recording(InputRecorder& recorder, const std::string& path, unsigned long seed);
void record_frame(InputRecorder& recorder, long frame, const int32_t hold[256]);
void stop_recording(InputRecorder& recorder);
