/*
 * Lets the ghost's frames use their own best-score folder while the live game keeps its own.
 * GhostFiles owns the folder across frames; a GhostFrame switches to it for one frame, and its
 * destructor puts back the folder, the save count and the music.
 */
#include "port/ghost_frame.h"

#include <utility>

#include "kit/kit_port.h"
#include "screens/screens.h"
#include "shell/best_score_files.h"

GhostFiles::~GhostFiles() {
    remove_ghost_files(*this);
}

GhostFiles::GhostFiles(GhostFiles&& other) noexcept : aside(std::move(other.aside)) {
    // A moved-from string may keep its text, and two owners would then both remove the folder.
    other.aside.folder.clear();
}

GhostFiles& GhostFiles::operator=(GhostFiles&& other) noexcept {
    if (this == &other) return *this;
    remove_ghost_files(*this);
    aside = std::move(other.aside);
    other.aside.folder.clear();
    return *this;
}

bool make_ghost_files(GhostFiles& files, int32_t best) {
    remove_ghost_files(files);
    if (!enter_best_score_aside(best, files.aside)) return false;
    set_best_score_dir(files.aside.home);
    return true;
}

void remove_ghost_files(GhostFiles& files) {
    if (files.aside.folder.empty()) return;
    // leave_best_score_aside deletes hiscore.dat from the current best-score folder, so the
    // ghost's must be made current first.
    set_best_score_dir(files.aside.folder);
    leave_best_score_aside(files.aside);
}

GhostFrame::GhostFrame(const GhostFiles& files_)
    : files(files_), writes(hi_score_writes), music(kit_music().wanted) {
    if (!files.aside.folder.empty()) set_best_score_dir(files.aside.folder);
}

GhostFrame::~GhostFrame() {
    if (!files.aside.folder.empty()) set_best_score_dir(files.aside.home);
    hi_score_writes = writes;
    kit_want_music(music);
}
