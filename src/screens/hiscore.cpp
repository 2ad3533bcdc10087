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
#include "shell/best_score_files.h"

namespace {

// Only the start of the file matters; a huge or binary file is never read
// whole. Blanks beyond this prefix count as "no number".
constexpr int HISCORE_PREFIX_BYTES = 4096;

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

void report_unsaved(const std::string& what) {
    hi_score_unsaved = true;
    std::fprintf(stderr, "nupurika: best score not saved (%s: %s)\n", what.c_str(),
                 std::strerror(errno));
}

} // namespace

long hi_score_writes = 0;

bool read_hi_score_file(int& value) {
    const int fd = open(best_score_path(HISCORE_FILE_NAME).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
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
    return parse_first_int(prefix, length, value);
}

void load_hi_score() {
    int value = 0;
    if (!read_hi_score_file(value)) return;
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
    std::snprintf(text, sizeof text, "%d\n", player.score);
    std::string failed;
    if (!write_best_score_file(HISCORE_FILE_NAME, text, failed)) {
        report_unsaved(failed);
        return;
    }
    hi_score_unsaved = false;
    ++hi_score_writes;
}
