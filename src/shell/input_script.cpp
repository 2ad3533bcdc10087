/*
 * Reads and writes input scripts, the text form of which keys are held from which frame on.
 * Parsing turns each line into a full set of held keys, kept in strictly rising frame order;
 * keys_for_frame then moves a cursor forward through that list as play advances. Recording goes
 * the other way, reducing hold counters to up or down and writing a line when the set differs from
 * the last one written. Both directions use one name table, so a recorded key name parses back to
 * the same code.
 */
#include "shell/input_script.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "shell/game_state.h"

namespace {

struct NamedKey {
    const char* name;
    int code;
};

// Searched by name when parsing and by code when writing. Names match case-sensitively, so "space"
// is an unknown key.
const NamedKey named_keys[] = {
    {"ESCAPE", KEY_ESCAPE}, {"Z", KEY_Z},           {"X", KEY_X},         {"K", KEY_K},
    {"SPACE", KEY_SPACE},   {"LEFT", KEY_LEFT},     {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},
    {"DOWN", KEY_DOWN},     {"RETURN", KEY_RETURN},
};

// Gives -1 for an unknown word. The hexadecimal form cannot exceed 255, so it fits the 256-entry
// key array: "0x1E" gives 30.
int parse_key(const std::string& word) {
    for (const NamedKey& k : named_keys)
        if (word == k.name) return k.code;
    // A scan code is written 0xNN: exactly two hexadecimal digits.
    if (word.size() == 4 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(word[2])) &&
        std::isxdigit(static_cast<unsigned char>(word[3])))
        return static_cast<int>(std::strtol(word.c_str() + 2, nullptr, 16));
    return -1;
}

// Nine digits at most keeps the value within a 32-bit long, so the conversions after this check
// cannot overflow. Signs and empty text are refused.
bool all_digits(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "# seed N" sets the seed; any other '#' line is a comment.
bool read_seed_comment(const std::string& line, InputScript& script) {
    std::istringstream in(line.substr(1));
    std::string word, number, rest;
    in >> word >> number;
    // The third read has to fail: "# seed 7 8" is refused, and so is "# seed" alone, whose number
    // stays empty.
    if (word != "seed" || !(in >> rest).fail() || !all_digits(number)) return false;
    script.has_seed = true;
    script.seed = std::strtoul(number.c_str(), nullptr, 10);
    return true;
}

} // namespace

std::string key_name(int code) {
    for (const NamedKey& k : named_keys)
        if (k.code == code) return k.name;
    char text[8];
    // The mask keeps the text at two hexadecimal digits, the only numeric form parse_key accepts.
    std::snprintf(text, sizeof text, "0x%02X", code & 0xFF);
    return text;
}

bool parse_input_script(const std::string& text, const std::string& name, InputScript& script,
                        std::string& error) {
    // Starting from a fresh script also clears the seed, the cursor and the held keys of an
    // earlier parse.
    script = InputScript{};
    std::istringstream lines(text);
    std::string line;
    long line_number = 0;
    long last_frame = 0;
    while (std::getline(lines, line)) {
        ++line_number;
        // The file is read in binary mode, so the carriage return of a CRLF line is still here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // Returns false so that a caller can set the error and leave in one statement.
        const auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(line_number) + ": " + reason;
            return false;
        };
        if (line[first] == '#') {
            const std::string body = line.substr(first);
            if (body.rfind("# seed", 0) == 0 && !read_seed_comment(body, script))
                return fail("a seed line reads '# seed N' with N a whole number");
            continue;
        }
        std::istringstream words(line);
        std::string word;
        words >> word;
        // Tested before all_digits, which would also refuse the word but report it as not a
        // number.
        if (!word.empty() && word.size() > 9 &&
            word.find_first_not_of("0123456789") == std::string::npos)
            return fail("frame " + word + " is too large (at most 999999999)");
        if (!all_digits(word)) return fail("'" + word + "' is not a frame number");
        const long frame = std::strtol(word.c_str(), nullptr, 10);
        if (frame < 1) return fail("frames are numbered from 1");
        if (frame <= last_frame)
            return fail("frame " + std::to_string(frame) + " does not come after frame " +
                        std::to_string(last_frame));
        // Zeroed first, so a line with a frame number and no keys releases everything, and a key
        // has to be repeated on each line while it stays down.
        KeyChange change{};
        change.frame = frame;
        while (words >> word) {
            const int code = parse_key(word);
            if (code < 0) return fail("unknown key '" + word + "'");
            change.keys[code] = 1;
        }
        script.changes.push_back(change);
        last_frame = frame;
    }
    return true;
}

bool load_input_script(const std::string& path, InputScript& script, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ":0: cannot open the input script (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse_input_script(text.str(), path, script, error);
}

const uint8_t* keys_for_frame(InputScript& script, long frame) {
    // A loop, so skipped frames are caught up: with changes at 5 and 8, asking for frame 9 first
    // passes both and leaves the keys of 8.
    while (script.next < script.changes.size() && script.changes[script.next].frame <= frame) {
        std::memcpy(script.held, script.changes[script.next].keys, 256);
        ++script.next;
    }
    return script.held;
}

bool start_recording(InputRecorder& recorder, const std::string& path, unsigned long seed) {
    recorder.file = std::fopen(path.c_str(), "w");
    if (!recorder.file) return false;
    std::fprintf(recorder.file, "# seed %lu\n", seed);
    return true;
}

void record_frame(InputRecorder& recorder, long frame, const int32_t hold[256]) {
    if (!recorder.file) return;
    uint8_t now[256];
    for (int k = 0; k < 256; ++k)
        now[k] = hold[k] > 0;
    // The first call writes its line even with no key down, as there is nothing yet to compare
    // with.
    if (recorder.started && std::memcmp(now, recorder.last, 256) == 0) return;
    std::fprintf(recorder.file, "%ld", frame);
    for (int k = 0; k < 256; ++k)
        if (now[k]) std::fprintf(recorder.file, " %s", key_name(k).c_str());
    std::fputc('\n', recorder.file);
    std::memcpy(recorder.last, now, 256);
    recorder.started = true;
}

void stop_recording(InputRecorder& recorder) {
    if (recorder.file) std::fclose(recorder.file);
    // Cleared so that a second stop, or a later record_frame, does nothing.
    recorder.file = nullptr;
}
