/*
 * Builds a whole mono WAV file in memory, header first and samples after, then writes it at once.
 * The helpers append numbers low byte first whatever the host's byte order, as RIFF needs.
 */
#include <cstdio>

#include "writers.h"

namespace {
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put_tag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
} // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so the 44-byte header counts as 36.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1); // PCM
    put_u16(out, 1); // mono
    put_u32(out, uint32_t(rate));
    put_u32(out, uint32_t(rate) * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (int16_t s : samples)
        put_u16(out, uint16_t(s));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing flushes buffered bytes and can fail too, so both results count.
    return std::fclose(f) == 0 && ok;
}
