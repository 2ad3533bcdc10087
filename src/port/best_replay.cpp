/*
 * Turns the best score's run into text and back. The text is an input script whose extra facts
 * stand in lines starting with "#", so parsing takes two passes: parse_input_script reads the
 * script, then a second walk over the lines picks out score, frames and start. Parsing succeeds
 * only if each of these appears exactly once and the script has a seed and a checkpoint on its
 * last frame. best_replay_text writes the same lines, so the two functions have to change
 * together.
 */
#include "port/best_replay.h"

#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

// A whole number from low to high, nothing else in the word.
bool read_number(const std::string& word, long long low, long long high, long long& value) {
    // Twelve characters hold the longest bound in use, -2147483648, and are too few to overflow a
    // long long.
    if (word.empty() || word.size() > 12) return false;
    char* end = nullptr;
    value = std::strtoll(word.c_str(), &end, 10);
    // strtoll would also accept leading blanks or a plus sign, so the first character is checked
    // as well. "12x" fails because parsing stops at the x, and a lone "-" because nothing is
    // converted.
    return *end == '\0' && (word[0] == '-' || (word[0] >= '0' && word[0] <= '9')) && value >= low &&
           value <= high;
}

// "stage S lives L score C mini-game M best B", in this order.
bool read_start(std::istringstream& words, BestReplayStart& start) {
    // The position in this table is also the index into values, so a new field or a new order must
    // be carried through to the assignments below.
    const struct {
        const char* name;
        long long low, high;
    } fields[] = {{"stage", 1, 5},
                  {"lives", 0, 9},
                  {"score", 0, 999999},
                  {"mini-game", 0, 1},
                  {"best", INT_MIN, INT_MAX}};
    long long values[5] = {};
    for (int i = 0; i < 5; ++i) {
        std::string name, number;
        if (!(words >> name >> number) || name != fields[i].name ||
            !read_number(number, fields[i].low, fields[i].high, values[i]))
            return false;
    }
    // A word after the last pair makes the whole line invalid; start is written only once
    // everything has passed.
    std::string rest;
    if (words >> rest) return false;
    start.stage = static_cast<int>(values[0]);
    start.lives = static_cast<int>(values[1]);
    start.score = static_cast<int32_t>(values[2]);
    start.mini_game = values[3] != 0;
    start.best = static_cast<int32_t>(values[4]);
    return true;
}

} // namespace

bool parse_best_replay(const std::string& text, const std::string& name, BestReplay& replay,
                       std::string& error) {
    // Clears what an earlier parse left. After a false return the record may be partly filled, so
    // its contents count only on success.
    replay = BestReplay{};
    if (!parse_input_script(text, name, replay.script, error)) return false;
    bool has_score = false, has_frames = false, has_start = false;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(number) + ": " + reason;
            return false;
        };
        std::istringstream words(line);
        std::string hash, word, rest;
        words >> hash >> word;
        // The "#" must stand as a word of its own: "# score 500" is read, while "#score 500" is
        // passed over like an input line.
        if (hash != "#") continue;
        long long value = 0;
        if (word == "score" || word == "frames") {
            // Both lines share one path. The reference picks the flag to test and set, so a second
            // line of the same kind is refused even if it repeats the same number.
            bool& seen = word == "score" ? has_score : has_frames;
            std::string number_text;
            words >> number_text;
            const bool ok = word == "score" ? read_number(number_text, INT_MIN, INT_MAX, value)
                                            : read_number(number_text, 1, 999999999, value);
            if (seen || !ok || (words >> rest))
                return fail("a replay has one '# " + word + " N' line with N a whole number" +
                            (word == "frames" ? " from 1" : ""));
            seen = true;
            if (word == "score")
                replay.score = static_cast<int32_t>(value);
            else
                replay.frames = static_cast<long>(value);
        } else if (word == "start") {
            if (has_start || !read_start(words, replay.start))
                return fail("a replay has one line '# start stage S lives L score C mini-game M "
                            "best B'");
            has_start = true;
        }
    }
    // Used for what is absent from the whole text, so the message carries the name but no line
    // number.
    const auto missing = [&](const std::string& what) {
        error = name + ": " + what;
        return false;
    };
    if (!has_score) return missing("no '# score N' line: not a replay of a best score");
    if (!has_frames) return missing("no '# frames N' line");
    if (!has_start) return missing("no '# start ...' line");
    if (!replay.script.has_seed) return missing("no '# seed N' line");
    // The empty test must come first, as back() needs an element. A replay of 900 frames needs its
    // last checkpoint on frame 900, so that its end can be compared too.
    if (replay.script.checkpoints.empty() ||
        replay.script.checkpoints.back().frame != replay.frames)
        return missing("no hash checkpoint on the last frame, " + std::to_string(replay.frames));
    return true;
}

std::string best_replay_text(const BestReplay& replay) {
    const BestReplayStart& s = replay.start;
    // The opening sentence is harmless to the parser: its second word is "The", which matches none
    // of the known kinds. The start line must keep the order of names that read_start expects.
    const std::string header =
        "# The run that saved the best score: nupurika --check-best plays it again.\n"
        "# score " +
        std::to_string(replay.score) + "\n# frames " + std::to_string(replay.frames) +
        "\n# start stage " + std::to_string(s.stage) + " lives " + std::to_string(s.lives) +
        " score " + std::to_string(s.score) + " mini-game " + (s.mini_game ? "1" : "0") + " best " +
        std::to_string(s.best) + "\n";
    return input_script_text(replay.script, header);
}
