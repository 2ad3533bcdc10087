/*
 * Points the best-score folder at a temporary one and back again, so that a replayed run can save
 * scores of its own. enter_best_score_aside and leave_best_score_aside form a pair around the run
 * and share the BestScoreAside, which remembers both folders.
 */
#include "port/best_score_aside.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "screens/screens.h"
#include "shell/best_score_files.h"

bool enter_best_score_aside(int32_t best, BestScoreAside& aside) {
    aside.home = best_score_dir();
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/nupurika-check-XXXXXX";
    // mkdtemp writes the unique name over the XXXXXX in place, so folder holds the real path
    // afterwards.
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "nupurika: cannot make a folder for the check (%s: %s)\n",
                     folder.c_str(), std::strerror(errno));
        return false;
    }
    aside.folder = folder;
    set_best_score_dir(folder);
    std::string failed;
    if (write_best_score_file(HISCORE_FILE_NAME, std::to_string(best) + "\n", failed)) return true;
    std::fprintf(stderr, "nupurika: cannot write '%s' (%s)\n", failed.c_str(),
                 std::strerror(errno));
    leave_best_score_aside(aside);
    return false;
}

void leave_best_score_aside(BestScoreAside& aside) {
    if (aside.folder.empty()) return;
    // Must run while the temporary folder is still the current one: after going home this path
    // would name the player's own hiscore.dat.
    unlink(best_score_path(HISCORE_FILE_NAME).c_str());
    rmdir(aside.folder.c_str());
    set_best_score_dir(aside.home);
    aside.folder.clear();
}

bool read_best_replay(BestReplay& replay, std::string& path) {
    path = best_score_path(BEST_REPLAY_NAME);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        std::fprintf(stderr, "nupurika: no replay of the best score: cannot read '%s'\n",
                     path.c_str());
        return false;
    }
    std::string error;
    if (parse_best_replay(text.str(), path, replay, error)) return true;
    std::fprintf(stderr, "nupurika: %s\n", error.c_str());
    return false;
}
