// The settings file: any bytes as settings.ini. Reading never fails; every
// setting stays in its range, no hotkey is ever bound, and the file the game
// writes for the result reads back to the very same settings without error.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "port/settings.h"

namespace {

void check_ranges(const KitPrefs& p) {
    for (int volume : {p.master_volume, p.music_volume, p.effect_volume})
        fuzz_check(volume >= 0 && volume <= 100, "volume out of range");
    fuzz_check((p.window_w == 0 && p.window_h == 0) || (p.window_w >= 640 && p.window_h >= 480),
               "window smaller than the picture");
    for (const auto& keys : p.keys)
        for (uint8_t key : keys)
            fuzz_check(key == 0 || (!kit_is_hotkey(key) && !settings_key_name(key).empty()),
                       "a hotkey or a nameless key bound");
    for (const auto& buttons : p.pad)
        for (KitPadButton b : buttons)
            fuzz_check(b >= PAD_NONE && b < PAD_BUTTON_COUNT, "pad button out of range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    KitPrefs prefs;
    std::vector<std::string> errors;
    parse_settings(text, prefs, errors);
    check_ranges(prefs);
    for (const std::string& error : errors)
        fuzz_check(error.rfind("settings.ini:", 0) == 0, "an error without its line: " + error);
    KitPrefs again;
    std::vector<std::string> none;
    parse_settings(settings_text(prefs), again, none);
    fuzz_check(none.empty(), "the written file has a bad line: " + (none.empty() ? "" : none[0]));
    fuzz_check(again == prefs, "the written file reads back differently");
    return 0;
}
