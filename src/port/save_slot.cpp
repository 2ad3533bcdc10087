#include "port/save_slot.h"

void save_to_slot(SaveSlot& slot, long timer_frames) {
    save_snapshot(slot.state);
    slot.timer_frames = timer_frames;
    slot.filled = true;
}

bool load_from_slot(const SaveSlot& slot, long& timer_frames) {
    if (!slot.filled) return false;
    restore_snapshot(slot.state);
    timer_frames = slot.timer_frames;
    return true;
}
