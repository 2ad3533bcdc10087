// Runs the game in this process exactly as a headless run of the program
// does, one frame at a time, with the held keys given per frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keys a replay holds, one bit each.
enum KeyBit : uint8_t {
    HOLD_LEFT = 1,
    HOLD_RIGHT = 2,
    HOLD_X = 4,
    HOLD_Z = 8,
    HOLD_SPACE = 16,
};

struct DriverOptions {
    std::string data_dir;
    unsigned seed = 1;
    int stage = 1; // the --stage start option
};

// Enters the data folder, starts the headless kit without pixel work and
// loads the assets. False when the folder or the kit cannot be used.
bool start_game(const DriverOptions& options);

// Plays the next frame with these keys held; returns false when the frame
// loop would end (Escape, a missing map).
bool play_frame(uint8_t keys);

// Every frame's keys since the start, as an input script.
std::string input_script_text(const std::vector<uint8_t>& keys, unsigned seed,
                              const std::string& comment);
