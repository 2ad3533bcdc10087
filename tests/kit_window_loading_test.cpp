// The window checks a picture's header when the game loads it and leaves the
// decoding to a worker thread, so the window opens at once and the game's
// opening pause covers the work. What the game draws must not change.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cli_support.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "kit/kit_port.h"
#include "kit_test_support.h"

namespace {

namespace fs = std::filesystem;

// A window on SDL's dummy drivers, or the headless kit with pictures.
void start_kit(bool window) {
    kit_end();
    if (window) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    KitOptions options;
    options.headless = !window;
    options.render = true;
    kit_configure(options);
    kit_set_prefs(KitPrefs{});
    ASSERT_EQ(kit_init(), 0) << kit_init_error();
    kit_set_brightness(255, 255, 255);
}

class WindowLoading : public ::testing::Test {
  protected:
    void TearDown() override {
        kit_end();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(dir);
    }
    const std::string dir = make_temp_dir();
};

// Loads a photo, four tiles of a sheet and a sprite and draws them all.
std::vector<uint32_t> load_and_draw() {
    kit_clear_screen(nullptr);
    const int photo = kit_load_image(kit_fixture("photo.jpg").c_str(), 0);
    int tiles[4];
    const int sheet =
        kit_load_image_tiles(kit_fixture("tiles_16x12.png").c_str(), 4, 16, 12, 32, 32, tiles, 0);
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    EXPECT_GE(photo, 0);
    EXPECT_EQ(sheet, 0);
    EXPECT_GE(sprite, 0);
    kit_draw_image(0, 0, photo, 0);
    for (int k = 0; k < 4; ++k)
        kit_draw_image(100 + 40 * k, 300, tiles[k], 1);
    kit_draw_image_mirrored(400, 400, sprite, 1);
    const uint32_t* pixels = kit_pixels();
    return pixels ? std::vector<uint32_t>(pixels, pixels + 640 * 480) : std::vector<uint32_t>{};
}

TEST_F(WindowLoading, PicturesDecodedBesideTheGameDrawAsHeadless) {
    start_kit(true);
    const std::vector<uint32_t> window = load_and_draw();
    start_kit(false);
    const std::vector<uint32_t> headless = load_and_draw();
    ASSERT_EQ(window.size(), headless.size());
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(window == headless);
    size_t lit = 0;
    for (uint32_t p : window)
        lit += (p & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 1000u);
}

// Only the header is read at load: a body that does not decode gives the
// window a picture that draws nothing, where headless refuses the file.
TEST_F(WindowLoading, ABrokenBodyBehindASoundHeaderDrawsNothing) {
    const std::string broken = dir + "/broken.png";
    std::string bytes = read_file(kit_fixture("tiles_16x12.png"));
    for (size_t i = 1000; i < 1200; ++i)
        bytes[i] = '\x55';
    write_file(broken, bytes);
    start_kit(false);
    EXPECT_EQ(kit_load_image(broken.c_str(), 0), -1);
    start_kit(true);
    kit_clear_screen(nullptr);
    const int picture = kit_load_image(broken.c_str(), 0);
    ASSERT_GE(picture, 0);
    EXPECT_EQ(kit_draw_image(0, 0, picture, 0), 0);
    for (int y = 0; y < 384; y += 7)
        for (int x = 0; x < 512; x += 7)
            ASSERT_EQ(screen_rgb(x, y), 0u) << x << "," << y;
}

// Ending the kit while decodes are still queued waits for them and frees
// everything (the sanitizer builds check the memory).
TEST_F(WindowLoading, EndingWithDecodesQueuedIsClean) {
    start_kit(true);
    for (int i = 0; i < 40; ++i)
        ASSERT_GE(kit_load_image(kit_fixture("tiles_16x12.png").c_str(), 0), 0);
    kit_end();
    start_kit(true);
    const int picture = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    EXPECT_EQ(picture, 0); // handles start afresh with the new kit
    EXPECT_EQ(kit_draw_image(0, 0, picture, 1), 0);
}

// The opening pause takes in the start-up: a wait before the first frame ends
// where the clock, which starts no later than the kit, stands at its length.
// Once a frame is shown a wait lasts its whole length again.
TEST_F(WindowLoading, TheOpeningPauseTakesInTheStartUp) {
    start_kit(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // loading, say
    kit_wait_ms(1000);
    // Counted from its call, the pause would end at 1400 ms or later.
    EXPECT_LT(kit_now_ms(), 1300);
    kit_present();
    const int32_t before = kit_now_ms();
    kit_wait_ms(200);
    EXPECT_GE(kit_now_ms() - before, 200);
}

} // namespace
