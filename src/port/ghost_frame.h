// A frame of the ghost, played beside the live game: quiet, and leaving the
// count of best-score saves and the music the game wants as the live game
// had them (the ghost's own clear or lost life stops its music, not the live
// game's). The best score's run plays in a folder of best-score files of its
// own (what its title reads and any score it saves), so the player's files
// are never touched.
#pragma once

#include <string>

#include "port/best_score_aside.h"
#include "port/quiet_frames.h"

struct GhostFiles {
    BestScoreAside aside; // no folder: the ghost's frames touch no files
    GhostFiles() = default;
    ~GhostFiles();
    GhostFiles(GhostFiles&& other) noexcept; // the folder goes with it
    GhostFiles& operator=(GhostFiles&& other) noexcept;
};

// Makes the folder, holding the best score the run's title read; false (said
// on standard error) when it cannot. The live game keeps its own folder.
bool make_ghost_files(GhostFiles& files, int32_t best);
// Removes the folder, if one was made.
void remove_ghost_files(GhostFiles& files);

struct GhostFrame {
    explicit GhostFrame(const GhostFiles& files);
    ~GhostFrame();
    GhostFrame(const GhostFrame&) = delete;
    GhostFrame& operator=(const GhostFrame&) = delete;

  private:
    QuietFrames quiet;
    const GhostFiles& files;
    long writes;
    int music;
};
