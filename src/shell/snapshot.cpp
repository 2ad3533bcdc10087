/*
 * Copies the game state to a byte string and back by expanding STATE_BLOCKS twice, once to save
 * and once to restore. The bytes carry no names or sizes, so both expansions must visit the same
 * blocks in the same order.
 */
#include "shell/snapshot.h"

#include "shell/state_blocks.h"

namespace {
#define SAVE_GLOBAL(type, name, start) save_bytes(out, &name, sizeof name);
#define RESTORE_GLOBAL(type, name, start) restore_bytes(in, &name, sizeof name);
// Records and pools are copied whole: their image handles never change.
#define SAVE_GLOBALS(LIST) LIST(SAVE_GLOBAL)
#define SAVE_RECORD(name, FIELDS, start) save_bytes(out, &name, sizeof name);
#define SAVE_POOL(name, FIELDS) save_bytes(out, &name, sizeof name);
#define SAVE_BLOCK(name) save_##name##_block(out);
#define RESTORE_GLOBALS(LIST) LIST(RESTORE_GLOBAL)
#define RESTORE_RECORD(name, FIELDS, start) restore_bytes(in, &name, sizeof name);
#define RESTORE_POOL(name, FIELDS) restore_bytes(in, &name, sizeof name);
#define RESTORE_BLOCK(name) restore_##name##_block(in);
} // namespace

void save_snapshot(GameSnapshot& snapshot) {
    std::string& out = snapshot.bytes;
    out.clear();
    STATE_BLOCKS(SAVE_GLOBALS, SAVE_RECORD, SAVE_POOL, SAVE_BLOCK)
}

void restore_snapshot(const GameSnapshot& snapshot) {
    // Each restore step moves this pointer past the bytes it read, leaving it at the next block.
    const char* in = snapshot.bytes.data();
    STATE_BLOCKS(RESTORE_GLOBALS, RESTORE_RECORD, RESTORE_POOL, RESTORE_BLOCK)
}
