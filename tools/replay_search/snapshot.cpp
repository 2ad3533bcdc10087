/*
 * Copies the game's global state into a GameSnapshot and back, so play can return to an earlier
 * frame. Saving and restoring walk the same lists, pools and map rows, and a field added to one
 * must be added to the other. Restoring also shifts the saved clock readings, because the kit's
 * clock has moved on since the save.
 */
#include "snapshot.h"

#include <cstring>

#include "kit/kit.h"

namespace {

// The map's rows with the one below it, and the column right of it.
int cell_rows() {
    return map_height + 2 < MAP_ROWS + 2 ? map_height + 2 : MAP_ROWS + 2;
}
int cell_columns() {
    return map_width + 1 < MAP_STRIDE + 1 ? map_width + 1 : MAP_STRIDE + 1;
}

} // namespace

// The lists expand one of these per entry; type and start go unused here. The leading :: picks the
// global, not the snapshot's member of the same name.
#define SAVE_GLOBAL(type, name, start) s.globals.name = ::name;
#define RESTORE_GLOBAL(type, name, start) ::name = s.globals.name;

void save_snapshot(GameSnapshot& s) {
    GAME_STATE_LIST(SAVE_GLOBAL)
    SCREENS_STATE_LIST(SAVE_GLOBAL)
    s.last_frame_us = last_frame_us;
    std::memcpy(s.key_hold, key_hold, sizeof key_hold);
    std::memcpy(s.menu_actors, menu_actors, sizeof menu_actors);
    std::memcpy(s.enemies, enemies, sizeof enemies);
    s.player = player;
    s.map_width = map_width;
    s.map_height = map_height;
    std::memcpy(s.platforms, platforms, sizeof platforms);
    std::memcpy(s.item_blocks, item_blocks, sizeof item_blocks);
    std::memcpy(s.pickups, pickups, sizeof pickups);
    // Rows are packed without gaps, so row r starts at r * columns.
    const int columns = cell_columns();
    s.cells.resize(static_cast<size_t>(cell_rows()) * columns);
    for (int r = 0; r < cell_rows(); ++r)
        std::memcpy(s.cells.data() + static_cast<size_t>(r) * columns, tile_map[r], columns);
    s.random_state = kit_random_state();
    s.clock_us = kit_now_us();
}

void restore_snapshot(const GameSnapshot& s) {
    GAME_STATE_LIST(RESTORE_GLOBAL)
    SCREENS_STATE_LIST(RESTORE_GLOBAL)
    std::memcpy(key_hold, s.key_hold, sizeof key_hold);
    std::memcpy(menu_actors, s.menu_actors, sizeof menu_actors);
    std::memcpy(enemies, s.enemies, sizeof enemies);
    player = s.player;
    // The size must be back before cell_columns() and cell_rows() run below, since they read these
    // globals and must give the layout used by the save.
    map_width = s.map_width;
    map_height = s.map_height;
    std::memcpy(platforms, s.platforms, sizeof platforms);
    std::memcpy(item_blocks, s.item_blocks, sizeof item_blocks);
    std::memcpy(pickups, s.pickups, sizeof pickups);
    const int columns = cell_columns();
    for (int r = 0; r < cell_rows(); ++r)
        std::memcpy(tile_map[r], s.cells.data() + static_cast<size_t>(r) * columns, columns);
    kit_set_random_state(s.random_state);
    // Whole milliseconds later than the save, so millisecond readings keep
    // their differences exactly.
    int64_t ahead = kit_now_us() - s.clock_us;
    // With 12400 us passed, this sleeps 600 us and counts 13000, so the shift is exactly 13 ms.
    if (ahead % 1000 != 0) {
        kit_sleep_us(1000 - ahead % 1000);
        ahead += 1000 - ahead % 1000;
    }
    last_frame_us = s.last_frame_us + ahead;
    last_frame_ms += static_cast<int32_t>(ahead / 1000);
    player.clock_start_ms += static_cast<int32_t>(ahead / 1000);
}
