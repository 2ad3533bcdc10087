// The practice mode's one save state: the whole game as it was, and the
// practice clock with it, so a loaded state times the run from that moment.
#pragma once

#include "shell/snapshot.h"

struct SaveSlot {
    GameSnapshot state;
    long timer_frames = 0; // the practice clock when saved
    int music = -1;        // the music the game wanted when saved (KitMusic)
    bool filled = false;
};

void save_to_slot(SaveSlot& slot, long timer_frames);
// Puts the saved state back, with the music it wanted playing, and gives its
// clock; false (nothing changed) while the slot is empty.
bool load_from_slot(const SaveSlot& slot, long& timer_frames);
