// Shared pieces of the fuzz targets: a headless kit, a private folder for
// the files the game is made to read, and a stop with a message when a rule
// the game promises does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A fresh headless kit (with pixel work when render is true), no recording,
// pictures no larger than the game's largest,
// and every game variable at its start value.
void start_fuzz_kit(bool render);

// A folder of this process's own in memory (/dev/shm) or else under /tmp,
// removed when the process ends.
const std::string& fuzz_folder();

// Writes the bytes to name inside fuzz_folder(); returns the whole path.
std::string write_fuzz_file(const std::string& name, const uint8_t* data, size_t size);

// Prints the message and aborts, so the fuzzer keeps the input as a finding.
[[noreturn]] void fuzz_fail(const std::string& message);
inline void fuzz_check(bool holds, const std::string& message) {
    if (!holds) fuzz_fail(message);
}
