/*
 * Keeps the best-score folder in one string and replaces files in it through a temporary. The
 * folder is set first, then prepare_best_score_dir() makes it, because write_best_score_file()
 * does not create it.
 */
#include "shell/best_score_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "shell/make_user_dir.h"

namespace {

std::string folder; // "" = the working folder

// Writes all of text to fd; false on any short or failed write.
bool write_all(int fd, const char* text, size_t length) {
    while (length > 0) {
        // write may take only part: if 4 of 10 bytes go out, the next pass sends the remaining 6.
        const ssize_t written = write(fd, text, length);
        // A signal interrupted the call before anything was written, so it is simply repeated.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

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

bool write_best_score_file(const char* name, const std::string& text, std::string& failed) {
    const std::string path = best_score_path(name);
    const std::string temp = path + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failed = temp;
        return false;
    }
    bool done = write_all(fd, text.data(), text.size()) && fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    done = close(fd) == 0 && done;
    failed = done ? path : temp;
    if (!done || rename(temp.c_str(), path.c_str()) != 0) {
        // unlink can overwrite errno, and the caller needs the original cause.
        const int error = errno;
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    // The rename itself lives in the folder's entry list.
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a failed folder sync does not change the result.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    failed.clear();
    return true;
}
