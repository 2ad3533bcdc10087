// The blocks of STATE_BLOCKS that are not plain state lists: each one's
// trace members, hash, start values, save and restore, side by side.
#include "shell/state_blocks.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/kit_harness.h"

// ---- brightness: the kit's drawing brightness, which the fade sets ----
void trace_brightness_block(JsonWriter& w) {
    int rgb[3];
    kit_brightness(rgb);
    w.key("brightness");
    w.raw("[" + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
          std::to_string(rgb[2]) + "]");
}
void hash_brightness_block(StateHasher& h) {
    int rgb[3];
    kit_brightness(rgb);
    h.bytes(rgb, sizeof rgb);
}
// The program starts fading in from black.
void reset_brightness_block() {
    kit_set_brightness(0, 0, 0);
}
void save_brightness_block(std::string& out) {
    int rgb[3];
    kit_brightness(rgb);
    save_bytes(out, rgb, sizeof rgb);
}
void restore_brightness_block(const char*& in) {
    int rgb[3];
    restore_bytes(in, rgb, sizeof rgb);
    kit_set_brightness(rgb[0], rgb[1], rgb[2]);
}

// ---- tile_map: the map's size and its cells, with the row below and the
// column right of it that movement reads ----
namespace {
int used_rows() {
    return std::clamp(map_height + 2, 0, MAP_ROWS + 2);
}
int used_columns() {
    return std::clamp(map_width + 1, 0, MAP_STRIDE + 1);
}
} // namespace

void trace_tile_map_block(JsonWriter& w) {
    w.key("map_width");
    w.value(map_width);
    w.key("map_height");
    w.value(map_height);
}
void hash_tile_map_block(StateHasher& h) {
    h.value(map_width);
    h.value(map_height);
    for (int r = 0; r < used_rows(); ++r)
        h.bytes(tile_map[r], used_columns());
}
void reset_tile_map_block() {
    reset_world();
}
void save_tile_map_block(std::string& out) {
    save_bytes(out, &map_width, sizeof map_width);
    save_bytes(out, &map_height, sizeof map_height);
    for (int r = 0; r < used_rows(); ++r)
        save_bytes(out, tile_map[r], used_columns());
}
void restore_tile_map_block(const char*& in) {
    restore_bytes(in, &map_width, sizeof map_width);
    restore_bytes(in, &map_height, sizeof map_height);
    for (int r = 0; r < used_rows(); ++r)
        restore_bytes(in, tile_map[r], used_columns());
}

// ---- key_hold: every hold counter; the trace shows the keys the game reads ----
void trace_key_hold_block(JsonWriter& w) {
    static const struct {
        const char* name;
        int code;
    } keys[] = {{"ESCAPE", KEY_ESCAPE}, {"Z", KEY_Z},         {"X", KEY_X},
                {"K", KEY_K},           {"SPACE", KEY_SPACE}, {"LEFT", KEY_LEFT},
                {"RIGHT", KEY_RIGHT},   {"DOWN", KEY_DOWN}};
    w.key("key_hold");
    w.open('{');
    for (const auto& k : keys) {
        w.key(k.name);
        w.value(key_hold[k.code]);
    }
    w.close('}');
}
void hash_key_hold_block(StateHasher& h) {
    h.bytes(key_hold, sizeof key_hold);
}
void reset_key_hold_block() {
    std::memset(key_hold, 0, sizeof key_hold);
}
void save_key_hold_block(std::string& out) {
    save_bytes(out, key_hold, sizeof key_hold);
}
void restore_key_hold_block(const char*& in) {
    restore_bytes(in, key_hold, sizeof key_hold);
}

// ---- pacing: the fine reading of the previous frame's end (not traced) ----
void trace_pacing_block(JsonWriter&) {}
void hash_pacing_block(StateHasher& h) {
    h.value(last_frame_us);
}
void reset_pacing_block() {
    last_frame_us = 0;
}
void save_pacing_block(std::string& out) {
    save_bytes(out, &last_frame_us, sizeof last_frame_us);
}
void restore_pacing_block(const char*& in) {
    restore_bytes(in, &last_frame_us, sizeof last_frame_us);
}

// ---- random: the generator behind kit_random (not traced; the session's
// seed gives its start) ----
void trace_random_block(JsonWriter&) {}
void hash_random_block(StateHasher& h) {
    h.value(kit_random_state());
}
void reset_random_block() {}
void save_random_block(std::string& out) {
    const uint64_t state = kit_random_state();
    save_bytes(out, &state, sizeof state);
}
void restore_random_block(const char*& in) {
    uint64_t state;
    restore_bytes(in, &state, sizeof state);
    kit_set_random_state(state);
}

// ---- clock: the kit clock that the stage clock and the pacing read (the
// trace shows it as clock_ms; the session's kit set-up starts it at 0) ----
void trace_clock_block(JsonWriter&) {}
void hash_clock_block(StateHasher& h) {
    h.value(kit_clock_state());
}
void reset_clock_block() {}
void save_clock_block(std::string& out) {
    const int64_t us = kit_clock_state();
    save_bytes(out, &us, sizeof us);
}
void restore_clock_block(const char*& in) {
    int64_t us;
    restore_bytes(in, &us, sizeof us);
    kit_set_clock_state(us);
}
