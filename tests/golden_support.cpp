/*
 * Thin helpers that hand the golden checks their folders and run list, and turn the returned
 * failures into text and test names for gtest.
 */
#include "golden_support.h"

#include <filesystem>

GoldenPlaces golden_places(const std::string& golden_dir, const std::string& diff_dir) {
    return {NUPURIKA_BIN, NUPURIKA_DATA_DIR, NUPURIKA_SOURCE_DIR, golden_dir, diff_dir};
}

std::vector<GoldenRun> golden_runs_in(const std::string& golden_dir) {
    std::vector<GoldenRun> runs;
    std::string error;
    // The failure is recorded without stopping, and the caller still gets the list.
    if (!load_golden_list(golden_dir + "/shots.txt", runs, error)) ADD_FAILURE() << error;
    return runs;
}

std::string check_run(const GoldenPlaces& places, const GoldenRun& run) {
    // A folder that already exists is no error, so several runs can share it.
    std::filesystem::create_directories(places.diff_dir);
    return joined(check_golden_run(places, run));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void PrintTo(const GoldenRun& run, std::ostream* os) {
    *os << run.id;
}

std::string run_test_name(const testing::TestParamInfo<GoldenRun>& info) {
    return info.param.id;
}
