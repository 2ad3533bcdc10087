// Start-up, shutdown and the per-frame calls that only forward to the chosen
// backend (window or headless).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kit/core/kit_internal.h"

KitState kit;

void kit_set_log_file(int) {}                   // the kit never writes a log
void kit_set_screen_mode(int, int, int, int) {} // the picture is always 640 x 480 ARGB
void kit_set_windowed(int) {}                   // the window backend is always windowed

void kit_set_window_title(const char* utf8_title) {
    kit.window_title = utf8_title ? utf8_title : "";
}

namespace {

bool window_virtual_clock = false;

// The window, with the headless backend's clock.
const KitBackend* window_with_virtual_clock() {
    static const KitBackend backend = [] {
        KitBackend b = kit_window_backend;
        b.reset_clock = kit_headless_backend.reset_clock;
        b.now_us = kit_headless_backend.now_us;
        b.sleep_us = kit_headless_backend.sleep_us;
        b.wait_ms = kit_headless_backend.wait_ms;
        return b;
    }();
    return &backend;
}

} // namespace

void kit_set_window_virtual_clock(bool on) {
    window_virtual_clock = on;
}

bool clock_is_virtual() {
    return kit.backend->now_us == kit_headless_backend.now_us;
}

void kit_set_quiet(bool on) {
    if (kit.quiet == on) return;
    // Set aside before and put back after, so that the quiet frames' own
    // readings never mix with the frame they run beside.
    if (on) clock_frame_aside(true);
    kit.quiet = on;
    if (!on) clock_frame_aside(false);
}

bool kit_quiet() {
    return kit.quiet;
}

void kit_configure(const KitOptions& options) {
    // A new backend cannot take over the old one's window or device.
    if (kit.running) kit_end();
    kit.options = options;
    // Rendering can only be switched off where nobody looks at the picture.
    if (!options.headless) kit.options.render = true;
    kit.backend = options.headless       ? &kit_headless_backend
                  : window_virtual_clock ? window_with_virtual_clock()
                                         : &kit_window_backend;
    seed_random(options.seed);
    kit.backend->reset_clock();
    reset_frame_times();
    reset_clock_readings();
    kit.ended = false;
    kit.shown_a_frame = false;
}

int kit_init() {
    if (kit.running) return 0;
    // Fonts, pictures and the audio device are released at exit even when the
    // program never calls kit_end, before the tables that hold them go away.
    static const bool release_at_exit = std::atexit(kit_end) == 0;
    (void)release_at_exit;
    // Every start draws opaque until the game asks for a blend.
    kit.modulation.opacity = 255;
    kit.blend_mode = 0;
    kit.ended = false;
    if (!kit.backend->start()) return -1;
    if (kit.options.render && !create_back_buffer()) {
        kit.backend->stop();
        return -1;
    }
    kit.running = true;
    return 0;
}

int kit_set_draw_target(int target) {
    return target == KIT_BACK_BUFFER ? 0 : -1;
}

void kit_end() {
    background_stop(); // its jobs write into the pictures and fonts
    release_images();
    release_fonts();
    release_sounds();
    kit_show_notice("", 0);
    kit_show_corner_text("");
    kit.sounds_held = false;
    kit_set_quiet(false);
    free_back_buffer();
    if (kit.running) kit.backend->stop();
    kit.running = false;
    kit.ended = true;
}

int kit_pump_messages() {
    if (kit.ended) return 1;
    if (kit.quiet) return 0;
    if (kit.running && !kit.backend->pump()) kit.ended = true;
    return kit.ended ? 1 : 0;
}

void kit_present() {
    if (!kit.running || kit.quiet) return;
    kit.backend->present();
    kit.shown_a_frame = true;
}

int64_t kit_now_us() {
    return read_clock_us(false);
}

int32_t kit_now_ms() {
    return static_cast<int32_t>((read_clock_us(true) / 1000) & 0x7FFFFFFF);
}

void kit_sleep_us(int64_t us) {
    if (us <= 0) return;
    if (!kit.quiet || clock_is_virtual()) kit.backend->sleep_us(us);
    clock_advanced(us);
}

void kit_wait_ms(int ms) {
    ms = std::max(ms, 0);
    if (trace_on()) trace_add("{\"op\":\"wait\",\"ms\":" + std::to_string(ms) + "}");
    if (!kit.quiet || clock_is_virtual()) kit.backend->wait_ms(ms);
    clock_advanced(int64_t{ms} * 1000);
}

void kit_feed_keys(const uint8_t* keys) {
    kit.keys_fed = keys != nullptr;
    if (keys) std::memcpy(kit.fed_keys, keys, sizeof kit.fed_keys);
}

void kit_get_key_states(uint8_t buffer[256]) {
    if (kit.keys_fed) {
        std::memcpy(buffer, kit.fed_keys, 256);
        return;
    }
    std::memset(buffer, 0, 256);
    if (kit.running) kit.backend->read_keys(buffer);
}

void kit_set_prefs(const KitPrefs& prefs) {
    kit.prefs = prefs;
    kit.prefs.master_volume = std::clamp(prefs.master_volume, 0, 100);
    kit.prefs.music_volume = std::clamp(prefs.music_volume, 0, 100);
    kit.prefs.effect_volume = std::clamp(prefs.effect_volume, 0, 100);
    if (kit.running && !kit.options.headless) {
        window_apply_prefs();
        sound_apply_volumes();
    }
}

const KitPrefs& kit_prefs() {
    return kit.prefs;
}

void kit_set_port_hooks(const KitPortHooks& hooks) {
    kit.hooks = hooks;
}

void kit_set_icon_path(const std::string& png_path) {
    kit.icon_path = png_path;
}

void kit_set_pad_mappings_path(const std::string& path) {
    kit.pad_mappings_path = path;
}

const char* kit_init_error() {
    return kit.init_error.c_str();
}
