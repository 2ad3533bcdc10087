// Recording of kit calls: the exact JSON of every operation, and a run
// without rendering that records the same calls but touches no pixel.
#include <string>

#include "kit_test_support.h"

namespace {
using TraceTest = KitTest;

// Each case makes one kit call and compares the whole log with one JSON object, so a missing key,
// a changed key order or an extra record fails it.
TEST_F(TraceTest, EveryOperationRecordsItsObject) {
    const std::string sheet = kit_fixture("tiles_16x12.png");
    const std::string sprite_file = kit_fixture("sprite.png");
    const std::string beep_file = kit_fixture("beep.wav");
    const std::string missing = kit_fixture("missing.png");
    int tiles[192];
    kit_load_image_tiles(sheet.c_str(), 192, 16, 12, 32, 32, tiles, 0);
    const int sprite = kit_load_image(sprite_file.c_str(), 0);
    const int lost = kit_load_image(missing.c_str(), 0);
    const int beep = kit_load_sound(beep_file.c_str(), 3, -1);
    const int font = kit_create_font(nullptr, 16, 3, -1, -1, -1, 0, -1);
    // The loads and the font above were recorded too. Taking the log here throws those entries
    // away, so the first case sees its own call alone.
    kit_trace_take();

    // Several cases pass values out of range and expect the clamped ones in the log:
    // kit_colour(300, 0, 5) gives [255,0,5], brightness (-1, 128, 256) gives [0,128,255] and a
    // blend amount of 400 gives 255. A handle that names nothing is recorded as null and the call
    // is still logged.
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture. Whatever handle a case needs
        // has to come in through these parameters.
        void (*call)(int tile, int sprite, int lost, int beep, int font);
        std::string expected;
    } cases[] = {
        {"tile", [](int t, int, int, int, int) { kit_draw_image(3, -4, t, 1); },
         "{\"op\":\"image\",\"file\":\"" + sheet +
             "\",\"tile\":17,\"x\":3,\"y\":-4,\"mirrored\":false,\"transparent\":true}"},
        {"whole", [](int, int s, int, int, int) { kit_draw_image_mirrored(5, 6, s, 0); },
         "{\"op\":\"image\",\"file\":\"" + sprite_file +
             "\",\"tile\":null,\"x\":5,\"y\":6,\"mirrored\":true,\"transparent\":false}"},
        {"invalid", [](int, int, int l, int, int) { kit_draw_image(1, 2, l, 1); },
         "{\"op\":\"image\",\"file\":null,\"tile\":null,\"x\":1,\"y\":2,\"mirrored\":false,"
         "\"transparent\":true}"},
        {"text",
         [](int, int, int, int, int f) {
             // The text is logged after formatting, with the quotes, the backslash and the newline
             // escaped, while the Japanese letters stay as they are.
             kit_draw_text(7, 8, kit_colour(1, 2, 3), f, "%s \"%d\"\\\n", "スコア", 42);
         },
         "{\"op\":\"text\",\"text\":\"スコア \\\"42\\\"\\\\\\n\",\"x\":7,\"y\":8,"
         "\"colour\":[1,2,3],\"font_size\":16,\"font_thickness\":3}"},
        {"text without font",
         [](int, int, int, int, int) { kit_draw_text(0, 0, kit_colour(9, 9, 9), 99, "a\x01"); },
         "{\"op\":\"text\",\"text\":\"a\\u0001\",\"x\":0,\"y\":0,\"colour\":[9,9,9],"
         "\"font_size\":null,\"font_thickness\":null}"},
        {"box", [](int, int, int, int, int) { kit_draw_box(1, 2, 3, 4, kit_colour(300, 0, 5), 1); },
         "{\"op\":\"box\",\"x1\":1,\"y1\":2,\"x2\":3,\"y2\":4,\"colour\":[255,0,5],\"filled\":"
         "true}"},
        {"brightness", [](int, int, int, int, int) { kit_set_brightness(-1, 128, 256); },
         "{\"op\":\"brightness\",\"value\":[0,128,255]}"},
        {"blend", [](int, int, int, int, int) { kit_set_blend(1, 400); },
         "{\"op\":\"blend\",\"mode\":1,\"amount\":255}"},
        {"play", [](int, int, int, int b, int) { kit_play_sound(b, 3, 1); },
         "{\"op\":\"play\",\"file\":\"" + beep_file + "\",\"mode\":3,\"from_start\":1}"},
        {"play invalid", [](int, int, int, int, int) { kit_play_sound(-1, 1, 1); },
         "{\"op\":\"play\",\"file\":null,\"mode\":1,\"from_start\":1}"},
        {"stop", [](int, int, int, int b, int) { kit_stop_sound(b); },
         "{\"op\":\"stop\",\"file\":\"" + beep_file + "\"}"},
        {"wait", [](int, int, int, int, int) { kit_wait_ms(1000); },
         "{\"op\":\"wait\",\"ms\":1000}"},
        {"font",
         [](int, int, int, int, int) { kit_create_font(nullptr, 28, 2, -1, -1, -1, 0, -1); },
         "{\"op\":\"font\",\"size\":28,\"thickness\":2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry 17 of the handles is passed, and the "tile" case expects "tile":17: the log gives
        // the place in the sheet, not the handle.
        c.call(tiles[17], sprite, lost, beep, font);
        EXPECT_EQ(kit_trace_take(), c.expected);
    }
}

TEST_F(TraceTest, LoadsRecordThePathAndWhetherTheyWorked) {
    int tiles[4];
    kit_load_image("image/none.png", 0);
    kit_load_image_tiles("./image/none.PNG", 4, 2, 2, 16, 8, tiles, 0);
    kit_load_sound("sound/none.mp3", 3, -1);
    kit_load_image(kit_fixture("photo.jpg").c_str(), 0);
    // Paths are logged as the caller wrote them, with the leading "./" and the capitals of
    // "none.PNG" kept. Entries are joined by commas with no brackets round them.
    EXPECT_EQ(kit_trace_take(),
              "{\"op\":\"load_image\",\"file\":\"image/none.png\",\"ok\":false},"
              "{\"op\":\"load_tiles\",\"file\":\"./image/none.PNG\",\"count\":4,\"columns\":2,"
              "\"rows\":2,\"width\":16,\"height\":8,\"ok\":false},"
              "{\"op\":\"load_sound\",\"file\":\"sound/none.mp3\",\"ok\":false},"
              "{\"op\":\"load_image\",\"file\":\"" +
                  kit_fixture("photo.jpg") + "\",\"ok\":true}");
    // Taking the log empties it, which the case loop above relies on too.
    EXPECT_EQ(kit_trace_take(), "");
}

TEST_F(TraceTest, NothingIsRecordedWhileRecordingIsOff) {
    kit_trace_enable(false);
    // This box must not turn up once recording is on again: calls made while it is off are
    // dropped, not kept for later.
    kit_draw_box(0, 0, 1, 1, 0, 1);
    kit_trace_enable(true);
    kit_set_blend(1, 7);
    EXPECT_EQ(kit_trace_take(), "{\"op\":\"blend\",\"mode\":1,\"amount\":7}");
}

// The same calls with and without pixels: the trace must not change.
std::string run_scene() {
    int tiles[192];
    kit_load_image_tiles(kit_fixture("tiles_16x12.png").c_str(), 192, 16, 12, 32, 32, tiles, 0);
    // Aimed at the last two entries, 190 and 191, so the drawing loop below also runs with
    // whatever handles this load leaves there.
    kit_load_image_tiles(kit_fixture("garbage.png").c_str(), 2, 2, 1, 8, 8, tiles + 190, 0);
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    const int font = kit_create_font(nullptr, 11, 2, -1, -1, -1, 0, -1);
    const int beep = kit_load_sound(kit_fixture("beep.wav").c_str(), 3, -1);
    const int silent = kit_load_sound(kit_fixture("silent.mp3").c_str(), 3, -1);
    const int junk = kit_load_sound(kit_fixture("garbage.png").c_str(), 3, -1);
    kit_clear_screen(nullptr);
    kit_set_brightness(200, 200, 200);
    // Twenty tiles of 32 pixels fill the 640-pixel width. The last, k = 191, lands at column 11 of
    // row 9, that is (352, 288), so the whole sheet is on the screen.
    for (int k = 0; k < 192; ++k)
        kit_draw_image((k % 20) * 32, (k / 20) * 32, tiles[k], 1);
    kit_draw_image_mirrored(50, 60, sprite, 1);
    kit_draw_text(10, 10, kit_colour(255, 255, 255), font, "SCORE %06d", 1234);
    kit_play_sound(beep, 1, 1);
    kit_play_sound(silent, 3, 1);
    kit_play_sound(junk, 1, 1);
    kit_wait_ms(16);
    return kit_trace_take();
}

TEST(KitNoRender, RecordsTheSameCallsWithoutAnyPixelWork) {
    start_test_kit(true);
    // Kept as a string before the next start, because start_test_kit ends this kit and empties the
    // log.
    const std::string rendered = run_scene();
    ASSERT_NE(kit_pixels(), nullptr);
    EXPECT_NE(screen_rgb(0, 0), 0u);

    start_test_kit(false);
    const std::string bare = run_scene();
    // With no back buffer there is nothing for screen_rgb to read, so it must not be called in
    // this half.
    EXPECT_EQ(kit_pixels(), nullptr);
    EXPECT_EQ(kit_save_screenshot("never-written.png"), -1);
    EXPECT_EQ(bare, rendered);
    // Equal logs alone would not show that the scene covered this load, as both could lack it.
    EXPECT_NE(bare.find("\"load_tiles\",\"file\":\"" + kit_fixture("garbage.png")),
              std::string::npos);
    // This test does not use the KitTest fixture, so it has to do the fixture's tidying itself.
    kit_trace_enable(false);
    kit_end();
}
} // namespace
