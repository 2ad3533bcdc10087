/*
 * Decides once which folder holds the best-score files and builds their paths from it; an empty
 * folder string yields the bare file name, relative to the working folder.
 */
#include "shell/best_score_dir.h"

#include <unistd.h>

#include "shell/user_dirs.h"

namespace {

std::string folder; // "" = the working folder

} // namespace

void choose_best_score_dir(DataPlace place) {
    // GIVEN stays in the working folder without a check, INSTALLED never does, and any other place
    // stays only if that folder is writable.
    const bool keep_in_data =
        place == DataPlace::GIVEN || (place != DataPlace::INSTALLED && access(".", W_OK) == 0);
    folder = keep_in_data ? "" : user_data_dir();
}

void set_best_score_dir(const std::string& dir) {
    folder = dir;
}

const std::string& best_score_dir() {
    return folder;
}

std::string best_score_path(const char* name) {
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

bool prepare_best_score_dir() {
    return folder.empty() || make_user_dir(folder);
}
