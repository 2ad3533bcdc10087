/*
 * Turns input recordings into text and back, and feeds them to a run frame by frame.
 * parse_input_script sends '#' lines to read_comment and takes other lines as a frame number
 * followed by the keys held from then on. Parsing keeps keys, checkpoints and clock lines each in
 * strictly increasing frame order, which keys_for_frame, the binary search in line_at and the
 * merge in input_script_text rely on. An InputRecorder writes the same format while a game runs,
 * between start_recording and stop_recording.
 */
#include "port/input_script.h"

#include "port/game_version.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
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

const NamedKey named_keys[] = {
    {"ESCAPE", KEY_ESCAPE}, {"Z", KEY_Z},           {"X", KEY_X},         {"K", KEY_K},
    {"SPACE", KEY_SPACE},   {"LEFT", KEY_LEFT},     {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},
    {"DOWN", KEY_DOWN},     {"RETURN", KEY_RETURN},
};

// Names match exactly, case included; 0x0A gives 10, while 0xA fails for its length. A scan code
// gives at most 255, so it can index the 256 keys; -1 means no such key.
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

// The length limit comes before any conversion, so the number fits its type; signs and spaces,
// which strtol would accept, are refused.
bool digits_only(const std::string& s, size_t most) {
    if (s.empty() || s.size() > most) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool all_digits(const std::string& s) {
    return digits_only(s, 9);
}

// The frame number of a line: 1..999999999, or an empty reason.
std::string read_frame(const std::string& word, long& frame) {
    // Only a word made of digits gets this message: 1234567890 is too large, while 12x falls
    // through to "is not a frame number".
    if (!word.empty() && word.size() > 9 &&
        word.find_first_not_of("0123456789") == std::string::npos)
        return "frame " + word + " is too large (at most 999999999)";
    if (!all_digits(word)) return "'" + word + "' is not a frame number";
    frame = std::strtol(word.c_str(), nullptr, 10);
    if (frame < 1) return "frames are numbered from 1";
    return "";
}

// Every seed a recording writes (a whole number below 2^32) reads back.
bool read_seed(std::istringstream& words, InputScript& script) {
    std::string number, rest;
    words >> number;
    // Reading one more word must fail, or the line has something after the seed; a missing number
    // leaves an empty string, which digits_only refuses.
    if (!(words >> rest).fail() || !digits_only(number, 10)) return false;
    const unsigned long long seed = std::strtoull(number.c_str(), nullptr, 10);
    // Ten digits reach 9999999999, so the length alone does not keep the seed within 32 bits.
    if (seed > 0xFFFFFFFFULL) return false;
    script.has_seed = true;
    script.seed = static_cast<unsigned long>(seed);
    return true;
}

// "# hash FRAME HEX": HEX is 16 hexadecimal digits.
std::string read_checkpoint(std::istringstream& words, InputScript& script) {
    std::string word, hex, rest;
    words >> word >> hex;
    HashCheckpoint checkpoint{};
    std::string reason = read_frame(word, checkpoint.frame);
    if (!reason.empty()) return "a hash line reads '# hash FRAME HEX': " + reason;
    if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos ||
        !(words >> rest).fail())
        return "a hash line reads '# hash FRAME HEX' with HEX 16 hexadecimal digits";
    if (!script.checkpoints.empty() && checkpoint.frame <= script.checkpoints.back().frame)
        return "hash frame " + word + " does not come after frame " +
               std::to_string(script.checkpoints.back().frame);
    checkpoint.hash = std::strtoull(hex.c_str(), nullptr, 16);
    script.checkpoints.push_back(checkpoint);
    return "";
}

// "# clock FRAME READING+US ...": readings from 1, increasing, each shifted
// by a signed number of microseconds.
std::string read_clock_line(std::istringstream& words, InputScript& script) {
    std::string word;
    words >> word;
    ClockLine line;
    const std::string reason = read_frame(word, line.frame);
    if (!reason.empty()) return "a clock line reads '# clock FRAME READING+US ...': " + reason;
    if (!script.clock_lines.empty() && line.frame <= script.clock_lines.back().frame)
        return "clock frame " + word + " does not come after frame " +
               std::to_string(script.clock_lines.back().frame);
    while (words >> word) {
        // 3-40 splits into reading 3 and a shift of -40 microseconds. Without a sign the whole
        // word is the reading and us is empty, which fails the next test before word[sign] could
        // be read out of range.
        const size_t sign = word.find_first_of("+-");
        const std::string reading = word.substr(0, sign);
        const std::string us = sign == std::string::npos ? "" : word.substr(sign + 1);
        if (!all_digits(reading) || !digits_only(us, 15))
            return "'" + word + "' is not a clock reading READING+US or READING-US";
        KitClockShift shift{};
        shift.reading = static_cast<int>(std::strtol(reading.c_str(), nullptr, 10));
        shift.us = std::strtoll(us.c_str(), nullptr, 10) * (word[sign] == '-' ? -1 : 1);
        // Strictly increasing: 2+5 4-7 passes, 2+5 2+7 does not.
        if (shift.reading < 1 ||
            (!line.shifts.empty() && shift.reading <= line.shifts.back().reading))
            return "clock readings are numbered from 1 and increase along the line";
        line.shifts.push_back(shift);
    }
    if (line.shifts.empty()) return "a clock line names at least one reading";
    script.clock_lines.push_back(line);
    return "";
}

// "# game VERSION play FINGERPRINT": the game that made the recording.
bool read_version_line(std::istringstream& words, InputScript& script) {
    std::string play, extra;
    return (words >> script.game_version >> play >> script.play_fingerprint) && play == "play" &&
           !(words >> extra);
}

// Lines "# seed", "# game", "# hash" and "# clock" carry data; any other '#'
// line is a comment.
std::string read_comment(const std::string& line, InputScript& script) {
    // Without the space after '#', as in "#seed 5", the line is a plain comment; with it, a known
    // first word makes a malformed line an error.
    if (line.rfind("# ", 0) != 0) return "";
    std::istringstream words(line.substr(2));
    std::string word;
    words >> word;
    if (word == "seed")
        return read_seed(words, script)
                   ? ""
                   : "a seed line reads '# seed N' with N a whole number below 4294967296";
    if (word == "game")
        return read_version_line(words, script)
                   ? ""
                   : "a game line reads '# game VERSION play FINGERPRINT'";
    if (word == "hash") return read_checkpoint(words, script);
    if (word == "clock") return read_clock_line(words, script);
    return "";
}

// Finds the first line not before the frame, then asks for an exact match. With lines on 60, 120
// and 180, frame 120 narrows to index 1 and is found; frame 130 narrows to index 2, whose 180
// differs, and gives null.
template <typename Line> const Line* line_at(const std::vector<Line>& lines, long frame) {
    size_t low = 0, high = lines.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (lines[mid].frame < frame)
            low = mid + 1;
        else
            high = mid;
    }
    return low < lines.size() && lines[low].frame == frame ? &lines[low] : nullptr;
}

} // namespace

// A code without a name is written as two hexadecimal digits, 10 as 0x0A, the form parse_key reads
// back.
std::string key_name(int code) {
    for (const NamedKey& k : named_keys)
        if (k.code == code) return k.name;
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code & 0xFF);
    return text;
}

bool parse_input_script(const std::string& text, const std::string& name, InputScript& script,
                        std::string& error) {
    // Starts from an empty script, so nothing of an earlier one remains; after a failure it holds
    // what was read before the bad line.
    script = InputScript{};
    std::istringstream lines(text);
    std::string line;
    long line_number = 0;
    long last_frame = 0;
    while (std::getline(lines, line)) {
        ++line_number;
        // A file with CRLF line ends keeps the '\r' here, and an empty line would then not count
        // as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(line_number) + ": " + reason;
            return false;
        };
        if (line[first] == '#') {
            const std::string reason = read_comment(line.substr(first), script);
            if (!reason.empty()) return fail(reason);
            continue;
        }
        std::istringstream words(line);
        std::string word;
        words >> word;
        long frame = 0;
        const std::string reason = read_frame(word, frame);
        if (!reason.empty()) return fail(reason);
        // last_frame follows key lines alone; a hash or clock line may name the same frame, since
        // those lists check their own order.
        if (frame <= last_frame)
            return fail("frame " + std::to_string(frame) + " does not come after frame " +
                        std::to_string(last_frame));
        // The keys start released, since a line lists the whole held set: "120 Z" drops what was
        // held before, and a bare "120" releases everything.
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
    // Applies each change due by now, so skipped frames are caught up. The script remembers its
    // place, so frames must be asked for in rising order: with changes on 1 and 10, frame 5 asked
    // after 10 still returns the keys of 10.
    while (script.next < script.changes.size() && script.changes[script.next].frame <= frame) {
        std::memcpy(script.held, script.changes[script.next].keys, 256);
        ++script.next;
    }
    return script.held;
}

const HashCheckpoint* checkpoint_at(const InputScript& script, long frame) {
    return line_at(script.checkpoints, frame);
}

const ClockLine* clock_line_at(const InputScript& script, long frame) {
    return line_at(script.clock_lines, frame);
}

std::string key_line(long frame, const uint8_t keys[256]) {
    std::string text = std::to_string(frame);
    for (int k = 0; k < 256; ++k)
        if (keys[k]) text += " " + key_name(k);
    return text + "\n";
}

std::string hash_line(long frame, uint64_t hash) {
    char text[64];
    std::snprintf(text, sizeof text, "# hash %ld %016llx\n", frame,
                  static_cast<unsigned long long>(hash));
    return text;
}

std::string clock_line(long frame, const std::vector<KitClockShift>& shifts) {
    // An empty list would give a line that read_clock_line refuses, so record_clock and
    // replay_so_far leave such frames out.
    std::string text = "# clock " + std::to_string(frame);
    for (const KitClockShift& shift : shifts)
        text += " " + std::to_string(shift.reading) + (shift.us < 0 ? "-" : "+") +
                std::to_string(shift.us < 0 ? -shift.us : shift.us);
    return text + "\n";
}

std::string input_script_text(const InputScript& script, const std::string& comment_lines) {
    std::string text = comment_lines;
    if (script.has_seed) text += "# seed " + std::to_string(script.seed) + "\n";
    // Within a frame: its keys, then its checkpoint (taken after the scene),
    // then its clock line (readings up to the end of the frame).
    size_t k = 0, h = 0, c = 0;
    // Marks a list that has run out; frames read from text end at 999999999, well below it.
    const long never = LONG_MAX;
    for (;;) {
        const long kf = k < script.changes.size() ? script.changes[k].frame : never;
        const long hf = h < script.checkpoints.size() ? script.checkpoints[h].frame : never;
        const long cf = c < script.clock_lines.size() ? script.clock_lines[c].frame : never;
        // The smallest next frame is written in full before moving on: keys on 1 and 60 with a
        // hash on 60 give the line of 1, then the keys and the hash of 60.
        const long frame = std::min({kf, hf, cf});
        if (frame == never) {
            if (!script.play_fingerprint.empty())
                text += "# game " + script.game_version + " play " + script.play_fingerprint + "\n";
            return text;
        }
        if (kf == frame) text += key_line(frame, script.changes[k++].keys);
        if (hf == frame) text += hash_line(frame, script.checkpoints[h++].hash);
        if (cf == frame) text += clock_line(frame, script.clock_lines[c++].shifts);
    }
}

bool start_recording(InputRecorder& recorder, const std::string& path, unsigned long seed) {
    // Opening with "w" empties an older file at this path; on failure the null file makes the
    // other recorder functions return without writing.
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
    // The first frame is written even with no key held, as there is no last state to compare with.
    if (recorder.started && std::memcmp(now, recorder.last, 256) == 0) return;
    std::fputs(key_line(frame, now).c_str(), recorder.file);
    std::memcpy(recorder.last, now, 256);
    recorder.started = true;
}

void record_hash(InputRecorder& recorder, long frame, uint64_t hash) {
    if (!recorder.file) return;
    // Remembered even when not written, so that stop_recording can still write the hash of the
    // last frame.
    recorder.hashed_frame = frame;
    recorder.hash = hash;
    recorder.hash_written = frame % CHECKPOINT_EVERY == 0;
    if (recorder.hash_written) std::fputs(hash_line(frame, hash).c_str(), recorder.file);
}

void record_clock(InputRecorder& recorder, long frame, const std::vector<KitClockShift>& shifts) {
    if (recorder.file && !shifts.empty())
        std::fputs(clock_line(frame, shifts).c_str(), recorder.file);
}

void stop_recording(InputRecorder& recorder) {
    if (!recorder.file) return;
    // The last frame's checkpoint closes every recording.
    if (recorder.hashed_frame > 0 && !recorder.hash_written)
        std::fputs(hash_line(recorder.hashed_frame, recorder.hash).c_str(), recorder.file);
    std::fputs(game_version_line().c_str(), recorder.file);
    std::fclose(recorder.file);
    // A second stop_recording, or a late record call, then does nothing.
    recorder.file = nullptr;
}
