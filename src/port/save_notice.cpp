/*
 * Renews a short notice on each title frame while the best score is unsaved, so it lapses soon
 * after either condition ends.
 */
#include "port/save_notice.h"

#include <climits>
#include <string>
#include <unistd.h>

#include "kit/kit_port.h"
#include "port/port_words.h"
#include "screens/screens.h"
#include "shell/best_score_files.h"
#include "shell/game_state.h"

namespace {

// Long enough to bridge one frame; the title renews it every frame.
constexpr int SAVE_NOTICE_MS = 100;

std::string folder_name() {
    // With no best-score folder set, names the working directory, or "." if getcwd fails.
    if (!best_score_dir().empty()) return best_score_dir();
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? cwd : ".";
}

} // namespace

void show_save_notice() {
    if (!hi_score_unsaved || scene != SCENE_TITLE) return;
    const std::string text = port_word(PortWord::BEST_NOT_SAVED, {folder_name()});
    kit_show_notice(text.c_str(), SAVE_NOTICE_MS);
}
