// nupurika_golden [--update] [--golden-dir DIR] [RUN ...]
// Compares the golden screens of tests/golden/ with what the program draws
// now (writing the actual and difference pictures of a mismatch into the
// build's golden-diff/), or with --update keeps what it draws now as the new
// goldens. Without RUN names every run of shots.txt is taken.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "golden.h"

int main(int argc, char** argv) {
    GoldenPlaces places{NUPURIKA_BIN, NUPURIKA_DATA_DIR, NUPURIKA_SOURCE_DIR,
                        std::string(NUPURIKA_SOURCE_DIR) + "/tests/golden",
                        std::string(NUPURIKA_BUILD_DIR) + "/golden-diff"};
    bool update = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update") == 0) {
            update = true;
        } else if (std::strcmp(argv[i], "--golden-dir") == 0 && i + 1 < argc) {
            places.golden_dir = argv[++i];
        } else if (argv[i][0] == '-') {
            std::fprintf(stderr,
                         "usage: nupurika_golden [--update] [--golden-dir DIR] [RUN ...]\n");
            return 2;
        } else {
            only.push_back(argv[i]);
        }
    }
    std::vector<GoldenRun> runs;
    std::string error;
    if (!load_golden_list(places.golden_dir + "/shots.txt", runs, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::filesystem::create_directories(places.diff_dir);
    int failures = 0, pictures = 0;
    for (const GoldenRun& run : runs) {
        if (!only.empty() && std::find(only.begin(), only.end(), run.id) == only.end()) continue;
        const auto failed = update ? update_golden_run(places, run) : check_golden_run(places, run);
        for (const std::string& f : failed)
            std::fprintf(stderr, "%s\n", f.c_str());
        failures += static_cast<int>(failed.size());
        pictures += static_cast<int>(run.shots.size());
    }
    if (!update)
        for (const std::string& name : stray_goldens(places, runs)) {
            std::fprintf(stderr, "%s: no shot of shots.txt names it\n", name.c_str());
            ++failures;
        }
    std::printf("%d golden screens %s, %d failures\n", pictures, update ? "written" : "compared",
                failures);
    return failures == 0 ? 0 : 1;
}
