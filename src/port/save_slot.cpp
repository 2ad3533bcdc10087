/*
 * Copies the game's state, practice timer and wanted music into one slot and back; loading an
 * unfilled slot returns false and changes nothing.
 */
#include "port/save_slot.h"

#include "kit/kit_port.h"

void save_to_slot(SaveSlot& slot, long timer_frames) {
    save_snapshot(slot.state);
    slot.timer_frames = timer_frames;
    slot.music = kit_music().wanted;
    slot.filled = true;
}

bool load_from_slot(const SaveSlot& slot, long& timer_frames) {
    if (!slot.filled) return false;
    restore_snapshot(slot.state);
    kit_want_music(slot.music);
    kit_sync_music();
    timer_frames = slot.timer_frames;
    return true;
}
