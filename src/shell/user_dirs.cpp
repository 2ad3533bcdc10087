/*
 * Composes per-user folder paths from environment variables or the home folder, and creates a
 * folder with its missing parents. The path functions touch nothing on disk; make_user_dir does
 * that separately.
 */
#include "shell/user_dirs.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string home_dir() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    // Without an absolute HOME, the password entry of the real user id decides, then /tmp.
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "/tmp";
}

// The variable when it holds an absolute path (the rules say to ignore a
// relative one), else the fallback below the home folder.
std::string base_dir(const char* variable, const char* below_home) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return home_dir() + "/" + below_home;
}

} // namespace

std::string user_config_dir() {
    return base_dir("XDG_CONFIG_HOME", ".config") + "/nupurika";
}

std::string user_data_dir() {
    return base_dir("XDG_DATA_HOME", ".local/share") + "/nupurika";
}

std::string user_screenshot_dir() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures && pictures[0] == '/') return std::string(pictures) + "/nupurika";
    return user_data_dir() + "/screenshots";
}

bool make_user_dir(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // The search starts at 1 to skip a leading slash: /a/b makes /a, then /a/b, where npos lets
    // substr take the whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // mkdir also reports EEXIST for a plain file, so the final path must prove to be a folder.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
