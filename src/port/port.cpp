/*
 * Keeps two sets of settings apart: file_prefs, written to settings.ini, and the kit's own, which
 * may also hold what the command line asked for. start_port fills both for a windowed run and
 * gives the kit its callbacks. From then on save_changes compares the kit's settings with
 * kit_before and copies what differs into file_prefs. greet_first_start relies on the first_start
 * flag that start_port sets, and without it does nothing.
 */
#include "port/port.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/kit_port.h"
#include "port/language.h"
#include "port/options_text.h"
#include "port/settings.h"
#include "port/user_dirs.h"
#include "shell/make_user_dir.h"

namespace {

KitPrefs file_prefs;      // what settings.ini holds
KitPrefs kit_before;      // the kit's settings when they were last saved
bool first_start = false; // no settings.ini when the window opened

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A setting the player changed in play goes into the file; what only the
// command line asked for stays out of it.
void save_changes() {
    // Saved scale 2, started with 3: kit_before holds 3 as well, so the file keeps 2. When the
    // player picks 4, it differs from 3 and the file gets 4.
    const KitPrefs& now = kit_prefs();
    if (now.scale != kit_before.scale) file_prefs.scale = now.scale;
    if (now.fullscreen != kit_before.fullscreen) file_prefs.fullscreen = now.fullscreen;
    // Width and height go together, so the file never mixes the sides of two sizes.
    if (now.window_w != kit_before.window_w || now.window_h != kit_before.window_h) {
        file_prefs.window_w = now.window_w;
        file_prefs.window_h = now.window_h;
    }
    if (now.master_volume != kit_before.master_volume) file_prefs.master_volume = now.master_volume;
    if (now.music_volume != kit_before.music_volume) file_prefs.music_volume = now.music_volume;
    if (now.effect_volume != kit_before.effect_volume) file_prefs.effect_volume = now.effect_volume;
    if (now.mute != kit_before.mute) file_prefs.mute = now.mute;
    if (now.vsync != kit_before.vsync) file_prefs.vsync = now.vsync;
    if (now.language != kit_before.language) file_prefs.language = now.language;
    if (now.ghost != kit_before.ghost) file_prefs.ghost = now.ghost;
    // sizeof serves as the element count here, which holds only while a key code takes one byte;
    // the pad table below is counted in elements.
    if (!std::equal(&now.keys[0][0], &now.keys[0][0] + sizeof now.keys, &kit_before.keys[0][0]))
        std::copy(&now.keys[0][0], &now.keys[0][0] + sizeof now.keys, &file_prefs.keys[0][0]);
    if (!std::equal(&now.pad[0][0], &now.pad[0][0] + std::size(now.pad) * KIT_BINDINGS,
                    &kit_before.pad[0][0]))
        std::copy(&now.pad[0][0], &now.pad[0][0] + std::size(now.pad) * KIT_BINDINGS,
                  &file_prefs.pad[0][0]);
    // The next save compares with this one. Otherwise a volume moved from 5 to 3 and back to 5
    // would seem unchanged, and the file would keep 3.
    kit_before = now;
    save_settings(settings_path(), file_prefs);
}

// nupurika-YYYYMMDD-HHMMSS.png, with -2, -3, ... for more in the same second.
std::string next_screenshot_path() {
    const std::string folder = user_screenshot_dir();
    if (!make_user_dir(folder)) return "";
    const std::time_t now = std::time(nullptr);
    // The stamp is 8 digits, a dash and 6 digits: 15 characters and the closing zero.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::string base = folder + "/nupurika-" + stamp;
    std::string path = base + ".png";
    // With the plain name and -2 taken, the loop stops at -3.
    for (int n = 2; exists(path) && n < 1000; ++n)
        path = base + "-" + std::to_string(n) + ".png";
    return path;
}

} // namespace

std::string settings_path() {
    return user_config_dir() + "/settings.ini";
}

void save_prefs_changes() {
    save_changes();
}

KitPrefs default_prefs() {
    KitPrefs prefs;
    prefs.language = locale_language();
    return prefs;
}

void start_port(const Options& options) {
    // A headless run returns before any file or hook is touched, and its language never comes from
    // the locale.
    if (options.headless) {
        KitPrefs prefs = kit_prefs();
        prefs.language = options.language_given ? options.language : KitLanguage::ja;
        kit_set_prefs(prefs);
        return;
    }
    file_prefs = default_prefs();
    // Noted before the hooks are set, since a save made ahead of the greeting would create the
    // file.
    first_start = !exists(settings_path());
    load_settings(settings_path(), file_prefs);
    // The command line's values go into this copy, so file_prefs stays as loaded.
    KitPrefs prefs = file_prefs;
    if (options.language_given) prefs.language = options.language;
    if (options.scale_given) prefs.scale = options.scale;
    if (options.window_w > 0) {
        prefs.window_w = options.window_w;
        prefs.window_h = options.window_h;
    }
    if (options.fullscreen) prefs.fullscreen = true;
    if (options.vsync) prefs.vsync = true;
    kit_set_prefs(prefs);
    // Read back from the kit, so the baseline is what later comparisons will see.
    kit_before = kit_prefs();
    KitPortHooks hooks;
    hooks.screenshot_path = next_screenshot_path;
    hooks.prefs_changed = save_changes;
    kit_set_port_hooks(hooks);
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) kit_set_icon_path(std::string(cwd) + "/icons/nupurika_64.png");
    kit_set_pad_mappings_path(user_config_dir() + "/gamecontrollerdb.txt");
}

void greet_first_start() {
    if (!first_start) return;
    first_start = false;
    constexpr int GREETING_MS = 3000;
    const std::string text = options_text(OptionsText::GREETING, port_language(),
                                          {KIT_OPTIONS_KEY_NAME, KIT_OPTIONS_PAD_NAME});
    kit_show_notice(text.c_str(), GREETING_MS);
    // The file marks the start as no longer the first.
    save_settings(settings_path(), file_prefs);
}
