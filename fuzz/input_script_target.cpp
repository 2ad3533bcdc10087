// Input scripts: any bytes as a script, hash checkpoints and clock lines
// included. A script is either taken, with frames that increase, or refused
// with "NAME:LINE: reason"; a taken script written back out reads back the
// same, and each checkpoint and clock line is found on its frame.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "port/input_script.h"

namespace {

template <typename Line> void check_increasing(const std::vector<Line>& lines, const char* what) {
    long last = 0;
    for (const Line& line : lines) {
        fuzz_check(line.frame > last, std::string(what) + " frames do not increase");
        last = line.frame;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!parse_input_script(text, "fuzz.txt", script, error)) {
        fuzz_check(error.rfind("fuzz.txt:", 0) == 0 && error.size() > 12,
                   "a refusal without place and reason: " + error);
        return 0;
    }
    check_increasing(script.changes, "key");
    check_increasing(script.checkpoints, "checkpoint");
    check_increasing(script.clock_lines, "clock");
    for (const HashCheckpoint& checkpoint : script.checkpoints)
        fuzz_check(checkpoint_at(script, checkpoint.frame) == &checkpoint,
                   "a checkpoint is not found on its frame");
    for (const ClockLine& line : script.clock_lines) {
        fuzz_check(clock_line_at(script, line.frame) == &line,
                   "a clock line is not found on its frame");
        fuzz_check(!line.shifts.empty(), "a clock line without readings");
    }
    // The held keys follow the changes frame by frame.
    for (const KeyChange& change : script.changes) {
        const uint8_t* held = keys_for_frame(script, change.frame);
        fuzz_check(std::memcmp(held, change.keys, 256) == 0, "held keys differ from the line");
    }
    InputScript again;
    const std::string written = input_script_text(script);
    fuzz_check(parse_input_script(written, "again.txt", again, error),
               "a script written back is refused: " + error);
    fuzz_check(again.changes.size() == script.changes.size() && again.seed == script.seed &&
                   again.has_seed == script.has_seed &&
                   again.checkpoints.size() == script.checkpoints.size() &&
                   again.clock_lines.size() == script.clock_lines.size(),
               "a script written back reads differently");
    fuzz_check(input_script_text(again) == written, "a script written twice differs");
    for (size_t i = 0; i < again.changes.size(); ++i)
        fuzz_check(again.changes[i].frame == script.changes[i].frame &&
                       std::memcmp(again.changes[i].keys, script.changes[i].keys, 256) == 0,
                   "line " + std::to_string(i + 1) + " reads differently when written back");
    return 0;
}
