/*
 * Writes the game state of one frame as a line of JSON and condenses that state into a 64-bit
 * hash, which the line carries too. The state lists are expanded with macros defined here, so a
 * field added to a list enters both the trace and the hash, while the map and the hold counters
 * are handled by hand. Both functions read the globals directly, so they describe the state at the
 * moment of the call.
 */
#include "shell/trace.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "enemies/enemy.h"
#include "kit/kit.h"
#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/game_state.h"
#include "shell/json_writer.h"
#include "world/world.h"

namespace {

#define WRITE_GLOBAL(type, name, start)                                                            \
    w.key(#name);                                                                                  \
    w.value(name);
// Needs a variable called record in scope, which is why the callers give the player and each pool
// entry that name.
#define WRITE_FIELD(type, name, start)                                                             \
    w.key(#name);                                                                                  \
    w.value(record.name);
// Pool entries are written only when active, so the flag would tell nothing. The comparison is on
// the field's name as text.
#define WRITE_FIELD_BUT_ACTIVE(type, name, start)                                                  \
    if (std::strcmp(#name, "active") != 0) {                                                       \
        w.key(#name);                                                                              \
        w.value(record.name);                                                                      \
    }

// The fields callback writes one record's members. Since inactive slots are left out, the slot
// number is written first to tell which array entry a record came from: with slots 0 and 3 active,
// the array has two objects, numbered 0 and 3.
template <typename Record, typename WriteFields>
void write_pool(JsonWriter& w, const char* name, const Record* pool, int slots,
                WriteFields fields) {
    w.key(name);
    w.open('[');
    for (int slot = 0; slot < slots; ++slot) {
        if (!pool[slot].active) continue;
        w.open('{');
        w.key("slot");
        w.value(static_cast<int32_t>(slot));
        fields(w, pool[slot]);
        w.close('}');
    }
    w.close(']');
}

// Shows a selection of keys by name; state_hash covers all 256 counters, so a difference in
// another key still changes the hash.
void write_key_hold(JsonWriter& w) {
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

// ---- hashing: FNV-1a over each listed value in list order ----
struct Hasher {
    // The hash depends on order as well as content, so reordering a state list changes the result
    // for the same state.
    uint64_t h = 1469598103934665603ULL;
    void bytes(const void* data, size_t n) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ULL;
    }
    template <typename T> void value(const T& v) { bytes(&v, sizeof v); }
};

#define HASH_GLOBAL(type, name, start) hasher.value(name);
#define HASH_FIELD(type, name, start) hasher.value(record.name);

} // namespace

std::string frame_trace_line(long frame, const std::string& kit_calls) {
    JsonWriter w;
    w.open('{');
    w.key("frame");
    w.value(static_cast<int64_t>(frame));
    w.key("clock_ms");
    w.value(kit_now_ms());
    GAME_STATE_LIST(WRITE_GLOBAL)
    int rgb[3];
    kit_brightness(rgb);
    w.key("brightness");
    // Written as ready-made text because JsonWriter has no call for a whole array.
    w.raw("[" + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
          std::to_string(rgb[2]) + "]");
    SCREENS_STATE_LIST(WRITE_GLOBAL)
    w.key("map_width");
    w.value(map_width);
    w.key("map_height");
    w.value(map_height);
    write_key_hold(w);
    w.key("player");
    w.open('{');
    {
        const PlayerState& record = player;
        PLAYER_FIELDS(WRITE_FIELD)
    }
    w.close('}');
    write_pool(w, "enemies", enemies, ENEMY_SLOTS,
               [](JsonWriter& w, const Enemy& record) { ENEMY_FIELDS(WRITE_FIELD_BUT_ACTIVE) });
    write_pool(w, "platforms", platforms, PLATFORM_SLOTS,
               [](JsonWriter& w, const MovingPlatform& record) {
                   MOVING_PLATFORM_FIELDS(WRITE_FIELD_BUT_ACTIVE)
               });
    write_pool(
        w, "item_blocks", item_blocks, ITEM_BLOCK_SLOTS,
        [](JsonWriter& w, const ItemBlock& record) { ITEM_BLOCK_FIELDS(WRITE_FIELD_BUT_ACTIVE) });
    write_pool(w, "pickups", pickups, PICKUP_SLOTS,
               [](JsonWriter& w, const Pickup& record) { PICKUP_FIELDS(WRITE_FIELD_BUT_ACTIVE) });
    write_pool(
        w, "menu_actors", menu_actors, MENU_ACTOR_SLOTS,
        [](JsonWriter& w, const MenuActor& record) { MENU_ACTOR_FIELDS(WRITE_FIELD_BUT_ACTIVE) });
    w.key("hash");
    // Two quotes, 16 digits and the end mark take 19 bytes. The hash is written as a string
    // because many JSON readers hold numbers as doubles, which are exact only up to 53 bits.
    char hash_text[24];
    std::snprintf(hash_text, sizeof hash_text, "\"%016llx\"",
                  static_cast<unsigned long long>(state_hash()));
    w.raw(hash_text);
    w.key("kit");
    // kit_calls is pasted between the brackets as it is, so it must be a comma-separated run of
    // JSON values; empty text gives an empty array.
    w.raw("[" + kit_calls + "]");
    w.close('}');
    return w.out;
}

uint64_t state_hash() {
    Hasher hasher;
    GAME_STATE_LIST(HASH_GLOBAL)
    SCREENS_STATE_LIST(HASH_GLOBAL)
    hasher.value(map_width);
    hasher.value(map_height);
    hasher.bytes(key_hold, sizeof key_hold);
    {
        const PlayerState& record = player;
        PLAYER_FIELDS(HASH_FIELD)
    }
    // Unlike the trace, the hash takes in inactive slots and the active flag, so leftover values
    // in a free slot count as a difference.
    for (const Enemy& record : enemies) {
        ENEMY_FIELDS(HASH_FIELD)
    }
    for (const MovingPlatform& record : platforms) {
        MOVING_PLATFORM_FIELDS(HASH_FIELD)
    }
    for (const ItemBlock& record : item_blocks) {
        ITEM_BLOCK_FIELDS(HASH_FIELD)
    }
    for (const Pickup& record : pickups) {
        PICKUP_FIELDS(HASH_FIELD)
    }
    for (const MenuActor& record : menu_actors) {
        MENU_ACTOR_FIELDS(HASH_FIELD)
    }
    // One row more than map_height is hashed, capped at MAP_ROWS: a height of 10 covers rows 0 to
    // 10 if the array has that many.
    const int rows = std::min(map_height + 1, MAP_ROWS);
    const int cols = std::min(map_width, MAP_STRIDE);
    // A width of zero or less is skipped, as a negative count would turn into a huge size.
    for (int r = 0; r < rows && cols > 0; ++r)
        hasher.bytes(tile_map[r], cols);
    return hasher.h;
}

// Writes the map as comma-separated numbers, one line per row, including the row at index
// map_height.
bool dump_map(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    for (int r = 0; r <= map_height; ++r) {
        for (int c = 0; c < map_width; ++c)
            std::fprintf(f, c == 0 ? "%d" : ",%d", tile_at(r, c));
        std::fputc('\n', f);
    }
    // Buffered text may reach the disk only on closing, so a failed close counts as a failed dump.
    return std::fclose(f) == 0;
}
