#include "port/user_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string home_dir() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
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
