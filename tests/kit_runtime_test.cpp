// The headless kit's clock, random numbers, keyboard feed, shutdown,
// screenshots, text and sound.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "kit/kit_scan_codes.h"
#include "kit_test_support.h"

namespace {
using RuntimeTest = KitTest;

std::vector<int> draws(int n, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(kit_random(n));
    return values;
}

TEST_F(RuntimeTest, RandomNumbersRepeatPerSeedAndCoverTheWholeRange) {
    start_test_kit(false, 7);
    const std::vector<int> first = draws(1000, 200);
    start_test_kit(false, 7);
    EXPECT_EQ(draws(1000, 200), first);
    start_test_kit(false, 8);
    EXPECT_NE(draws(1000, 200), first);

    std::set<int> seen;
    for (int value : draws(4, 500)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u); // 4 itself is reachable
    for (int n : {0, -3})
        EXPECT_EQ(kit_random(n), 0);
    for (int value : draws(2147483647, 50))
        EXPECT_GE(value, 0);
}

TEST_F(RuntimeTest, VirtualClockMovesOnlyBySleepsAndWaits) {
    EXPECT_EQ(kit_now_us(), 0);
    kit_clear_screen(nullptr);
    kit_present();
    kit_pump_messages();
    EXPECT_EQ(kit_now_us(), 0);
    kit_sleep_us(16000);
    EXPECT_EQ(kit_now_us(), 16000);
    EXPECT_EQ(kit_now_ms(), 16);
    kit_wait_ms(1000);
    kit_wait_ms(-5);
    kit_sleep_us(-3);
    EXPECT_EQ(kit_now_us(), 1016000);
    EXPECT_EQ(kit_now_ms(), 1016);
    start_test_kit(true);
    EXPECT_EQ(kit_now_ms(), 0);
}

// The frame-time graph's data: intervals between frame starts on the kit's
// clock, the last 120 oldest first, and the frames over 17 ms since start.
TEST_F(RuntimeTest, FrameGraphKeepsTheLastIntervalsAndCountsLateFrames) {
    int64_t kept[120];
    long late = -1;
    EXPECT_EQ(kit_recent_frame_times(kept, &late), 0);
    EXPECT_EQ(late, 0);
    // The first frame starts after a second of loading: kept, never late.
    kit_sleep_us(1000000);
    kit_frame_started();
    // 129 more: exactly 17 ms is on time, one microsecond more is late.
    const int64_t waits[] = {16000, 17000, 17001, 40000, 5000};
    for (int frame = 0; frame < 129; ++frame) {
        kit_sleep_us(waits[frame % 5]);
        kit_frame_started();
    }
    ASSERT_EQ(kit_recent_frame_times(kept, &late), 120);
    EXPECT_EQ(late, 26 + 26); // 17001 and 40000, 26 times each
    // Frames 11..130 kept: the oldest is the 10th wait after the first frame.
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(kept[i], waits[(i + 9) % 5]) << i;
    // A new start forgets them.
    start_test_kit(true);
    EXPECT_EQ(kit_recent_frame_times(kept, &late), 0);
    EXPECT_EQ(late, 0);
}

TEST(KitFrameGraph, ColumnsSpanTwoFramesAndClampBeyond) {
    const struct {
        int64_t us;
        int height, pixels;
    } cases[] = {{0, 60, 0},      {-5, 60, 0},     {16000, 60, 29},  {16667, 60, 30},
                 {33333, 60, 60}, {50000, 60, 60}, {17000, 120, 61}, {8000, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(kit_frame_graph_column(c.us, c.height), c.pixels) << c.us << " in " << c.height;
}

TEST_F(RuntimeTest, FedKeysReplaceTheKeyboard) {
    uint8_t keys[256] = {};
    kit_get_key_states(keys);
    for (uint8_t k : keys)
        ASSERT_EQ(k, 0);
    uint8_t fed[256] = {};
    fed[SCAN_SPACE] = 1;
    fed[SCAN_LEFT] = 1;
    kit_feed_keys(fed);
    fed[SCAN_SPACE] = 0; // the kit keeps its own copy
    kit_get_key_states(keys);
    EXPECT_EQ(keys[SCAN_SPACE], 1);
    EXPECT_EQ(keys[SCAN_LEFT], 1);
    EXPECT_EQ(keys[SCAN_ESCAPE], 0);
    kit_feed_keys(nullptr);
    kit_get_key_states(keys);
    EXPECT_EQ(keys[SCAN_SPACE], 0);
}

TEST_F(RuntimeTest, EndStopsTheFrameLoopAndIsHarmlessTwice) {
    EXPECT_EQ(kit_pump_messages(), 0);
    kit_end();
    EXPECT_NE(kit_pump_messages(), 0);
    kit_end();
    EXPECT_NE(kit_pump_messages(), 0);
    EXPECT_EQ(kit_pixels(), nullptr);
    kit_draw_box(0, 0, 10, 10, kit_colour(255, 0, 0), 1); // no back buffer: nothing to draw on
    EXPECT_EQ(kit_draw_image(0, 0, 0, 0), -1);            // handles died with the kit
}

TEST_F(RuntimeTest, ScreenshotIsA640By480PngOfTheBackBuffer) {
    kit_draw_box(0, 0, 639, 479, kit_colour(10, 20, 30), 1);
    kit_draw_box(5, 6, 5, 6, kit_colour(200, 100, 50), 1);
    const std::string path = testing::TempDir() + "kit_screenshot.png";
    ASSERT_EQ(kit_save_screenshot(path.c_str()), 0);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) |
               (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
    // Read back through the kit itself: the same pixels.
    kit_clear_screen(nullptr);
    const int shot = kit_load_image(path.c_str(), 0);
    kit_draw_image(0, 0, shot, 1);
    EXPECT_EQ(screen_rgb(5, 6), 0xC86432u);
    EXPECT_EQ(screen_rgb(639, 479), 0x0A141Eu);
    std::remove(path.c_str());
    EXPECT_EQ(kit_save_screenshot("/no/such/folder/shot.png"), -1);
}

// The box around every lit pixel of the screen: left, top, right, bottom.
std::vector<int> ink_box() {
    std::vector<int> box = {640, 480, -1, -1};
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen_rgb(x, y) != 0) {
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                       std::max(box[3], y)};
            }
    return box;
}

TEST_F(RuntimeTest, JapaneseTextIsDrawnWithItsTopAtYAndAboutSizeTall) {
    for (int size : {16, 48}) {
        SCOPED_TRACE(size);
        kit_clear_screen(nullptr);
        const int font = kit_create_font(nullptr, size, 2, -1, -1, -1, 0, -1);
        kit_draw_text(100, 200, kit_colour(255, 255, 255), font, "漢字%d", 1);
        const std::vector<int> box = ink_box();
        ASSERT_GE(box[2], 0) << "no text drawn: is a Japanese font installed?";
        EXPECT_NEAR(box[0], 100, size / 8 + 1);
        EXPECT_NEAR(box[1], 200, size / 8 + 1);
        EXPECT_NEAR(box[3] - box[1] + 1, size, size / 4 + 1);
        // Two ideographs and a digit: wider than two ems, narrower than three.
        EXPECT_GT(box[2] - box[0], 2 * size - size / 4);
        EXPECT_LT(box[2] - box[0], 3 * size);
    }
}

TEST_F(RuntimeTest, ThickFontsDrawHeavierStrokesAndBrightnessDimsText) {
    auto lit_pixels = [](int thickness, int brightness) {
        start_test_kit(true);
        kit_set_brightness(brightness, brightness, brightness);
        const int font = kit_create_font(nullptr, 32, thickness, -1, -1, -1, 0, -1);
        kit_draw_text(0, 0, kit_colour(255, 255, 255), font, "ステージ");
        long total = 0;
        uint32_t brightest = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 200; ++x) {
                total += screen_rgb(x, y) & 0xFF;
                brightest = std::max(brightest, screen_rgb(x, y) & 0xFF);
            }
        return std::make_pair(total, brightest);
    };
    const auto regular = lit_pixels(2, 255);
    const auto bold = lit_pixels(3, 255);
    const auto dim = lit_pixels(2, 100);
    EXPECT_GT(bold.first, regular.first * 11 / 10);
    EXPECT_EQ(regular.second, 255u);
    EXPECT_EQ(dim.second, 100u);
}

bool pixel_face_installed() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DotGothic16"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    const bool found = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                       std::string(reinterpret_cast<const char*>(family)) == "DotGothic16";
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

// The pixel face is drawn with hard edges at every size the game uses: each
// pixel is either the text's colour or untouched, never a blend.
TEST_F(RuntimeTest, PixelFaceDrawsWithoutBlur) {
    if (!pixel_face_installed()) GTEST_SKIP() << "DotGothic16 is not installed";
    for (int size : {11, 16, 28, 32, 48})
        for (int thickness : {2, 3}) {
            SCOPED_TRACE("size " + std::to_string(size) + ", thickness " +
                         std::to_string(thickness));
            start_test_kit(true);
            const int font = kit_create_font(nullptr, size, thickness, -1, -1, -1, 0, -1);
            kit_draw_text(0, 0, kit_colour(255, 255, 255), font, "最後尾 EXPERT 123");
            int lit = 0, blended = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 600; ++x) {
                    const uint32_t v = screen_rgb(x, y) & 0xFF;
                    lit += v == 255;
                    blended += v != 0 && v != 255;
                }
            EXPECT_GT(lit, size * 4);
            EXPECT_EQ(blended, 0);
        }
}

TEST_F(RuntimeTest, SoundsLoadHeadlessWithoutPlayingAnything) {
    struct Case {
        const char* file;
        bool loads;
    } cases[] = {{"beep.wav", true},
                 {"silent.mp3", true},
                 {"garbage.png", false},
                 {"missing.wav", false},
                 // A WAV header claiming 24576 channels once made the decoder divide by zero.
                 {"many_channels.wav", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int sound = kit_load_sound(kit_fixture(c.file).c_str(), 3, -1);
        EXPECT_EQ(sound >= 0, c.loads);
        // Plays and stops of any handle are harmless headless.
        for (int i = 0; i < 5; ++i)
            kit_play_sound(sound, 1, 1);
        EXPECT_EQ(kit_stop_sound(sound), 0);
    }
}

TEST(KitProbe, DecodesWholeFilesAndMeasuresLengthAndPeak) {
    int64_t frames = -1;
    int peak = -1;
    // 0.05 s at 8 kHz, a square wave at half volume, resampled to 44.1 kHz.
    ASSERT_TRUE(kit_probe_sound(kit_fixture("beep.wav").c_str(), &frames, &peak));
    EXPECT_NEAR(frames, 2205, 8);
    EXPECT_GT(peak, 12000); // resampling a square wave overshoots a little
    EXPECT_LT(peak, 24000);
    // Four MPEG frames of 1152 samples, all silent.
    ASSERT_TRUE(kit_probe_sound(kit_fixture("silent.mp3").c_str(), &frames, &peak));
    EXPECT_EQ(frames, 4 * 1152);
    EXPECT_EQ(peak, 0);
    EXPECT_FALSE(kit_probe_sound(kit_fixture("garbage.png").c_str(), &frames, &peak));
    EXPECT_FALSE(kit_probe_sound(kit_fixture("missing.mp3").c_str(), &frames, &peak));
    EXPECT_FALSE(kit_probe_sound(kit_fixture("many_channels.wav").c_str(), &frames, &peak));
}
} // namespace
