// The best score survives restarts in "hiscore.dat": one decimal integer and
// a line end, nothing else. The shell chooses the folder it lives in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <string>

#include "player/player_state.h"
#include "screens/screens.h"
#include "shell/best_score_dir.h"

namespace {

// Only the start of the file matters; a huge or binary file is never read
// whole. Blanks beyond this prefix count as "no number".
constexpr int HISCORE_PREFIX_BYTES = 4096;

constexpr const char* HISCORE_TEMP_NAME = "hiscore.dat.tmp";

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first integer of text in the manner of "%d": blanks skipped, an optional
// sign, digits; the rest is ignored. A number beyond the int range is clamped
// to INT_MIN or INT_MAX. False when no digit follows the blanks and sign.
bool parse_first_int(const char* text, int length, int& value) {
    int i = 0;
    while (i < length && is_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= length || text[i] < '0' || text[i] > '9') return false;
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) magnitude = limit; // stays small: clamped every digit
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// Writes all of text to fd; false on any short or failed write.
bool write_all(int fd, const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

void report_unsaved(const std::string& what) {
    hi_score_unsaved = true;
    std::fprintf(stderr, "nupurika: best score not saved (%s: %s)\n", what.c_str(),
                 std::strerror(errno));
}

} // namespace

void load_hi_score() {
    const int fd = open(best_score_path(HISCORE_FILE_NAME).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info;
    char prefix[HISCORE_PREFIX_BYTES];
    int length = 0;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        while (length < HISCORE_PREFIX_BYTES) {
            const ssize_t got = read(fd, prefix + length, HISCORE_PREFIX_BYTES - length);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            length += static_cast<int>(got);
        }
    }
    close(fd);
    int value = 0;
    if (!parse_first_int(prefix, length, value)) return;
    // A best score that could not be written must not be lost to an older file.
    if (hi_score_unsaved && value < hi_score) return;
    hi_score = value;
}

// The old file stays whole until the new one is complete on disk: the score
// goes into a temporary file beside it, which then replaces it in one rename.
// A file that cannot be written costs only the file; the game goes on with
// the best score in memory.
void save_hi_score() {
    const std::string path = best_score_path(HISCORE_FILE_NAME);
    const std::string temp = best_score_path(HISCORE_TEMP_NAME);
    if (!prepare_best_score_dir()) {
        report_unsaved(best_score_dir());
        return;
    }
    if (access(path.c_str(), F_OK) == 0 &&
        faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        report_unsaved(path); // write-protected: leave it as it is
        return;
    }
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d\n", player.score);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        report_unsaved(temp);
        return;
    }
    const bool written = write_all(fd, text, static_cast<size_t>(length)) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        report_unsaved(temp);
        unlink(temp.c_str());
        return;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        report_unsaved(path);
        unlink(temp.c_str());
        return;
    }
    hi_score_unsaved = false;
    // The rename itself lives in the folder's entry list.
    const std::string& dir = best_score_dir();
    const int folder = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}
