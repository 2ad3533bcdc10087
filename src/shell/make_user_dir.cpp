/*
 * Creates a folder path from the outermost parent inward.
 */
#include "shell/make_user_dir.h"

#include <cerrno>
#include <sys/stat.h>

bool make_user_dir(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Starting at 1 skips a leading slash: "/a/b" makes "/a", then "/a/b".
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also reported for a plain file, so the type is checked.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
