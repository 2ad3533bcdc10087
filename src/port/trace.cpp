/*
 * Produces a frame's JSON trace, its state hash and the message for a missed checkpoint, and
 * writes the map out as text. STATE_BLOCKS is expanded twice with different macros, once to write
 * values and once to hash them, so both walk the same list of state in the same order. The trace
 * carries the hash too, so a differing frame can be found by hash and then examined by field.
 */
#include "port/trace.h"

#include <cstdio>
#include <cstring>

#include "kit/kit_harness.h"
#include "shell/state_blocks.h"

namespace {

// The macros that write values rely on a JsonWriter named w, and the field forms also on a
// variable named record, at the place where they expand.
#define WRITE_GLOBAL(type, name, start)                                                            \
    w.key(#name);                                                                                  \
    w.value(name);
#define WRITE_FIELD(type, name, start)                                                             \
    w.key(#name);                                                                                  \
    w.value(record.name);
// The active field is left out because write_pool lists just the active slots, where it would say
// nothing new.
#define WRITE_FIELD_BUT_ACTIVE(type, name, start)                                                  \
    if (std::strcmp(#name, "active") != 0) {                                                       \
        w.key(#name);                                                                              \
        w.value(record.name);                                                                      \
    }

// The trace lists only the slots in use, each with its slot number.
template <typename Record, size_t Slots, typename WriteFields>
void write_pool(JsonWriter& w, const char* name, const Record (&pool)[Slots], WriteFields fields) {
    // Skipped slots leave gaps in the numbers: with slots 0 and 3 in use, the array has two
    // objects marked 0 and 3.
    w.key(name);
    w.open('[');
    for (size_t slot = 0; slot < Slots; ++slot) {
        if (!pool[slot].active) continue;
        w.open('{');
        w.key("slot");
        w.value(static_cast<int32_t>(slot));
        fields(w, pool[slot]);
        w.close('}');
    }
    w.close(']');
}

#define TRACE_GLOBALS(LIST) LIST(WRITE_GLOBAL)
// The inner braces limit record to one expansion, so several records can follow each other in the
// same function.
#define TRACE_RECORD(name, FIELDS, start)                                                          \
    w.key(#name);                                                                                  \
    w.open('{');                                                                                   \
    {                                                                                              \
        const auto& record = name;                                                                 \
        FIELDS(WRITE_FIELD)                                                                        \
    }                                                                                              \
    w.close('}');
#define TRACE_POOL(name, FIELDS)                                                                   \
    write_pool(w, #name, name,                                                                     \
               [](JsonWriter& w, const auto& record) { FIELDS(WRITE_FIELD_BUT_ACTIVE) });
// The block's name is pasted into a function name, so each block listed this way needs both a
// trace_..._block and a hash_..._block function.
#define TRACE_BLOCK(name) trace_##name##_block(w);

#define HASH_GLOBAL(type, name, start) hasher.value(name);
#define HASH_FIELD(type, name, start) hasher.value(record.name);
#define HASH_GLOBALS(LIST) LIST(HASH_GLOBAL)
#define HASH_RECORD(name, FIELDS, start)                                                           \
    {                                                                                              \
        const auto& record = name;                                                                 \
        FIELDS(HASH_FIELD)                                                                         \
    }
// Unlike the trace, the hash covers every slot and its active field. Values left in an unused slot
// therefore count, and two frames can show the same pools in the trace but differ in hash.
#define HASH_POOL(name, FIELDS)                                                                    \
    for (const auto& record : name) {                                                              \
        FIELDS(HASH_FIELD)                                                                         \
    }
#define HASH_BLOCK(name) hash_##name##_block(hasher);

} // namespace

std::string frame_trace_line(long frame, const std::string& kit_calls) {
    JsonWriter w;
    w.open('{');
    w.key("frame");
    w.value(static_cast<int64_t>(frame));
    // The mask keeps the low 31 bits, so the number fits int32_t and is never negative; after
    // 2147483647 it starts again at 0.
    w.key("clock_ms");
    // The clock as the game last saw it, without taking a reading of its own.
    w.value(static_cast<int32_t>((kit_clock_state() / 1000) & 0x7FFFFFFF));
    STATE_BLOCKS(TRACE_GLOBALS, TRACE_RECORD, TRACE_POOL, TRACE_BLOCK)
    w.key("hash");
    // Written as a string because many JSON readers hold numbers as doubles, which cannot keep all
    // 64 bits exactly.
    w.raw("\"" + hash_text(state_hash()) + "\"");
    w.key("kit");
    // kit_calls goes in unchecked, so it must already be valid JSON items separated by commas;
    // empty text gives an empty array.
    w.raw("[" + kit_calls + "]");
    w.close('}');
    return w.out;
}

uint64_t state_hash() {
    StateHasher hasher;
    STATE_BLOCKS(HASH_GLOBALS, HASH_RECORD, HASH_POOL, HASH_BLOCK)
    return hasher.h;
}

std::string hash_text(uint64_t hash) {
    // Sixteen digits and the terminator need 17 bytes. Leading zeros are kept, so 255 ends in ff
    // after fourteen zeros.
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool dump_map(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    // The bound is inclusive, so a map_height of 15 writes 16 rows.
    for (int r = 0; r <= map_height; ++r) {
        for (int c = 0; c < map_width; ++c)
            std::fprintf(f, c == 0 ? "%d" : ",%d", tile_at(r, c));
        std::fputc('\n', f);
    }
    // Closing flushes the buffered text, so a failure there makes the result false.
    return std::fclose(f) == 0;
}

// Hashes the live state, so it must be called at the point in the frame where checkpoints are
// taken. Frames without a checkpoint return before any hashing.
std::string missed_checkpoint(const InputScript& script, const std::string& name, long frame) {
    const HashCheckpoint* checkpoint = checkpoint_at(script, frame);
    if (!checkpoint) return "";
    const uint64_t hash = state_hash();
    if (hash == checkpoint->hash) return "";
    return name + ": frame " + std::to_string(frame) + ": expected hash " +
           hash_text(checkpoint->hash) + ", actual hash " + hash_text(hash);
}
