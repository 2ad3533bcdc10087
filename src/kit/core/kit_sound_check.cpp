// Sound files must show that they are WAV or MP3, and a WAV's format must
// make sense, before SDL_mixer sees them: a corrupt header (thousands of
// channels, say) makes its converter divide by zero.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kit/core/kit_internal.h"

namespace {

uint32_t le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The "fmt " chunk of a RIFF/WAVE file holds a plain, playable format.
bool wav_format_sane(std::FILE* file) {
    uint8_t head[12];
    if (std::fread(head, 1, 12, file) != 12 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    for (int chunks = 0; chunks < 64; ++chunks) {
        uint8_t chunk[8];
        if (std::fread(chunk, 1, 8, file) != 8) return false;
        const uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) != 0) {
            if (std::fseek(file, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) return false;
            continue;
        }
        uint8_t fmt[16];
        if (size < 16 || std::fread(fmt, 1, 16, file) != 16) return false;
        const uint16_t tag = le16(fmt), channels = le16(fmt + 2), block = le16(fmt + 12),
                       bits = le16(fmt + 14);
        const uint32_t rate = le32(fmt + 4);
        const bool known_tag = tag == 1 || tag == 3 || tag == 0xFFFE;
        const bool known_bits = bits == 8 || bits == 16 || bits == 24 || bits == 32;
        return known_tag && known_bits && channels >= 1 && channels <= 8 && rate >= 1000 &&
               rate <= 384000 && block == channels * bits / 8;
    }
    return false;
}

} // namespace

bool sound_header_sane(const char* path) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    uint8_t magic[4] = {};
    const bool read = std::fread(magic, 1, 4, file) == 4;
    bool sane = false;
    if (read && std::memcmp(magic, "RIFF", 4) == 0) {
        sane = std::fseek(file, 0, SEEK_SET) == 0 && wav_format_sane(file);
    } else if (read) {
        // MP3: an ID3 tag or straight into an MPEG audio frame.
        sane = std::memcmp(magic, "ID3", 3) == 0 || (magic[0] == 0xFF && (magic[1] & 0xE0) == 0xE0);
    }
    std::fclose(file);
    return sane;
}
