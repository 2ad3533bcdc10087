// PLACEHOLDER until the kit backends land; delete when kit_sdl.cpp and
// kit_headless.cpp exist.
#include <cstdarg>
#include <cstring>

#include "kit/kit.h"

namespace {
// Virtual time in microseconds: it moves only by the amounts passed to kit_sleep_us and
// kit_wait_ms, so a loop that polls the time without either never sees it advance.
int64_t clock_us = 0;
int brightness[3] = {255, 255, 255};
} // namespace

void kit_set_log_file(int) {}
void kit_set_screen_mode(int, int, int, int) {}
void kit_set_windowed(int) {}
void kit_set_window_title(const char*) {}
int kit_init() { return 0; }
int kit_set_draw_target(int) { return 0; }
int kit_pump_messages() { return 0; }
int kit_clear_screen(const void*) { return 0; }
void kit_present() {}
// Part milliseconds are dropped: 16999 us reads as 16.
int32_t kit_now_ms() { return static_cast<int32_t>(clock_us / 1000); }
int64_t kit_now_us() { return clock_us; }
void kit_sleep_us(int64_t us) { clock_us += us; }
// The LL makes the product 64-bit; in a 32-bit int it would overflow above 2147483 ms.
void kit_wait_ms(int ms) { clock_us += ms * 1000LL; }
void kit_end() {}
void kit_get_key_states(uint8_t buffer[256]) { std::memset(buffer, 0, 256); }
int kit_load_image(const char*, int) { return -1; }
int kit_load_image_tiles(const char*, int count, int, int, int, int, int* handles, int) {
    // Fills the caller's array, which needs room for count entries, so no handle is left unset
    // even if the -1 returned is ignored.
    for (int i = 0; i < count; ++i) handles[i] = -1;
    return -1;
}
int kit_load_sound(const char*, int, int) { return -1; }
int kit_create_font(const char*, int, int, int, int, int, int, int) { return -1; }
int kit_draw_image(int, int, int, int) { return 0; }
int kit_draw_image_mirrored(int, int, int, int) { return 0; }
int kit_draw_text(int, int, KitColour, int, const char*, ...) { return 0; }
// Packs 0xRRGGBB, so 255, 128, 0 gives 0xFF8000; parts must be 0..255, as nothing is clamped.
KitColour kit_colour(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
int kit_draw_box(int, int, int, int, KitColour, int) { return 0; }
void kit_set_brightness(int r, int g, int b) {
    // Clamped before storing, so kit_brightness reports 255 for 300 and 0 for -5.
    brightness[0] = r < 0 ? 0 : r > 255 ? 255 : r;
    brightness[1] = g < 0 ? 0 : g > 255 ? 255 : g;
    brightness[2] = b < 0 ? 0 : b > 255 ? 255 : b;
}
void kit_set_blend(int, int) {}
int kit_play_sound(int, int, int) { return 0; }
int kit_stop_sound(int) { return 0; }
int kit_random(int) { return 0; }
void kit_configure(const KitOptions&) { clock_us = 0; }
void kit_feed_keys(const uint8_t*) {}
void kit_trace_enable(bool) {}
std::string kit_trace_take() { return {}; }
int kit_save_screenshot(const char*) { return -1; }
const uint32_t* kit_pixels() { return nullptr; }
// The size comes from brightness because rgb is really a pointer.
void kit_brightness(int rgb[3]) { std::memcpy(rgb, brightness, sizeof brightness); }
