// Pictures: loading whole pictures and sliced sheets, drawing them, boxes and
// the brightness and blend that modulate every draw.
#include <SDL_image.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "kit/core/kit_internal.h"

namespace {
// One decoded file; its pixels are dropped when rendering is off. The window
// decodes on the worker thread: until job has run, surface is its to write.
struct Picture {
    std::string file;
    SDL_Surface* surface;
    int width, height;
    long job = 0;
};

// One handle: a whole picture (tile -1) or one cell of a sliced sheet.
struct Image {
    int picture;
    int tile;
    SDL_Rect cell;
};

std::deque<Picture> pictures; // a picture stays in place while the worker fills it
std::vector<Image> images;

int clamp_byte(int value) {
    return std::clamp(value, 0, 255);
}

const Image* find_image(int handle) {
    if (handle < 0 || handle >= static_cast<int>(images.size())) return nullptr;
    return &images[handle];
}

// The file decoded into ARGB8888; nullptr when it is not a picture.
SDL_Surface* decode(const char* path) {
    SDL_Surface* loaded = load_checked_picture(path);
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// The window: the header is checked now and the decoding left to the worker,
// so the window shows at once and the game's opening pause covers the work.
// A file whose header is sound but whose body is not then draws nothing.
int open_picture_beside(const char* path) {
    int width = 0, height = 0;
    if (!picture_header_sane(path, &width, &height)) return -1;
    pictures.push_back({path, nullptr, width, height});
    Picture* picture = &pictures.back();
    picture->job = background_run([picture] {
        SDL_Surface* surface = decode(picture->file.c_str());
        // The cells were cut by the header's size; the pixels must match it.
        if (surface && (surface->w != picture->width || surface->h != picture->height)) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        picture->surface = surface;
    });
    return static_cast<int>(pictures.size()) - 1;
}

// The pixels of a picture, once the worker has made them.
SDL_Surface* pixels_of(Picture& picture) {
    background_wait(picture.job);
    return picture.surface;
}

// Decodes the file into ARGB8888; -1 when it is missing or not a picture.
int open_picture(const char* path) {
    if (!path) return -1;
    if (!kit.options.headless) return open_picture_beside(path);
    SDL_Surface* converted = decode(path);
    if (!converted) return -1;
    Picture picture = {path, converted, converted->w, converted->h};
    // Without rendering only the size is kept, but the decode above still
    // decides success, so traces match with and without pixels.
    if (!kit.options.render) {
        SDL_FreeSurface(converted);
        picture.surface = nullptr;
    }
    pictures.push_back(picture);
    return static_cast<int>(pictures.size()) - 1;
}

void trace_image_draw(const Image* image, int x, int y, bool mirrored, int transparent) {
    const std::string* file = image ? &pictures[image->picture].file : nullptr;
    trace_add("{\"op\":\"image\"," + json_file_tile(file, image ? image->tile : -1) +
              ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
              ",\"mirrored\":" + (mirrored ? "true" : "false") +
              ",\"transparent\":" + (transparent ? "true" : "false") + "}");
}

int draw_image(int x, int y, int handle, int transparent, bool mirrored) {
    const Image* image = find_image(handle);
    if (kit.quiet && kit.quiet_draws && image) kit.quiet_draws->push_back({handle, x, y, mirrored});
    if (trace_on()) trace_image_draw(image, x, y, mirrored, transparent);
    if (!image || !kit_renders()) return image ? 0 : -1;
    SDL_Surface* surface = pixels_of(pictures[image->picture]);
    if (surface) blit_to_back_buffer(surface, image->cell, x, y, mirrored, transparent != 0);
    return 0;
}

} // namespace

const SDL_Surface* image_pixels(int handle, SDL_Rect* cell) {
    const Image* image = find_image(handle);
    if (!image) return nullptr;
    *cell = image->cell;
    return pixels_of(pictures[image->picture]);
}

void release_images() {
    for (Picture& picture : pictures)
        SDL_FreeSurface(picture.surface);
    pictures.clear();
    images.clear();
}

int kit_load_image(const char* path, int) {
    const int picture = open_picture(path);
    if (trace_on())
        trace_add("{\"op\":\"load_image\",\"file\":" + json_string(path) +
                  ",\"ok\":" + json_bool(picture >= 0) + "}");
    if (picture < 0) return -1;
    images.push_back({picture, -1, {0, 0, pictures[picture].width, pictures[picture].height}});
    return static_cast<int>(images.size()) - 1;
}

int kit_load_image_tiles(const char* path, int count, int columns, int rows, int width, int height,
                         int* handles, int) {
    const bool shape_ok =
        handles && count > 0 && columns > 0 && rows > 0 && width > 0 && height > 0;
    const int picture = shape_ok ? open_picture(path) : -1;
    if (trace_on())
        trace_add("{\"op\":\"load_tiles\",\"file\":" + json_string(path) +
                  ",\"count\":" + std::to_string(count) +
                  ",\"columns\":" + std::to_string(columns) + ",\"rows\":" + std::to_string(rows) +
                  ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                  ",\"ok\":" + json_bool(picture >= 0) + "}");
    if (picture < 0) {
        for (int k = 0; handles && k < count; ++k)
            handles[k] = -1;
        return -1;
    }
    // Tiles run left to right, then top to bottom.
    for (int k = 0; k < count; ++k) {
        const SDL_Rect cell = {(k % columns) * width, (k / columns) * height, width, height};
        images.push_back({picture, k, cell});
        handles[k] = static_cast<int>(images.size()) - 1;
    }
    return 0;
}

int kit_draw_image(int x, int y, int image, int transparent) {
    return draw_image(x, y, image, transparent, false);
}

int kit_draw_image_mirrored(int x, int y, int image, int transparent) {
    return draw_image(x, y, image, transparent, true);
}

KitColour kit_colour(int r, int g, int b) {
    return (static_cast<KitColour>(clamp_byte(r)) << 16) |
           (static_cast<KitColour>(clamp_byte(g)) << 8) | static_cast<KitColour>(clamp_byte(b));
}

int kit_draw_box(int x1, int y1, int x2, int y2, KitColour colour, int filled) {
    if (trace_on())
        trace_add("{\"op\":\"box\",\"x1\":" + std::to_string(x1) + ",\"y1\":" + std::to_string(y1) +
                  ",\"x2\":" + std::to_string(x2) + ",\"y2\":" + std::to_string(y2) +
                  ",\"colour\":" + json_colour(colour) + ",\"filled\":" + json_bool(filled != 0) +
                  "}");
    if (!kit_renders()) return 0;
    const uint32_t rgb = colour & 0xFFFFFF;
    if (filled) {
        fill_back_buffer(x1, y1, x2, y2, rgb);
        return 0;
    }
    // The outline: top and bottom rows, then the sides between them, so no
    // pixel is blended twice.
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    fill_back_buffer(left, top, right, top, rgb);
    if (bottom > top) fill_back_buffer(left, bottom, right, bottom, rgb);
    if (bottom - top > 1) {
        fill_back_buffer(left, top + 1, left, bottom - 1, rgb);
        if (right > left) fill_back_buffer(right, top + 1, right, bottom - 1, rgb);
    }
    return 0;
}

void kit_set_brightness(int r, int g, int b) {
    kit.modulation.r = clamp_byte(r);
    kit.modulation.g = clamp_byte(g);
    kit.modulation.b = clamp_byte(b);
    if (trace_on())
        trace_add("{\"op\":\"brightness\",\"value\":[" + std::to_string(kit.modulation.r) + "," +
                  std::to_string(kit.modulation.g) + "," + std::to_string(kit.modulation.b) + "]}");
}

void kit_set_blend(int mode, int amount) {
    kit.blend_mode = mode;
    const int clamped = clamp_byte(amount);
    // Mode 0 is no blending at all; any other mode blends at the amount.
    kit.modulation.opacity = mode == 0 ? 255 : clamped;
    if (trace_on())
        trace_add("{\"op\":\"blend\",\"mode\":" + std::to_string(mode) +
                  ",\"amount\":" + std::to_string(clamped) + "}");
}

void kit_brightness(int rgb[3]) {
    rgb[0] = kit.modulation.r;
    rgb[1] = kit.modulation.g;
    rgb[2] = kit.modulation.b;
}
