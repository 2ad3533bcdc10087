// Text: fonts in a face that can show Japanese (kit_font_lookup.cpp finds it),
// printf-style formatting, and a cache of rendered strings so a text that is
// shown every frame is rasterised once.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "kit/core/kit_internal.h"

namespace {
struct FontFile {
    bool looked_up = false;
    FontFace face;
};

struct Font {
    int size;
    int thickness;
    bool opened = false; // opening was tried
    TTF_Font* ttf = nullptr;
    int top_offset = 0; // empty rows above the tallest glyphs
    bool crisp = false; // drawn with hard pixel edges
};

using TextKey = std::tuple<int, std::string, KitColour>;

constexpr size_t TEXT_CACHE_LIMIT = 256;

std::vector<Font> fonts;
std::map<TextKey, SDL_Surface*> text_cache;
FontFile font_files[2]; // regular, bold
bool ttf_started = false;
TTF_Font* overlay_font = nullptr; // the window overlay's own, apart from the game's
int overlay_font_size = 0;
// The window finds both faces on the worker, once a start; the ticket is
// cleared once the game's thread has waited for it.
bool look_up_asked = false;
long look_up_job = 0;

bool is_bold(int thickness) {
    return thickness >= 3;
}

void look_up_font_file(FontFile& file, bool bold) {
    file.looked_up = true;
    file.face = find_font_face(bold);
}

// The face for Japanese text at size pixels; nullptr when the machine has none.
TTF_Font* open_face(bool bold, int size) {
    if (!ttf_started) {
        if (TTF_Init() != 0) return nullptr;
        ttf_started = true;
    }
    background_wait(look_up_job);
    FontFile& file = font_files[bold ? 1 : 0];
    if (!file.looked_up) look_up_font_file(file, bold);
    if (file.face.path.empty()) return nullptr;
    // SDL_ttf maps one point to one pixel, so the em square is size pixels
    // tall and the ideographs fill nearly all of it.
    return TTF_OpenFontIndex(file.face.path.c_str(), size, file.face.index);
}

// Opens the font on its first use; a machine without the face draws no text.
TTF_Font* open_font(Font& font) {
    if (font.opened) return font.ttf;
    font.opened = true;
    const bool bold = is_bold(font.thickness);
    font.ttf = open_face(bold, font.size);
    if (!font.ttf) return nullptr;
    const FontFile& file = font_files[bold ? 1 : 0];
    // A pixel face keeps its dot grid: no smoothing, and bold is made on the
    // grid after drawing.
    font.crisp = file.face.pixel_face;
    if (font.crisp)
        TTF_SetFontHinting(font.ttf, TTF_HINTING_MONO);
    else if (bold && !file.face.bold)
        TTF_SetFontStyle(font.ttf, TTF_STYLE_BOLD);
    // Text is placed by the top of its tallest glyphs, not by the line's
    // ascent, which leaves a gap above them.
    int min_x, max_x, min_y, max_y, advance;
    const Uint32 reference = TTF_GlyphIsProvided32(font.ttf, 0x6F22) ? 0x6F22 : 'H';
    if (TTF_GlyphMetrics32(font.ttf, reference, &min_x, &max_x, &min_y, &max_y, &advance) == 0)
        font.top_offset = std::max(TTF_FontAscent(font.ttf) - max_y, 0);
    return font.ttf;
}

// Every pixel of the text becomes either fully drawn or fully clear.
void harden_edges(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = (row[x] >> 24) >= 128 ? (row[x] | 0xFF000000u) : 0;
    }
}

// A bold pixel face: the text again one dot to the right, so strokes get
// heavier on the face's own grid (a dot is size / 16 pixels wide).
SDL_Surface* embolden(SDL_Surface* surface, int size) {
    const int shift = std::max(1, size / 16);
    SDL_Surface* bold = SDL_CreateRGBSurfaceWithFormat(0, surface->w + shift, surface->h, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!bold) return surface;
    SDL_FillRect(bold, nullptr, 0);
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(bold->pixels) + y * bold->pitch);
        for (int x = 0; x < surface->w; ++x)
            for (int k = 0; k <= shift; ++k)
                if (from[x] >> 24) to[x + k] = from[x];
    }
    SDL_FreeSurface(surface);
    return bold;
}

void clear_text_cache() {
    for (auto& entry : text_cache)
        SDL_FreeSurface(entry.second);
    text_cache.clear();
}

SDL_Surface* rendered_text(int handle, const std::string& text, KitColour colour) {
    const TextKey key{handle, text, colour};
    const auto found = text_cache.find(key);
    if (found != text_cache.end()) return found->second;
    TTF_Font* ttf = open_font(fonts[handle]);
    if (!ttf || text.empty()) return nullptr;
    const SDL_Color fg = {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                          static_cast<Uint8>(colour), 255};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(ttf, text.c_str(), fg);
    if (!drawn) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return nullptr;
    if (fonts[handle].crisp) {
        harden_edges(surface);
        if (is_bold(fonts[handle].thickness)) surface = embolden(surface, fonts[handle].size);
    }
    // Texts that change every frame (scores, clocks) would grow the cache
    // without end; starting afresh now and then costs a few re-renders.
    if (text_cache.size() >= TEXT_CACHE_LIMIT) clear_text_cache();
    text_cache[key] = surface;
    return surface;
}

std::string format_text(const char* format, va_list args) {
    if (!format) return {};
    char buffer[512];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0) return {};
    if (static_cast<size_t>(length) < sizeof buffer) return std::string(buffer, length);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(length);
    return text;
}
} // namespace

SDL_Surface* render_overlay_text(const std::string& text, int size) {
    if (text.empty() || size <= 0) return nullptr;
    if (overlay_font && overlay_font_size != size) {
        TTF_CloseFont(overlay_font);
        overlay_font = nullptr;
    }
    if (!overlay_font) overlay_font = open_face(true, size);
    overlay_font_size = size;
    if (!overlay_font) return nullptr;
    return TTF_RenderUTF8_Blended(overlay_font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

void release_fonts() {
    clear_text_cache();
    if (overlay_font) TTF_CloseFont(overlay_font);
    overlay_font = nullptr;
    overlay_font_size = 0;
    for (Font& font : fonts)
        if (font.ttf) TTF_CloseFont(font.ttf);
    fonts.clear();
    if (ttf_started) TTF_Quit();
    ttf_started = false;
    release_font_lookup();
    for (FontFile& file : font_files)
        file = FontFile{};
    look_up_asked = false;
    look_up_job = 0;
}

int kit_create_font(const char*, int size, int thickness, int, int, int, int, int) {
    if (trace_on())
        trace_add("{\"op\":\"font\",\"size\":" + std::to_string(size) +
                  ",\"thickness\":" + std::to_string(thickness) + "}");
    if (size <= 0) return -1;
    // Fontconfig takes a while to start: the window has it find the faces
    // during the game's opening pause rather than at the first text.
    if (!kit.options.headless && !look_up_asked) {
        look_up_asked = true;
        look_up_job = background_run([] {
            look_up_font_file(font_files[0], false);
            look_up_font_file(font_files[1], true);
        });
    }
    fonts.push_back({size, thickness});
    return static_cast<int>(fonts.size()) - 1;
}

int kit_draw_text(int x, int y, KitColour colour, int font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = format_text(format, args);
    va_end(args);
    const bool valid = font >= 0 && font < static_cast<int>(fonts.size());
    if (trace_on()) {
        const std::string size = valid ? std::to_string(fonts[font].size) : "null";
        const std::string thickness = valid ? std::to_string(fonts[font].thickness) : "null";
        trace_add("{\"op\":\"text\",\"text\":" + json_string(text.c_str()) +
                  ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                  ",\"colour\":" + json_colour(colour) + ",\"font_size\":" + size +
                  ",\"font_thickness\":" + thickness + "}");
    }
    if (!valid) return -1;
    if (!kit_renders()) return 0;
    const SDL_Surface* surface = rendered_text(font, text, colour & 0xFFFFFF);
    if (!surface) return 0;
    const SDL_Rect whole = {0, 0, surface->w, surface->h};
    blit_to_back_buffer(surface, whole, x, y - fonts[font].top_offset, false, true);
    return 0;
}
