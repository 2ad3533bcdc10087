/*
 * Holds a practice run as a starting snapshot and one entry per frame, and writes it as an input
 * script with the snapshot in a base64 comment line. Each recorded frame first drops whatever lies
 * at or after its number, so a run that went back is simply recorded over. Reading puts the script
 * into a ScriptRun and only the snapshot into the recording. practice_recording_text must be
 * called while the game still stands on the last recorded frame, as it may hash the present state.
 */
#include "port/practice_recording.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "port/game_version.h"
#include "port/practice_times.h"
#include "port/trace.h"
#include "port/user_dirs.h"
#include "shell/game_state.h"

namespace {

constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string to_base64(const std::string& bytes) {
    std::string out;
    // Three bytes make four characters and a part group counts as whole: 4 bytes need (4 + 2) / 3
    // * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast keeps a byte above 127 from spreading its sign over the higher bits.
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 2]);
        out += BASE64[v >> 18 & 63];
        out += BASE64[v >> 12 & 63];
        // Missing bytes become '=': the single byte "M" (77) gives indices 19 and 16, so "TQ==".
        out += i + 1 < bytes.size() ? BASE64[v >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? BASE64[v & 63] : '=';
    }
    return out;
}

bool from_base64(const std::string& text, std::string& bytes) {
    if (text.size() % 4 != 0) return false;
    bytes.clear();
    uint32_t v = 0;
    int bits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Padding may begin only in the last two places and ends the decoding. For "TQ==" 12 bits
        // came in, one byte went out and the 4 left over are dropped.
        if (text[i] == '=') return i + 2 >= text.size();
        const char* at = std::strchr(BASE64, text[i]);
        // strchr also finds the string's closing zero, so a zero character in the text has to be
        // refused by itself.
        if (!at || !*at) return false;
        // Over four characters the waiting bits go 6, 12 to 4, 10 to 2, 8 to 0, giving three
        // bytes. Used bits stay in v, and the mask below keeps them out.
        v = v << 6 | static_cast<uint32_t>(at - BASE64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(v >> bits & 0xFF);
        }
    }
    return true;
}

bool practice_start_of(const std::string& text, GameSnapshot& start) {
    // The mark is 9 characters with its newline, so some line must come before it; the "# Practice
    // run" line does. Without a match, from is meaningless, but the test below stops before using
    // it.
    const size_t line = text.find("\n# start ");
    const size_t from = line + 9;
    return line != std::string::npos &&
           from_base64(text.substr(from, text.find('\n', from) - from), start.bytes);
}

} // namespace

void begin_practice_recording(PracticeRecording& recording) {
    save_snapshot(recording.start);
    recording.frames.clear();
}

void record_practice_frame(PracticeRecording& recording, long frame, const uint8_t* keys) {
    // Makes the new entry land at index frame - 1: with 10 frames kept, playing frame 8 again cuts
    // to 7 and adds the new one at [7].
    cut_practice_recording(recording, frame - 1);
    PracticeFrame& kept = recording.frames.emplace_back();
    std::memcpy(kept.keys.data(), keys, kept.keys.size());
    kept.clock = kit_clock_shifts();
    // The hash reads the whole state: only where a checkpoint goes.
    if (frame % CHECKPOINT_EVERY == 0) kept.hash = state_hash();
}

void cut_practice_recording(PracticeRecording& recording, long frames) {
    // Only ever shortens: a count at or above the size changes nothing, and a negative one empties
    // the list.
    if (frames < static_cast<long>(recording.frames.size()))
        recording.frames.resize(static_cast<size_t>(std::max(0L, frames)));
}

std::string practice_run_path(const PracticeStage& stage) {
    return user_data_dir() + "/practice-run-" + practice_stage_name(stage) + ".txt";
}

std::string practice_recording_text(const PracticeRecording& recording, const PracticeStage& stage,
                                    long timer_frames) {
    InputScript script;
    const uint8_t* last = nullptr;
    for (size_t i = 0; i < recording.frames.size(); ++i) {
        const long frame = static_cast<long>(i) + 1;
        const PracticeFrame& kept = recording.frames[i];
        // Only changes are written: keys alike in frames 1 to 3 and different in 4 give entries
        // for 1 and 4. The first frame always gets one.
        if (!last || std::memcmp(last, kept.keys.data(), kept.keys.size()) != 0) {
            KeyChange change{frame, {}};
            std::memcpy(change.keys, kept.keys.data(), sizeof change.keys);
            script.changes.push_back(change);
            last = kept.keys.data();
        }
        // A hash of 0 marks a frame without a checkpoint.
        if (kept.hash != 0) script.checkpoints.push_back({frame, kept.hash});
        if (!kept.clock.empty()) script.clock_lines.push_back({frame, kept.clock});
    }
    // The last frame is a checkpoint: a script ends with one.
    const long last_frame = static_cast<long>(recording.frames.size());
    if (last_frame > 0 &&
        (script.checkpoints.empty() || script.checkpoints.back().frame != last_frame))
        script.checkpoints.push_back({last_frame, state_hash()});
    mark_with_this_game(script);
    return input_script_text(script, "# Practice run of " + practice_stage_name(stage) +
                                         ", cleared in " + practice_time_text(timer_frames) +
                                         " s.\n# start " + to_base64(recording.start.bytes) + "\n");
}

bool read_practice_recording(const std::string& path, PracticeRecording& recording, ScriptRun& run,
                             std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    InputScript script;
    if (!parse_input_script(text.str(), path, script, error)) return false;
    if (!practice_start_of(text.str(), recording.start)) {
        error = path + ": no '# start' line with the state the run starts from";
        return false;
    }
    // The played frames are handed over in run, so the recording itself keeps none.
    recording.frames.clear();
    make_script_run(script, run);
    return true;
}

bool read_practice_start(const std::string& path, GameSnapshot& start) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the stream failed, which is tested here after the copy.
    return in && practice_start_of(text.str(), start);
}
