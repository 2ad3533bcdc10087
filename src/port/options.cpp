/*
 * Turns the command line into an Options value and builds the help text. parse_options walks the
 * arguments once from left to right, and numbers, sizes and frame/file pairs go through small
 * strict parsers that store a result only when the text is accepted. A rejected argument ends the
 * walk with false and a message, while fields set before it keep their new values, so the Options
 * are complete only after true. The help text is put together on each call from two fixed parts
 * with the key paragraphs between them.
 */
#include "port/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "port/key_help.h"
#include "port/language.h"

namespace {

// Paths on the command line are relative to where the program started.
std::string absolute(const std::string& path) {
    // An empty path stays empty instead of turning into the working folder with a slash.
    if (path.empty() || path[0] == '/') return path;
    char cwd[4096];
    // When the working folder can't be read, or its name doesn't fit the buffer, the path stays
    // relative.
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// 64 bits wide everywhere: a long is 32 bits in WebAssembly, too few for a seed.
bool parse_whole(const char* text, long long low, long long high, long long& out) {
    // strtoll reads an empty string as 0 and stops at its end, so without this test "" would pass
    // for a 0 wherever 0 is in range.
    if (!text || !*text) return false;
    // strtoll sets errno on overflow but doesn't clear it on success, so an old error would make a
    // good number fail.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // The number must reach the end of the text: "12x" stops at the x and fails, and "abc" stops
    // at its first letter. The errno test is needed beside the range, because an overflowing
    // number comes back as the largest long long, which a limit of LONG_MAX can let through.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

// The limits are longs themselves, so a value that parse_whole accepts between them fits the cast,
// whatever the width of a long.
bool parse_long(const char* text, long low, long high, long& out) {
    long long v = 0;
    if (!parse_whole(text, low, high, v)) return false;
    out = static_cast<long>(v);
    return true;
}

bool parse_frame_file(const char* text, FrameFile& out) {
    // The first colon divides the text, so the file name may hold more of them: "120:out/a:b.png"
    // is frame 120 and the file out/a:b.png. "120:" fails here for its missing name, and ":a.png"
    // fails below because its number is empty.
    const char* colon = std::strchr(text, ':');
    if (!colon || colon[1] == '\0') return false;
    const std::string number(text, colon);
    if (!parse_long(number.c_str(), 1, LONG_MAX, out.frame)) return false;
    out.path = absolute(colon + 1);
    return true;
}

bool parse_window_size(const char* text, int& w, int& h) {
    // Only a small x divides the sizes. "1280x720" gives 1280 and 720; in "1280x720x2" the second
    // part is "720x2", which is no whole number, so the text is refused.
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    long width = 0, height = 0;
    if (!parse_long(std::string(text, x).c_str(), 640, 16384, width) ||
        !parse_long(x + 1, 480, 16384, height))
        return false;
    // Both numbers are checked before either is stored, so a good width with a bad height leaves
    // the old size whole.
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// The text of --help above the keys and below them.
constexpr const char* USAGE_HEAD =
    "usage: nupurika [options]\n"
    "  --headless            no window, no audio, virtual clock\n"
    "  --no-render           with --headless: skip all pixel work\n"
    "  --frames N            end after frame N\n"
    "  --input FILE          take the keyboard from an input script\n"
    "  --record FILE         write the keys held on every frame as an input script\n"
    "  --seed N              seed of the random numbers\n"
    "  --trace FILE          write one JSON object per frame (JSON Lines)\n"
    "  --frame-times FILE    write each frame's interval from the last in ms\n"
    "  --screenshot N:FILE   write the picture of frame N as a PNG (repeatable)\n"
    "  --dump-map N:FILE     write the tile map after frame N as CSV (repeatable)\n"
    "  --mini-game           play the target-shooting mini game\n"
    "  --stage N             start at stage N (1..5; 5 is the ending)\n"
    "  --lives N             start with N lives (1..9)\n"
    "  --score N             start with a score of N (0..999999)\n"
    "  --practice STAGE      practise one stage (1..4, E1..E4 for EXPERT, MINI) with\n"
    "                        endless lives and a timer; the best score is untouched\n"
    "  --data-dir DIR        read image/, sound/, map/ and hiscore.dat in DIR\n"
    "  --slow-frame N:MS     for tests: frame N takes MS ms longer in real time\n"
    "  --check-best          play hiscore.replay headless and check the best score\n"
    "  --watch FILE          watch a recording (Space pause, . step, Up/Down speed,\n"
    "                        Left/Right 5 s, PageUp/PageDown stages, Esc quits)\n"
    "  --watch-best          watch hiscore.replay, the best score's run, the same way\n"
    "                        (exit 3: a missed checkpoint; 4: the check's or watch's\n"
    "                        file was recorded with another version of the game)\n"
    "  --scale MODE          sharp (default), integer or fit\n"
    "  --window WxH          open the window at this size (at least 640x480)\n"
    "  --fullscreen          start in fullscreen\n"
    "  --vsync               one frame per display refresh on a 59-61 Hz display:\n"
    "                        smoother scrolling, but the game runs about 4% slower\n"
    "                        (other displays keep the exact 16 ms timer, the default)\n"
    "  --options             open the options screen once the title shows\n"
    "  --language LANG       ja or en: the language of the texts (a window's default\n"
    "                        follows the locale; a headless run's is ja)\n"
    "  --prompts WHAT        keys or pad: what the prompts name (a window's follow\n"
    "                        the device pressed last; a headless run's name keys)\n"
    "  --reset-settings      put the default settings back (the old file is kept)\n"
    "  --help, --version\n"
    "\n";

// Begins with an empty line because the hotkey list before it ends with just one line end.
constexpr const char* USAGE_TAIL =
    "\n"
    "Files:\n"
    "  The data folder holds image/, sound/ and map/. Without --data-dir it is\n"
    "  the working folder when that holds image/, else ../share/nupurika from\n"
    "  the program's folder (the installed data), else data/ beside the\n"
    "  program (the build's data folder).\n"
    "  The best score, hiscore.dat, stays in the data folder when that is named\n"
    "  with --data-dir or can be written; an installed game keeps it in\n"
    "  $XDG_DATA_HOME/nupurika/ (default ~/.local/share/nupurika/). Settings\n"
    "  are in $XDG_CONFIG_HOME/nupurika/settings.ini (default\n"
    "  ~/.config/nupurika/). Screenshots (F12) go to $XDG_PICTURES_DIR/nupurika/\n"
    "  when that is set, else $XDG_DATA_HOME/nupurika/screenshots/. A new best\n"
    "  score is saved with the run that made it, hiscore.replay, beside hiscore.dat.\n";

} // namespace

// The key paragraphs come from the default bindings, so a changed default shows up here without an
// edit to the fixed texts.
std::string usage_text() {
    return USAGE_HEAD + key_help_text() + USAGE_TAIL;
}

bool parse_options(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Looks ahead without consuming: a branch that uses the value must step i past it, or the
        // loop would read the value as the next option. It is nullptr after the last argument.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Has to be called before value is used, since building a std::string from nullptr is
        // undefined. Whatever follows counts as the value, even a text that starts with dashes.
        auto need_value = [&]() {
            if (value) return true;
            error = "option " + arg + " needs a value";
            return false;
        };
        long number = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--no-render") {
            o.render = false;
        } else if (arg == "--mini-game") {
            o.mini_game = true;
        } else if (arg == "--check-best") {
            o.check_best = true;
        } else if (arg == "--watch-best") {
            o.watch_best = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--vsync") {
            o.vsync = true;
        } else if (arg == "--options") {
            o.open_options = true;
        } else if (arg == "--reset-settings") {
            o.reset_settings = true;
        } else if (arg == "--scale") {
            if (!need_value()) return false;
            if (!kit_scale_from_name(value, &o.scale)) {
                error = "--scale needs sharp, integer or fit, not '" + std::string(value) + "'";
                return false;
            }
            // Set only once the name was accepted; it tells a scale asked for here from one the
            // field already held.
            o.scale_given = true;
            ++i;
        } else if (arg == "--prompts") {
            if (!need_value()) return false;
            if (std::string(value) != "keys" && std::string(value) != "pad") {
                error = "--prompts needs keys or pad, not '" + std::string(value) + "'";
                return false;
            }
            o.pad_prompts = std::string(value) == "pad";
            ++i;
        } else if (arg == "--language") {
            if (!need_value()) return false;
            if (!language_from_name(value, o.language)) {
                error = "--language needs ja or en, not '" + std::string(value) + "'";
                return false;
            }
            o.language_given = true;
            ++i;
        } else if (arg == "--window") {
            if (!need_value()) return false;
            if (!parse_window_size(value, o.window_w, o.window_h)) {
                error = "--window needs WIDTHxHEIGHT of at least 640x480, not '" +
                        std::string(value) + "'";
                return false;
            }
            ++i;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so an unknown option later on the line still makes the
            // whole call fail.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--frames") {
            if (!need_value()) return false;
            if (!parse_long(value, 1, LONG_MAX, number)) {
                error =
                    "--frames needs a whole number of at least 1, not '" + std::string(value) + "'";
                return false;
            }
            o.frames = number;
            ++i;
        } else if (arg == "--seed") {
            if (!need_value()) return false;
            long long seed = 0;
            // The upper limit is 2^32 - 1, the largest value of a 32-bit unsigned long, so the
            // cast below keeps every accepted seed unchanged; 4294967296 is refused.
            if (!parse_whole(value, 0, 4294967295LL, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" +
                        std::string(value) + "'";
                return false;
            }
            o.seed = static_cast<unsigned long>(seed);
            o.seed_given = true;
            ++i;
        } else if (arg == "--stage" || arg == "--lives") {
            if (!need_value()) return false;
            // The two options differ only in this limit: "--lives 7" is accepted, while "--stage
            // 7" reports a range from 1 to 5.
            const long high = arg == "--stage" ? 5 : 9;
            if (!parse_long(value, 1, high, number)) {
                error = arg + " needs a whole number from 1 to " + std::to_string(high) +
                        ", not '" + value + "'";
                return false;
            }
            (arg == "--stage" ? o.stage : o.lives) = static_cast<int>(number);
            ++i;
        } else if (arg == "--practice") {
            if (!need_value()) return false;
            if (!parse_practice_stage(value, o.practice_stage)) {
                error =
                    "--practice needs 1 to 4, E1 to E4 or MINI, not '" + std::string(value) + "'";
                return false;
            }
            // Set after the stage has parsed, so practice mode is never switched on by a bad stage
            // name.
            o.practice = true;
            ++i;
        } else if (arg == "--score") {
            if (!need_value()) return false;
            if (!parse_long(value, 0, 999999, o.score)) {
                error = "--score needs a whole number from 0 to 999999, not '" +
                        std::string(value) + "'";
                return false;
            }
            ++i;
        } else if (arg == "--input" || arg == "--record" || arg == "--trace" ||
                   arg == "--frame-times" || arg == "--data-dir" || arg == "--watch") {
            if (!need_value()) return false;
            // absolute() would hand an empty name back unchanged, so it is refused here with its
            // own message.
            if (!*value) {
                error = arg + " needs a file name";
                return false;
            }
            // The last arm catches whatever the others don't name: an option added to the
            // condition above also needs an arm here, or its path would land in data_dir.
            std::string& target = arg == "--input"         ? o.input_path
                                  : arg == "--record"      ? o.record_path
                                  : arg == "--trace"       ? o.trace_path
                                  : arg == "--frame-times" ? o.frame_times_path
                                  : arg == "--watch"       ? o.watch_path
                                                           : o.data_dir;
            // Resolved right away, so a later change of the working folder doesn't move the file.
            target = absolute(value);
            ++i;
        } else if (arg == "--slow-frame") {
            if (!need_value()) return false;
            // "300:50" makes frame 300 take 50 ms longer. The frame is stored before the
            // milliseconds are read, so "300:0" fails with the frame already set.
            const char* colon = std::strchr(value, ':');
            if (!colon ||
                !parse_long(std::string(value, colon).c_str(), 1, LONG_MAX, o.slow_frame.frame) ||
                !parse_long(colon + 1, 1, 10000, o.slow_frame.ms)) {
                error = "--slow-frame needs N:MS with a frame of at least 1 and 1 to 10000 ms, "
                        "not '" +
                        std::string(value) + "'";
                return false;
            }
            ++i;
        } else if (arg == "--screenshot" || arg == "--dump-map") {
            if (!need_value()) return false;
            // A new pair for each option, appended to its list: repeats add up in command-line
            // order, where the options with a single field keep the last value given.
            FrameFile f;
            if (!parse_frame_file(value, f)) {
                error = arg + " needs N:FILE with a frame number of at least 1, not '" +
                        std::string(value) + "'";
                return false;
            }
            (arg == "--screenshot" ? o.screenshots : o.map_dumps).push_back(f);
            ++i;
        } else {
            // Arguments without dashes end here too, as no option takes a bare file name.
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    // Tested after the loop because the two switches may come in either order.
    if (!o.render && !o.headless) {
        error = "--no-render works only with --headless";
        return false;
    }
    return true;
}
