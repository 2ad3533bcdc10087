/*
 * Writes the text under a temporary name and renames it over the target only after writing,
 * syncing and closing have all succeeded.
 */
#include "port/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// One write may take only part of the text, so the loop goes on from the bytes already done and
// retries when a signal interrupts it.
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes every missing folder of the path's parent.
void make_parents(const std::string& path) {
    // Starting at 1 skips a leading slash. For "a/b/c.txt" this makes "a", then "a/b"; a failed
    // mkdir is ignored, since open reports a folder that is still missing.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

} // namespace

bool write_file_atomically(const std::string& path, const std::string& text) {
    make_parents(path);
    const std::string temp = path + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool done = write_all(fd, text) && fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    done = close(fd) == 0 && done;
    if (!done || rename(temp.c_str(), path.c_str()) != 0) {
        // unlink may change errno, which the caller reads for the cause.
        const int error = errno;
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    return true;
}
