// A stage played in practice with a ghost, frame by frame, as the ghost
// tests watch it: the live game's hashes and traced calls, and where the
// ghost on show stood.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/kit_port.h"
#include "port/practice_session.h"

struct Practised {
    std::vector<uint64_t> hashes;   // after each frame
    std::vector<std::string> calls; // each frame's traced kit calls
    std::vector<int> music;         // the music the kit has the game wanting, after each frame
    long ghost_frames = 0;          // frames with a ghost on show
    long ghost_on_player = 0;       // ... where it stood on the live player's box
    bool cleared = false;
    double begin_ms = 0; // the session's start, the ghost's included
};

// The player's setting of the ghost.
void want_ghost(bool on);

// The player's keys of a frame (256 bytes).
using PractiseKeys = std::function<const uint8_t*(long frame)>;
// After a frame with a ghost on show.
using SeeGhost = std::function<void(long frame, const KitGhost& ghost)>;

// The stage in practice from a new session (kept as the session's start),
// to its clear or `frames` frames.
Practised practise_stage(PracticeSession& session, const PracticeStage& stage,
                         const PractiseKeys& keys, long frames, const SeeGhost& see = nullptr);

// The picture stands on the player's box at x, y of the screen, facing
// either way.
bool stands_on(const KitDraw& d, int x, int y);
