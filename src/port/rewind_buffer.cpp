#include "port/rewind_buffer.h"

#include <cstdint>
#include <cstring>

#include "shell/state_blocks.h"

namespace {

// A patch is a run of ranges, each "offset, length, the earlier bytes".
// A patch whose first offset is WHOLE holds the earlier state entire: the
// map's size changed with the stage, so no offset means the same byte.
constexpr uint32_t WHOLE = UINT32_MAX;
// Two changed ranges closer than a range's header are kept as one.
constexpr size_t JOIN_GAP = 2 * sizeof(uint32_t);

void put_u32(std::string& out, uint32_t v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
uint32_t get_u32(const char* in) {
    uint32_t v;
    std::memcpy(&v, in, sizeof v);
    return v;
}

// The first byte at or after `from` where a and b differ, or n.
size_t first_difference(const char* a, const char* b, size_t from, size_t n) {
    // Whole words first: nearly all of the state is the same from frame to frame.
    while (from + sizeof(uint64_t) <= n) {
        uint64_t x, y;
        std::memcpy(&x, a + from, sizeof x);
        std::memcpy(&y, b + from, sizeof y);
        if (x != y) break;
        from += sizeof x;
    }
    while (from < n && a[from] == b[from])
        ++from;
    return from;
}

// The patch that turns `later` back into `earlier`.
void make_patch(const std::string& earlier, const std::string& later, std::string& patch) {
    patch.clear();
    if (earlier.size() != later.size()) {
        put_u32(patch, WHOLE);
        patch += earlier;
        return;
    }
    const char* a = earlier.data();
    const char* b = later.data();
    const size_t n = earlier.size();
    size_t at = first_difference(a, b, 0, n);
    while (at < n) {
        // The range ends where JOIN_GAP bytes in a row are the same again.
        size_t end = at + 1;
        for (;;) {
            while (end < n && a[end] != b[end])
                ++end;
            const size_t next = first_difference(a, b, end, n);
            if (next >= n || next - end >= JOIN_GAP) {
                put_u32(patch, static_cast<uint32_t>(at));
                put_u32(patch, static_cast<uint32_t>(end - at));
                patch.append(a + at, end - at);
                at = next;
                break;
            }
            end = next;
        }
    }
}

void apply_patch(const std::string& patch, std::string& state) {
    if (patch.size() >= sizeof(uint32_t) && get_u32(patch.data()) == WHOLE) {
        state.assign(patch, sizeof(uint32_t), std::string::npos);
        return;
    }
    const char* in = patch.data();
    const char* end = in + patch.size();
    while (in < end) {
        const uint32_t at = get_u32(in);
        const uint32_t length = get_u32(in + sizeof at);
        in += 2 * sizeof(uint32_t);
        std::memcpy(&state[at], in, length);
        in += length;
    }
}

// A patch's memory: its bytes and the string that holds them.
size_t patch_bytes(const std::string& patch) {
    return sizeof patch + patch.capacity();
}

void drop_oldest(RewindBuffer& buffer) {
    buffer.undo_bytes -= patch_bytes(buffer.undo.front());
    buffer.undo.pop_front();
}

} // namespace

void rewind_clear(RewindBuffer& buffer) {
    buffer.undo.clear();
    buffer.undo_bytes = 0;
    buffer.started = false;
}

void rewind_keep(RewindBuffer& buffer, const void* port_state, size_t port_bytes) {
    if (!buffer.started) {
        save_snapshot(buffer.newest);
        if (port_bytes > 0) save_bytes(buffer.newest.bytes, port_state, port_bytes);
        buffer.started = true;
        return;
    }
    save_snapshot(buffer.scratch);
    if (port_bytes > 0) save_bytes(buffer.scratch.bytes, port_state, port_bytes);
    make_patch(buffer.newest.bytes, buffer.scratch.bytes, buffer.patch);
    std::swap(buffer.newest.bytes, buffer.scratch.bytes);
    // A copy of the exact size: the work string grew by doubling.
    buffer.undo.emplace_back(buffer.patch.data(), buffer.patch.size());
    buffer.undo_bytes += patch_bytes(buffer.undo.back());
    while (static_cast<int>(buffer.undo.size()) > REWIND_FRAMES)
        drop_oldest(buffer);
    while (!buffer.undo.empty() && rewind_bytes(buffer) > REWIND_MAX_BYTES)
        drop_oldest(buffer);
}

int rewind_frames_held(const RewindBuffer& buffer) {
    return static_cast<int>(buffer.undo.size());
}

int rewind_back(RewindBuffer& buffer, int frames, void* port_state, size_t port_bytes) {
    int done = 0;
    while (done < frames && !buffer.undo.empty()) {
        apply_patch(buffer.undo.back(), buffer.newest.bytes);
        buffer.undo_bytes -= patch_bytes(buffer.undo.back());
        buffer.undo.pop_back();
        ++done;
    }
    if (!buffer.started) return done;
    // The port's bytes follow the game's, which restore_snapshot reads alone.
    restore_snapshot(buffer.newest);
    const std::string& image = buffer.newest.bytes;
    if (port_bytes > 0 && image.size() >= port_bytes)
        std::memcpy(port_state, image.data() + image.size() - port_bytes, port_bytes);
    return done;
}

size_t rewind_bytes(const RewindBuffer& buffer) {
    return buffer.newest.bytes.capacity() + buffer.scratch.bytes.capacity() +
           buffer.patch.capacity() + buffer.undo_bytes;
}
