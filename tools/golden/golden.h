// Golden screens: the list of runs and the screenshots taken in them
// (tests/golden/shots.txt), taking them with the program, and comparing them
// with the kept pictures or rewriting those.
#pragma once

#include <string>
#include <vector>

#include "rgb_png.h"

struct GoldenShot {
    std::string name; // the picture is NAME.png
    long frame;
};

// One headless run of the program and the pictures taken in it.
struct GoldenRun {
    std::string id;
    std::vector<std::string> args; // paths in them are relative to the source folder
    std::vector<GoldenShot> shots;
};

struct GoldenPlaces {
    std::string program;    // the nupurika executable
    std::string data_dir;   // the generated data folder (image/, sound/, map/)
    std::string source_dir; // where the runs' relative paths start
    std::string golden_dir; // the kept pictures
    std::string diff_dir;   // where a mismatch leaves its actual and difference pictures
};

// Parses the list; on a malformed line returns false with "NAME:LINE: reason".
bool parse_golden_list(const std::string& text, const std::string& name,
                       std::vector<GoldenRun>& runs, std::string& error);
bool load_golden_list(const std::string& path, std::vector<GoldenRun>& runs, std::string& error);

// Compares a fresh picture with the PNG kept at kept_path: empty when every
// pixel is equal, else why not; a mismatch of pixels leaves STEM.actual.png
// and STEM.diff.png (diff_stem) and names them.
std::string compare_with_kept(const std::string& kept_path, const RgbImage& actual,
                              const std::string& diff_stem);

// Runs the program once and compares every picture of the run with its
// golden. Returns one message per failure, empty when all are equal; a
// mismatch leaves NAME.actual.png and NAME.diff.png in diff_dir.
std::vector<std::string> check_golden_run(const GoldenPlaces& places, const GoldenRun& run);

// Runs the program once and keeps its pictures as the new goldens. Returns
// the failures, empty on success.
std::vector<std::string> update_golden_run(const GoldenPlaces& places, const GoldenRun& run);

// Pictures in golden_dir that no shot names.
std::vector<std::string> stray_goldens(const GoldenPlaces& places,
                                       const std::vector<GoldenRun>& runs);
