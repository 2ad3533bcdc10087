// Start-up loading: every file once, in catalogue order, whatever is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_support.h"
#include "kit/kit.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/session.h"
#include "test_support.h"

namespace {

// The "op" and "file" of every load entry in a kit call log, in order.
std::vector<std::string> load_entries(const std::string& calls) {
    std::vector<std::string> found;
    size_t at = 0;
    while ((at = calls.find("{\"op\":\"", at)) != std::string::npos) {
        const size_t end = calls.find('}', at);
        const std::string entry = calls.substr(at, end - at + 1);
        at = end;
        const std::string op = json_member(entry, "op");
        if (op.find("load") == std::string::npos && op != "\"font\"") continue;
        const std::string file = json_member(entry, "file");
        const std::string ok = json_member(entry, "ok");
        found.push_back(op + " " + (file.empty() ? json_member(entry, "size") : file) +
                        (ok.empty() ? "" : " " + ok));
    }
    return found;
}

} // namespace

TEST(LoadAssets, CatalogueOrderWithAMissingPictureAndAGarbageSound) {
    const std::string dir = make_temp_dir();
    const std::string data = NUPURIKA_DATA_DIR;
    ASSERT_EQ(
        std::system(("cp -r '" + data + "/image' '" + data + "/sound' '" + dir + "/'").c_str()), 0);
    ASSERT_EQ(std::remove((dir + "/image/gate.png").c_str()), 0);
    write_file(dir + "/sound/kick.wav", "not a sound at all");
    {
        InDataDir in(dir);
        start_headless_game();
        print_background_names = true; // as a headless run of the program asks
        testing::internal::CaptureStdout();
        load_assets();
        const std::string out = testing::internal::GetCapturedStdout();
        print_background_names = false;
        EXPECT_EQ(out.substr(0, 19), "./image/back01.jpg\n");
        EXPECT_NE(out.find("./image/back09.jpg\n./image/back10.jpg\n"), std::string::npos);
        EXPECT_EQ(out.size(), 20u * 19u); // twenty names, each once
        const auto entries = load_entries(take_kit_calls());
        ASSERT_EQ(entries.size(), 20u + 3u + 6u + 6u + 27u + 4u);
        EXPECT_EQ(entries[0], "\"load_image\" \"./image/back01.jpg\" true");
        EXPECT_EQ(entries[19], "\"load_image\" \"./image/back20.jpg\" true");
        EXPECT_EQ(entries[20], "\"load_image\" \"image/タイトル.png\" true");
        EXPECT_EQ(entries[22], "\"load_image\" \"image/gameover.png\" true");
        EXPECT_EQ(entries[23], "\"load_tiles\" \"./image/player.PNG\" true");
        EXPECT_EQ(entries[28], "\"load_tiles\" \"./image/number2.png\" true");
        EXPECT_EQ(entries[29], "\"load_tiles\" \"image/mapchip.png\" true");
        EXPECT_EQ(entries[33], "\"load_tiles\" \"image/gate.png\" false");
        EXPECT_EQ(entries[34], "\"load_tiles\" \"image/エフェクト.png\" true");
        EXPECT_EQ(entries[35], "\"load_sound\" \"sound/se_zugyan.mp3\" true");
        EXPECT_EQ(entries[36], "\"load_sound\" \"sound/kick.wav\" false");
        EXPECT_EQ(entries[53], "\"load_sound\" \"sound/target.wav\" true");
        EXPECT_EQ(entries[61], "\"load_sound\" \"sound/jingle-100511-surprise04-mp3.mp3\" true");
        EXPECT_EQ(entries[62], "\"font\" 28");
        EXPECT_EQ(entries[65], "\"font\" 16");
        EXPECT_EQ(gate_tiles[0], -1);
        EXPECT_EQ(gate_tiles[1], -1);
        EXPECT_EQ(se_kick, -1);
        EXPECT_GE(mapchip_tiles[191], 0);
        // Loading ends by asking for the fade-in and pausing one second.
        EXPECT_EQ(fade_state, FADE_IN);
        EXPECT_FALSE(fade_done);
        EXPECT_EQ(kit_now_ms(), 1000);
        // Drawing the missing gate draws nothing and does not fail.
        kit_draw_image(450, 332, gate_tiles[0], 1);
        EXPECT_NE(take_kit_calls().find("\"file\":null,\"tile\":null"), std::string::npos);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

// The tools and tests start sessions of their own; only the program's
// headless runs print the background names, so theirs load without a word.
TEST(LoadAssets, ASessionWithItsAssetsPrintsNothing) {
    InDataDir in;
    testing::internal::CaptureStdout();
    SessionOptions options;
    const int started = start_session(options);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(started, 0);
    EXPECT_GE(backgrounds[19], 0) << "the backgrounds were not loaded";
}
