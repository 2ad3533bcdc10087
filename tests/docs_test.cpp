// The README's pictures: every screen of docs/screens/shots.txt, the
// status-bar sheet, the contact sheet and tiles.md must be what this build
// draws, so none of them can show an older game. A mismatch of pixels leaves
// the actual and difference pictures in the build's docs-diff/; retake them
// all on purpose with scripts/retake-docs.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"
#include "golden_support.h"
#include "rgb_png.h"

namespace {

const std::string DOCS_DIR = std::string(NUPURIKA_SOURCE_DIR) + "/docs";
const std::string SCREENS_DIR = DOCS_DIR + "/screens";
// Drawn by nupurika_status_sheet rather than taken by a run.
const std::string STATUS_SHEET = "status_bar.png";
// Taken from the web page by scripts/web/retake-page-shot.sh, with the
// browser's own text around the canvas, so no headless run can draw it.
const std::string WEB_PAGE_SHOT = "web_page.png";
const std::string RETAKE = "when the change is meant, retake the README's pictures with "
                           "scripts/retake-docs.sh and look at them before committing";

// Apart from the golden screens' folder, whose runs and pictures share names
// with these.
GoldenPlaces docs_places() {
    return golden_places(SCREENS_DIR, std::string(NUPURIKA_BUILD_DIR) + "/docs-diff");
}

} // namespace

class DocsScreens : public testing::TestWithParam<GoldenRun> {};

TEST_P(DocsScreens, EqualWhatTheBuildDraws) {
    const std::string failures = check_run(docs_places(), GetParam());
    EXPECT_TRUE(failures.empty()) << failures << RETAKE;
}

INSTANTIATE_TEST_SUITE_P(Runs, DocsScreens, testing::ValuesIn(golden_runs_in(SCREENS_DIR)),
                         run_test_name);

TEST(DocsPictures, EveryScreenIsNamedByAShot) {
    std::vector<std::string> stray = stray_goldens(docs_places(), golden_runs_in(SCREENS_DIR));
    for (const std::string& kept_apart : {STATUS_SHEET, WEB_PAGE_SHOT})
        stray.erase(std::remove(stray.begin(), stray.end(), kept_apart), stray.end());
    EXPECT_TRUE(stray.empty()) << joined(stray) << "no shot of docs/screens/shots.txt names these";
}

TEST(DocsPictures, TheStatusBarSheetIsTheGamesOwnBar) {
    const std::string dir = make_temp_dir();
    const RunResult r = run_program_in(NUPURIKA_STATUS_SHEET, "", {dir + "/sheet.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    RgbImage sheet;
    std::string error;
    ASSERT_TRUE(read_rgb_png(dir + "/sheet.png", sheet, error)) << error;
    const std::string diff_dir = docs_places().diff_dir;
    std::filesystem::create_directories(diff_dir);
    const std::string why =
        compare_with_kept(SCREENS_DIR + "/" + STATUS_SHEET, sheet, diff_dir + "/status_bar");
    EXPECT_EQ(why, "") << RETAKE;
    std::filesystem::remove_all(dir);
}

// The asset generator writes both into the data folder with the pictures.
TEST(DocsPictures, TheContactSheetAndTileListAreTheBuilds) {
    for (const char* name : {"contact_sheet.png", "tiles.md"}) {
        const std::string built = std::string(NUPURIKA_DATA_DIR) + "/" + name;
        ASSERT_FALSE(read_file(built).empty()) << built;
        EXPECT_TRUE(read_file(DOCS_DIR + "/" + name) == read_file(built))
            << "docs/" << name << " is not the build's " << built << "; " << RETAKE;
    }
}
