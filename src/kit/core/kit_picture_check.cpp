// Pictures are decoded whole, so a file must show that it is a PNG or a JPEG
// of a sensible size before the decoder is allowed to allocate for it: a
// corrupt or hostile header could otherwise ask for gigabytes.
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "kit/core/kit_internal.h"

namespace {

// The game's largest picture is 640 x 480; these limits leave ample room.
constexpr uint32_t MAX_SIDE = 4096;

// The size the header declares, kept by the checks below.
struct Size {
    uint32_t width = 0, height = 0;
};

bool sane(uint32_t width, uint32_t height, Size* size) {
    size->width = width;
    size->height = height;
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
           static_cast<uint64_t>(width) * height <= kit.options.max_picture_pixels;
}

bool read_bytes(SDL_RWops* rw, uint8_t* out, size_t n) {
    return SDL_RWread(rw, out, 1, n) == n;
}

uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Every chunk up to IEND must fit inside the file: the decoder reads and
// checksums a chunk's whole declared length, so a few corrupt bytes claiming
// a gigabyte would hold a load up for seconds.
bool png_chunks_fit(SDL_RWops* rw, Sint64 start) {
    const Sint64 size = SDL_RWsize(rw);
    Sint64 at = start + 8; // past the signature
    uint8_t chunk[8];
    while (SDL_RWseek(rw, at, RW_SEEK_SET) == at && read_bytes(rw, chunk, sizeof chunk)) {
        const uint32_t length = be32(chunk);
        if (length > 0x7FFFFFFFu || at + 12 + Sint64{length} > size) return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        at += 12 + Sint64{length};
    }
    return true;
}

// The IHDR chunk follows the 8-byte signature: length, "IHDR", width, height.
bool png_size_sane(SDL_RWops* rw, Size* size) {
    const Sint64 start = SDL_RWtell(rw);
    uint8_t head[24];
    if (!read_bytes(rw, head, sizeof head)) return false;
    return sane(be32(head + 16), be32(head + 20), size) && png_chunks_fit(rw, start);
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool jpeg_size_sane(SDL_RWops* rw, Size* size) {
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
            return sane((frame[3] << 8) | frame[4], (frame[1] << 8) | frame[2], size);
        }
        if (SDL_RWseek(rw, length - 2, RW_SEEK_CUR) < 0) return false;
    }
}

// The file at its start when it is a PNG or a JPEG whose header shows a
// sensible size; nullptr for anything else.
SDL_RWops* open_checked(const char* path, const char** type, Size* size) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return nullptr;
    *type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    const Sint64 start = SDL_RWtell(rw);
    const bool ok = *type &&
                    ((*type)[0] == 'P' ? png_size_sane(rw, size) : jpeg_size_sane(rw, size)) &&
                    SDL_RWseek(rw, start, RW_SEEK_SET) == start;
    if (ok) return rw;
    SDL_RWclose(rw);
    return nullptr;
}

} // namespace

SDL_Surface* load_checked_picture(const char* path) {
    const char* type = nullptr;
    Size size;
    SDL_RWops* rw = open_checked(path, &type, &size);
    return rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
}

bool picture_header_sane(const char* path, int* width, int* height) {
    const char* type = nullptr;
    Size size;
    SDL_RWops* rw = open_checked(path, &type, &size);
    if (!rw) return false;
    SDL_RWclose(rw);
    *width = static_cast<int>(size.width);
    *height = static_cast<int>(size.height);
    return true;
}
