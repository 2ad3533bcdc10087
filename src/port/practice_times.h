// The best practice time of each stage, kept in practice-times.txt in the
// player's data folder: one line "NAME FRAMES" per stage (NAME as
// practice_stage_name gives it). A line that cannot be read is reported with
// its number and left out; the rest of the file still counts.
#pragma once

#include <string>
#include <vector>

#include "port/practice_stage.h"

struct PracticeTimes {
    long frames[PRACTICE_STAGE_COUNT] = {}; // by menu index; 0: never cleared
};

// $XDG_DATA_HOME/nupurika/practice-times.txt (user_dirs.h).
std::string practice_times_path();

// Reads the file (a missing file is no times); each bad line adds
// "PATH:LINE: reason" to problems.
PracticeTimes load_practice_times(const std::string& path, std::vector<std::string>& problems);

// Keeps frames as the stage's time when it beats the one kept (or is the
// first); true when it did.
bool improve_practice_time(PracticeTimes& times, const PracticeStage& stage, long frames);

// Writes the file whole or not at all: a temporary file beside it, synced,
// renamed over it. False (errno set) when it cannot be written.
bool save_practice_times(const std::string& path, const PracticeTimes& times);

// "12.34": seconds with hundredths, at the game's 16 ms frame.
std::string practice_time_text(long frames);

// A clear of the stage in `frames`: kept in the file when it is the best,
// and said on standard output with the best time (the line is returned
// too). The file's bad lines are reported on standard error.
// best, when given, is set when the clear is the stage's new best.
std::string record_practice_clear(const PracticeStage& stage, long frames, bool* best = nullptr);
