#include "port/practice_times.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "port/user_dirs.h"

namespace {

// The game's frame, in milliseconds.
constexpr long FRAME_MS = 16;
// Longer than any stage's clock allows; a larger number is a broken line.
constexpr long MOST_FRAMES = 100000000;

int stage_index(const PracticeStage& stage) {
    for (int i = 0; i < PRACTICE_STAGE_COUNT; ++i)
        if (practice_stage_name(practice_stage_at(i)) == practice_stage_name(stage)) return i;
    return 0;
}

// The reason a line is not "NAME FRAMES", or "".
std::string read_line(const std::string& line, PracticeTimes& times) {
    std::istringstream words(line);
    std::string name, number, extra;
    words >> name >> number >> extra;
    PracticeStage stage;
    if (!parse_practice_stage(name, stage)) return "'" + name + "' is not a practice stage";
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return "'" + number + "' is not a number of frames";
    const long frames = std::stol(number);
    if (frames < 1 || frames > MOST_FRAMES) return "'" + number + "' is not a number of frames";
    if (!extra.empty()) return "'" + extra + "' after the frames";
    times.frames[stage_index(stage)] = frames;
    return "";
}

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
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

} // namespace

std::string practice_times_path() {
    return user_data_dir() + "/practice-times.txt";
}

PracticeTimes load_practice_times(const std::string& path, std::vector<std::string>& problems) {
    PracticeTimes times;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        const std::string reason = read_line(line, times);
        if (!reason.empty())
            problems.push_back(path + ":" + std::to_string(number) + ": " + reason);
    }
    return times;
}

bool improve_practice_time(PracticeTimes& times, const PracticeStage& stage, long frames) {
    long& kept = times.frames[stage_index(stage)];
    if (frames < 1 || (kept != 0 && kept <= frames)) return false;
    kept = frames;
    return true;
}

bool save_practice_times(const std::string& path, const PracticeTimes& times) {
    std::string text;
    for (int i = 0; i < PRACTICE_STAGE_COUNT; ++i)
        if (times.frames[i] != 0)
            text += practice_stage_name(practice_stage_at(i)) + " " +
                    std::to_string(times.frames[i]) + "\n";
    make_parents(path);
    const std::string temp = path + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool done = write_all(fd, text) && fsync(fd) == 0;
    done = close(fd) == 0 && done;
    if (!done || rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    return true;
}

std::string practice_time_text(long frames) {
    const long ms = frames * FRAME_MS;
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld", ms / 1000, ms % 1000 / 10);
    return text;
}

std::string record_practice_clear(const PracticeStage& stage, long frames) {
    const std::string path = practice_times_path();
    std::vector<std::string> problems;
    PracticeTimes times = load_practice_times(path, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "nupurika: %s (line ignored)\n", problem.c_str());
    const bool best = improve_practice_time(times, stage, frames);
    if (best && !save_practice_times(path, times))
        std::fprintf(stderr, "nupurika: cannot write the practice times '%s'\n", path.c_str());
    const std::string line = "practice " + practice_stage_name(stage) + ": cleared in " +
                             practice_time_text(frames) + " s (" + (best ? "new best " : "best ") +
                             practice_time_text(times.frames[stage_index(stage)]) + " s)";
    std::printf("%s\n", line.c_str());
    return line;
}
