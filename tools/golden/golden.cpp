/*
 * Turns a text list into runs with their shots, takes those shots by running the program through
 * the shell, and either compares them with the kept pictures or replaces those. Checking and
 * updating share one path: a scratch folder is filled by the program, each picture is read back
 * from it and handed to a callback. Failures travel as messages, where an empty string means
 * success, so one bad picture does not stop the rest of its run.
 */
#include "golden.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "rgb_png.h"

namespace fs = std::filesystem;

namespace {

// Names become parts of file and folder names, so slashes, dots, spaces and capitals are refused.
bool is_name(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Nine digits at most keep the number within a 32-bit long, as 999999999 is below 2147483647.
// Frames count from 1, so "0" is refused while "007" gives 7.
bool parse_frame(const std::string& word, long& frame) {
    if (word.empty() || word.size() > 9 ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    frame = std::atol(word.c_str());
    return frame >= 1;
}

// Within single quotes the shell treats only the quote itself as special, so each one closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A data folder of the generated pictures, sounds and maps without any best
// score, so the title shows the same score whatever other runs saved.
bool make_clean_data_dir(const std::string& data_dir, const std::string& folder) {
    // A failure to create the folder is not tested here; it shows up when the first link cannot be
    // made. The links need an absolute data_dir, since a relative target would be looked up from
    // the link's own folder.
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const char* part : {"image", "sound", "map"}) {
        fs::create_directory_symlink(fs::path(data_dir) / part, fs::path(folder) / part, ec);
        if (ec) return false;
    }
    return true;
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with the run's arguments in a scratch folder and leaves
// NAME.png there for every shot. Empty on success, else the reason.
std::string take_shots(const GoldenPlaces& places, const GoldenRun& run,
                       const std::string& scratch) {
    std::error_code ec;
    // Leftovers would make the links fail because they exist already, and an old picture could
    // pass for a new one. Removing the links leaves the generated data they point to in place.
    fs::remove_all(scratch, ec);
    if (!make_clean_data_dir(places.data_dir, scratch + "/data"))
        return "cannot prepare the data folder " + scratch + "/data";
    long last = 0;
    std::ostringstream command;
    // The player's data folder is the run's own too: the practice menu shows
    // the best practice times kept there.
    command << "cd " << quoted(places.source_dir)
            << " && XDG_DATA_HOME=" << quoted(scratch + "/player") << " " << quoted(places.program)
            << " --headless --data-dir " << quoted(scratch + "/data");
    // These come after the cd, so their relative paths start at the source folder. The program and
    // scratch paths are resolved there too, unless they are absolute.
    for (const std::string& arg : run.args)
        command << ' ' << quoted(arg);
    for (const GoldenShot& shot : run.shots) {
        command << " --screenshot "
                << quoted(std::to_string(shot.frame) + ":" + scratch + "/" + shot.name + ".png");
        // The program must run as far as its latest shot, in whatever order the list has them:
        // shots at 120 and 60 need 120 frames.
        last = std::max(last, shot.frame);
    }
    command << " --frames " << last << " > /dev/null 2> " << quoted(scratch + "/stderr");
    // This is the raw wait status and not the exit code: on Linux a program that exits with 1 is
    // reported as 256.
    const int status = std::system(command.str().c_str());
    if (status != 0)
        return "the program failed (status " + std::to_string(status) +
               "): " + read_text(scratch + "/stderr");
    return "";
}

std::string scratch_folder(const GoldenPlaces& places, const GoldenRun& run) {
    return places.diff_dir + "/scratch-" + run.id;
}

} // namespace

// Each shot joins the nearest run above it. Runs are appended to `runs`, and those read before a
// malformed line stay there when this returns false.
bool parse_golden_list(const std::string& text, const std::string& name,
                       std::vector<GoldenRun>& runs, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // Shot names must be unique over the whole list because the goldens share one folder. Run ids
    // have a set of their own, so a run and a shot may have the same name.
    std::set<std::string> names, ids;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // Extraction with >> yields no empty words, so w[0][0] exists once the line has a word.
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "run") {
            if (w.size() < 2 || !is_name(w[1]) || !ids.insert(w[1]).second) {
                error = where + "a run needs a new name of a-z, 0-9 and _";
                return false;
            }
            // Words split at white space, so an argument cannot contain a space: "run a --x 3"
            // gives the id a and the arguments --x and 3.
            runs.push_back({w[1], {w.begin() + 2, w.end()}, {}});
        } else if (w[0] == "shot") {
            GoldenShot shot;
            if (runs.empty()) {
                error = where + "a shot needs a run line above it";
                return false;
            }
            // The count is tested first, since the other two tests read w[1] and w[2].
            if (w.size() != 3 || !is_name(w[1]) || !parse_frame(w[2], shot.frame)) {
                error = where + "expected 'shot NAME FRAME'";
                return false;
            }
            if (!names.insert(w[1]).second) {
                error = where + "the name '" + w[1] + "' is taken";
                return false;
            }
            shot.name = w[1];
            runs.back().shots.push_back(shot);
        } else {
            error = where + "expected 'run' or 'shot', not '" + w[0] + "'";
            return false;
        }
    }
    return true;
}

bool load_golden_list(const std::string& path, std::vector<GoldenRun>& runs, std::string& error) {
    // Opened here only to report an unreadable list; read_text would return an empty text for it,
    // which parses as a list without runs.
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    return parse_golden_list(read_text(path), path, runs, error);
}

namespace {

// Compares one fresh picture with its golden; empty when they are equal.
std::string compare_shot(const GoldenPlaces& places, const GoldenRun& run, const GoldenShot& shot,
                         const RgbImage& actual) {
    const std::string why = compare_with_kept(places.golden_dir + "/" + shot.name + ".png", actual,
                                              places.diff_dir + "/" + shot.name);
    if (why.empty()) return "";
    return shot.name + " (frame " + std::to_string(shot.frame) + " of run " + run.id + "): " + why;
}

// Kept as plain RGB, whatever the screenshot's own encoding.
std::string keep_shot(const GoldenPlaces& places, const GoldenShot& shot, const RgbImage& picture) {
    const std::string golden = places.golden_dir + "/" + shot.name + ".png";
    return write_rgb_png(golden, picture) ? "" : shot.name + ": cannot write " + golden;
}

// Takes the run's pictures and hands each to `use`, which returns a failure
// message or "".
template <typename Use>
std::vector<std::string> with_shots(const GoldenPlaces& places, const GoldenRun& run, Use use) {
    const std::string scratch = scratch_folder(places, run);
    const std::string failed = take_shots(places, run, scratch);
    // Returning here leaves the scratch folder behind, with the program's stderr in it, until the
    // next take of this run clears it.
    if (!failed.empty()) return {run.id + ": " + failed};
    std::vector<std::string> failures;
    for (const GoldenShot& shot : run.shots) {
        RgbImage picture;
        std::string error;
        // `use` sees only pictures that could be read; a shot the program did not write ends up as
        // a read error.
        const std::string message = read_rgb_png(scratch + "/" + shot.name + ".png", picture, error)
                                        ? use(shot, picture)
                                        : shot.name + ": " + error;
        if (!message.empty()) failures.push_back(message);
    }
    std::error_code ec;
    // The scratch pictures go even after a mismatch, because the comparison has put its own copies
    // outside this folder.
    fs::remove_all(scratch, ec);
    return failures;
}

} // namespace

std::string compare_with_kept(const std::string& kept_path, const RgbImage& actual,
                              const std::string& diff_stem) {
    RgbImage expected;
    std::string error;
    if (!read_rgb_png(kept_path, expected, error)) return error;
    // compare_pictures walks both buffers by the expected size, so unequal sizes have to be turned
    // away first.
    if (expected.width != actual.width || expected.height != actual.height)
        return "the picture is " + std::to_string(actual.width) + " x " +
               std::to_string(actual.height) + ", the kept one " + std::to_string(expected.width) +
               " x " + std::to_string(expected.height);
    const PictureDifference d = compare_pictures(expected, actual);
    if (d.changed == 0) return "";
    write_rgb_png(diff_stem + ".actual.png", actual);
    write_rgb_png(diff_stem + ".diff.png", d.picture);
    return std::to_string(d.changed) + " pixels differ, the first at (" +
           std::to_string(d.first_x) + ", " + std::to_string(d.first_y) + "); see " + diff_stem +
           ".actual.png and " + diff_stem + ".diff.png";
}

std::vector<std::string> check_golden_run(const GoldenPlaces& places, const GoldenRun& run) {
    return with_shots(places, run, [&](const GoldenShot& shot, const RgbImage& picture) {
        return compare_shot(places, run, shot, picture);
    });
}

std::vector<std::string> update_golden_run(const GoldenPlaces& places, const GoldenRun& run) {
    return with_shots(places, run, [&](const GoldenShot& shot, const RgbImage& picture) {
        return keep_shot(places, shot, picture);
    });
}

std::vector<std::string> stray_goldens(const GoldenPlaces& places,
                                       const std::vector<GoldenRun>& runs) {
    std::set<std::string> named;
    for (const GoldenRun& run : runs)
        for (const GoldenShot& shot : run.shots)
            named.insert(shot.name + ".png");
    std::vector<std::string> stray;
    std::error_code ec;
    // With the error code passed, a folder that cannot be opened gives an empty loop and so no
    // strays. Other kinds of file are passed over by the extension test.
    for (const auto& entry : fs::directory_iterator(places.golden_dir, ec))
        if (entry.path().extension() == ".png" && !named.count(entry.path().filename().string()))
            stray.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(stray.begin(), stray.end());
    return stray;
}
