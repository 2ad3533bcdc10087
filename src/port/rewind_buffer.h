// The last frames of play, kept so that a held key can walk back through
// them one frame at a time. Only the newest state is kept whole; every older
// frame is the list of byte ranges that differ from the frame after it, so a
// step back is a patch of the newest copy and the oldest frame is let go by
// dropping its patch. A frame of play changes a few hundred bytes of a state
// that the map makes tens of kilobytes long (and up to a megabyte on the
// largest grid); bench/rewind.sh measures it on every stage.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "shell/snapshot.h"

// Ten seconds of play at the game's 62.5 frames a second.
constexpr int REWIND_FRAMES = 625;
constexpr size_t REWIND_MAX_BYTES = size_t{16} << 20;

struct RewindBuffer {
    GameSnapshot newest;          // the state after the last frame kept
    GameSnapshot scratch;         // the state being kept, while it is compared
    std::string patch;            // the patch being made
    std::deque<std::string> undo; // oldest first: what turns each frame into the one before
    size_t undo_bytes = 0;        // the patches' sizes added up
    bool started = false;         // newest holds a state
};

// Forgets every frame (a new run, a loaded save state).
void rewind_clear(RewindBuffer& buffer);

// Keeps the game's state as it is now, after a frame, with the port's own
// state of that frame (port_bytes bytes at port_state, a plain struct: the
// practice timer goes back with the game). The oldest frame goes when more
// than REWIND_FRAMES frames back would be kept, or more than REWIND_MAX_BYTES.
void rewind_keep(RewindBuffer& buffer, const void* port_state = nullptr, size_t port_bytes = 0);

// How many frames back the game can be put.
int rewind_frames_held(const RewindBuffer& buffer);

// Puts the game back `frames` frames (at most as far as the oldest frame
// kept), and the port's state kept with it into port_state, and returns how
// many it went back. Play from there keeps new frames on top of the one it
// went back to.
int rewind_back(RewindBuffer& buffer, int frames, void* port_state = nullptr,
                size_t port_bytes = 0);

// Memory in use: the newest state, the work copies and every patch.
size_t rewind_bytes(const RewindBuffer& buffer);
