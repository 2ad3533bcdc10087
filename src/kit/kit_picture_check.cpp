// Pictures are decoded whole, so a file must show that it is a PNG or a JPEG
// of a sensible size before the decoder is allowed to allocate for it: a
// corrupt or hostile header could otherwise ask for gigabytes.
#include <SDL_image.h>

#include <cstdint>

#include "kit/kit_internal.h"

namespace {

// The game's largest picture is 640 x 480; these limits leave ample room.
constexpr uint32_t MAX_SIDE = 4096;
constexpr uint64_t MAX_PIXELS = 8u * 1024u * 1024u;

bool sane(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
           static_cast<uint64_t>(width) * height <= MAX_PIXELS;
}

bool read_bytes(SDL_RWops* rw, uint8_t* out, size_t n) {
    return SDL_RWread(rw, out, 1, n) == n;
}

// The IHDR chunk follows the 8-byte signature: length, "IHDR", width, height.
bool png_size_sane(SDL_RWops* rw) {
    uint8_t head[24];
    if (!read_bytes(rw, head, sizeof head)) return false;
    const uint32_t width = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    const uint32_t height = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return sane(width, height);
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool jpeg_size_sane(SDL_RWops* rw) {
    uint8_t soi[2];
    if (!read_bytes(rw, soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    for (;;) {
        uint8_t marker[2];
        if (!read_bytes(rw, marker, 2) || marker[0] != 0xFF) return false;
        while (marker[1] == 0xFF) // fill bytes before a marker
            if (!read_bytes(rw, marker + 1, 1)) return false;
        const uint8_t code = marker[1];
        if (code == 0xD8 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;
        uint8_t length_bytes[2];
        if (!read_bytes(rw, length_bytes, 2)) return false;
        const int length = (length_bytes[0] << 8) | length_bytes[1];
        if (length < 2) return false;
        const bool start_of_frame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (start_of_frame) {
            uint8_t frame[5];
            if (length < 7 || !read_bytes(rw, frame, 5)) return false;
            return sane((frame[3] << 8) | frame[4], (frame[1] << 8) | frame[2]);
        }
        if (SDL_RWseek(rw, length - 2, RW_SEEK_CUR) < 0) return false;
    }
}

} // namespace

SDL_Surface* load_checked_picture(const char* path) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return nullptr;
    const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    const Sint64 start = SDL_RWtell(rw);
    const bool ok = type && (type[0] == 'P' ? png_size_sane(rw) : jpeg_size_sane(rw)) &&
                    SDL_RWseek(rw, start, RW_SEEK_SET) == start;
    if (!ok) {
        SDL_RWclose(rw);
        return nullptr;
    }
    return IMG_LoadTyped_RW(rw, 1, type);
}
