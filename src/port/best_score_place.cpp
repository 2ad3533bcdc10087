/*
 * Chooses the best-score folder: GIVEN skips the write test, and INSTALLED goes to the user's
 * folder even when writable.
 */
#include "port/best_score_place.h"

#include <unistd.h>

#include "port/user_dirs.h"
#include "shell/best_score_files.h"

void choose_best_score_dir(DataPlace place) {
    const bool keep_in_data =
        place == DataPlace::GIVEN || (place != DataPlace::INSTALLED && access(".", W_OK) == 0);
    set_best_score_dir(keep_in_data ? "" : user_data_dir());
}
