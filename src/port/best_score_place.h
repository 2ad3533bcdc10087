// Where the best-score files live, chosen once at start from the place the
// data folder was found.
#pragma once

#include "port/data_folder.h"

// The data folder keeps the best score when it was named with --data-dir, or
// is the working folder or the build's folder and can be written. An
// installed data folder is shared by every player and never written: the
// player's own data folder ($XDG_DATA_HOME/nupurika) keeps it instead.
void choose_best_score_dir(DataPlace place);
