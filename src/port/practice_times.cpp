/*
 * Holds the best times as frame counts, in a table by menu index and in a text file. A clear runs
 * through record_practice_clear, which reads the file afresh, lets improve_practice_time decide,
 * and rewrites the file only for a new best. Comparisons use whole frames; seconds exist only in
 * the text shown.
 */
#include "port/practice_times.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "kit/kit.h"
#include "port/atomic_file.h"
#include "port/user_dirs.h"

namespace {

// Longer than any stage's clock allows; a larger number is a broken line.
constexpr long MOST_FRAMES = 100000000;

// Compares names rather than fields, so a mini game matches whatever its stage and expert fields
// hold.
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
    // The nine-digit limit comes before std::stol, which would throw on a number too large for a
    // long. Allowing digits alone also turns away signs.
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return "'" + number + "' is not a number of frames";
    const long frames = std::stol(number);
    if (frames < 1 || frames > MOST_FRAMES) return "'" + number + "' is not a number of frames";
    if (!extra.empty()) return "'" + extra + "' after the frames";
    // When a stage is named twice, the later line counts, even if it is slower.
    times.frames[stage_index(stage)] = frames;
    return "";
}

} // namespace

std::string practice_times_path() {
    return user_data_dir() + "/practice-times.txt";
}

PracticeTimes load_practice_times(const std::string& path, std::vector<std::string>& problems) {
    PracticeTimes times;
    std::ifstream in(path);
    std::string line;
    // Blank lines are skipped but still counted, so a reported number matches the line in the
    // file.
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
    // A kept 0 means no time yet, so a first clear gets in; an equal time is no new best.
    if (frames < 1 || (kept != 0 && kept <= frames)) return false;
    kept = frames;
    return true;
}

// The text comes from the table alone, so lines that could not be read are gone after the next
// save.
bool save_practice_times(const std::string& path, const PracticeTimes& times) {
    std::string text;
    for (int i = 0; i < PRACTICE_STAGE_COUNT; ++i)
        if (times.frames[i] != 0)
            text += practice_stage_name(practice_stage_at(i)) + " " +
                    std::to_string(times.frames[i]) + "\n";
    return write_file_atomically(path, text);
}

std::string practice_time_text(long frames) {
    // At 16 ms a frame, 771 frames are 12336 ms: 12 seconds, and 336 / 10 = 33, cut rather than
    // rounded, gives "12.33".
    const long ms = frames * (KIT_FRAME_US / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld", ms / 1000, ms % 1000 / 10);
    return text;
}

std::string record_practice_clear(const PracticeStage& stage, long frames, bool* new_best) {
    const std::string path = practice_times_path();
    std::vector<std::string> problems;
    PracticeTimes times = load_practice_times(path, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "nupurika: %s (line ignored)\n", problem.c_str());
    const bool best = improve_practice_time(times, stage, frames);
    if (new_best) *new_best = best;
    if (best && !save_practice_times(path, times))
        std::fprintf(stderr, "nupurika: cannot write the practice times '%s'\n", path.c_str());
    // The table already holds this clear if it won, so both times are then the same. A failed
    // write does not change the line.
    const std::string line = "practice " + practice_stage_name(stage) + ": cleared in " +
                             practice_time_text(frames) + " s (" + (best ? "new best " : "best ") +
                             practice_time_text(times.frames[stage_index(stage)]) + " s)";
    std::printf("%s\n", line.c_str());
    return line;
}
