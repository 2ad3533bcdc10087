// File writers: every output of the generator goes through one of these.
// Each returns false (after printing why) when the file cannot be written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

bool write_png(const std::string& path, const Image& img);
// Opaque pictures; alpha is ignored.
bool write_jpeg(const std::string& path, const Image& img, int quality = 90);
// 16-bit PCM, mono.
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate);
// Constant bit rate MP3 through LAME, mono.
bool write_mp3(const std::string& path, const std::vector<int16_t>& samples, int rate, int kbps);
