/*
 * Finds the game's data and makes it the working folder, so that later relative paths lead into
 * it. A folder passed as given is final, success or not; otherwise the places are tried in order
 * and the first with an image folder wins.
 */
#include "port/data_folder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool holds_images(const std::string& dir) {
    struct stat st;
    return stat((dir + "/image").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string program_dir() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    // /usr/bin/nupurika gives /usr/bin, while /nupurika gives / rather than an empty string, which
    // would mean unknown.
    return slash == std::string::npos ? "" : exe.substr(0, slash == 0 ? 1 : slash);
}

DataPlace enter_data_folder(const std::string& given, std::string& message) {
    if (!given.empty()) {
        if (chdir(given.c_str()) == 0) return DataPlace::GIVEN;
        message = "cannot enter the data folder '" + given + "': " + std::strerror(errno);
        return DataPlace::NONE;
    }
    if (holds_images(".")) return DataPlace::WORKING;
    // The installed tree works wherever it is unpacked: its data lies at a
    // fixed place relative to the program, never at a path fixed at build time.
    const std::string bin = program_dir();
    struct Candidate {
        DataPlace place;
        std::string dir;
    };
    const Candidate candidates[] = {
        {DataPlace::INSTALLED, bin + "/../share/nupurika"},
        {DataPlace::BUILD, bin + "/data"},
    };
    char cwd[PATH_MAX];
    message = "no game data (an image/ folder) found; looked in:\n  ";
    message += getcwd(cwd, sizeof cwd) ? cwd : ".";
    message += " (the working folder)";
    for (const Candidate& c : candidates) {
        // With an unknown program folder the build candidate would be the absolute path /data, so
        // neither candidate is tried.
        if (!bin.empty() && holds_images(c.dir) && chdir(c.dir.c_str()) == 0) return c.place;
        message += "\n  " + c.dir;
    }
    message += "\nname the folder with --data-dir DIR";
    return DataPlace::NONE;
}
