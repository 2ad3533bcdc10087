// Input scripts: any bytes as a script. A script is either taken, with
// frames that increase, or refused with "NAME:LINE: reason"; a taken script
// written back out line by line reads back the same.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "shell/input_script.h"

namespace {

std::string script_text(const InputScript& script) {
    std::string text = script.has_seed ? "# seed " + std::to_string(script.seed) + "\n" : "";
    for (const KeyChange& change : script.changes) {
        text += std::to_string(change.frame);
        for (int code = 0; code < 256; ++code)
            if (change.keys[code]) text += " " + key_name(code);
        text += "\n";
    }
    return text;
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
    long last = 0;
    for (const KeyChange& change : script.changes) {
        fuzz_check(change.frame > last, "frames do not increase");
        last = change.frame;
    }
    // The held keys follow the changes frame by frame.
    for (const KeyChange& change : script.changes) {
        const uint8_t* held = keys_for_frame(script, change.frame);
        fuzz_check(std::memcmp(held, change.keys, 256) == 0, "held keys differ from the line");
    }
    InputScript again;
    const std::string written = script_text(script);
    fuzz_check(parse_input_script(written, "again.txt", again, error),
               "a script written back is refused: " + error);
    fuzz_check(again.changes.size() == script.changes.size() && again.seed == script.seed &&
                   again.has_seed == script.has_seed,
               "a script written back reads differently");
    for (size_t i = 0; i < again.changes.size(); ++i)
        fuzz_check(again.changes[i].frame == script.changes[i].frame &&
                       std::memcmp(again.changes[i].keys, script.changes[i].keys, 256) == 0,
                   "line " + std::to_string(i + 1) + " reads differently when written back");
    return 0;
}
