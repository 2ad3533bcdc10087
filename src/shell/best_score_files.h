// The folder of the best-score files: hiscore.dat and every file kept beside
// it. The game reads and writes them only through best_score_path; the
// program decides the folder once at start (port/best_score_place.h).
#pragma once

#include <string>

// "" means the working folder (the data folder once entered).
void set_best_score_dir(const std::string& dir);
const std::string& best_score_dir();

// The path of the named best-score file, e.g. best_score_path("hiscore.dat").
std::string best_score_path(const char* name);

// Makes the folder, with mode 0700 for every new level, before a save. False
// (errno set) when it cannot be made.
bool prepare_best_score_dir();

// Writes text as the named best-score file so that the old file stays whole
// until the new one is complete on disk: a temporary file beside it
// ("NAME.tmp"), synced, then renamed over it, and the folder synced. False
// (errno set, `failed` the path that could not be written) on any failure,
// which leaves the old file as it was.
bool write_best_score_file(const char* name, const std::string& text, std::string& failed);
