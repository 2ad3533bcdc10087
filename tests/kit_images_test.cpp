// Pictures on the headless kit: slicing, transparency, mirroring, brightness,
// blend, boxes, clipping and failed loads, read back from the back buffer.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit_test_support.h"

namespace {
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t BLUE = 0x0000FF;

// Colour of tile k in the fixture sheet.
uint32_t tile_colour(int k) {
    return (static_cast<uint32_t>(k) << 16) | (static_cast<uint32_t>(255 - k) << 8) | 7;
}

int load_sheet(int* handles) {
    return kit_load_image_tiles(kit_fixture("tiles_16x12.png").c_str(), 192, 16, 12, 32, 32,
                                handles, 0);
}

using ImageTest = KitTest;

TEST_F(ImageTest, SheetTilesRunLeftToRightThenTopToBottom) {
    int tiles[192];
    ASSERT_EQ(load_sheet(tiles), 0);
    for (int tile : {0, 1, 15, 16, 17, 191}) {
        SCOPED_TRACE(tile);
        kit_clear_screen(nullptr);
        kit_draw_image(100, 100, tiles[tile], 0);
        // The whole 32 x 32 cell and nothing around it.
        EXPECT_EQ(screen_rgb(100, 100), tile_colour(tile));
        EXPECT_EQ(screen_rgb(131, 131), tile_colour(tile));
        EXPECT_EQ(screen_rgb(132, 100), BLACK);
        EXPECT_EQ(screen_rgb(100, 132), BLACK);
        EXPECT_EQ(screen_rgb(99, 99), BLACK);
    }
    // Tile 17 is column 1, row 1 of the sheet: pixels 32..63 both ways.
    const int whole = kit_load_image(kit_fixture("tiles_16x12.png").c_str(), 0);
    kit_draw_image(-32, -32, whole, 0);
    EXPECT_EQ(screen_rgb(0, 0), tile_colour(17));
    EXPECT_EQ(screen_rgb(31, 31), tile_colour(17));
}

TEST_F(ImageTest, TransparencyFollowsThePicturesAlphaOnlyWhenAsked) {
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    ASSERT_GE(sprite, 0);
    kit_draw_image(0, 0, sprite, 1);
    EXPECT_EQ(screen_rgb(0, 0), RED);
    EXPECT_EQ(screen_rgb(4, 0), BLACK);     // alpha 0 leaves the screen
    EXPECT_EQ(screen_rgb(6, 1), 0x808080u); // white at alpha 128 over black
    kit_draw_image(0, 10, sprite, 0);
    EXPECT_EQ(screen_rgb(4, 10), BLUE);
    EXPECT_EQ(screen_rgb(7, 11), 0xFFFFFFu);
}

TEST_F(ImageTest, MirroredDrawFlipsWithinTheSameBox) {
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    kit_draw_image_mirrored(10, 0, sprite, 0);
    EXPECT_EQ(screen_rgb(10, 0), 0xFFFFFFu); // the rightmost column first
    EXPECT_EQ(screen_rgb(12, 0), BLUE);
    EXPECT_EQ(screen_rgb(14, 0), RED);
    EXPECT_EQ(screen_rgb(17, 1), RED);
    EXPECT_EQ(screen_rgb(18, 0), BLACK);
    EXPECT_EQ(screen_rgb(9, 0), BLACK);
}

TEST_F(ImageTest, BrightnessScalesEveryChannelAfterClamping) {
    int tiles[192];
    load_sheet(tiles);
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    kit_set_brightness(128, 300, -5);
    int rgb[3];
    kit_brightness(rgb);
    EXPECT_EQ(rgb[0], 128);
    EXPECT_EQ(rgb[1], 255);
    EXPECT_EQ(rgb[2], 0);
    kit_draw_image(0, 0, sprite, 0);     // red 255 -> 128
    kit_draw_image(0, 4, tiles[100], 0); // (100, 155, 7) -> (50, 155, 0)
    kit_draw_box(0, 40, 3, 43, kit_colour(255, 255, 255), 1);
    kit_draw_text(0, 60, kit_colour(255, 255, 255), -1, "no font");
    EXPECT_EQ(screen_rgb(0, 0), 0x800000u);
    EXPECT_EQ(screen_rgb(0, 4), 0x329B00u);
    EXPECT_EQ(screen_rgb(3, 43), 0x80FF00u);
}

TEST_F(ImageTest, BlendDrawsAtTheGivenOpacity) {
    int tiles[192];
    load_sheet(tiles);
    kit_draw_box(0, 0, 9, 9, kit_colour(0, 0, 200), 1);
    kit_set_blend(1, 51); // one fifth
    kit_draw_box(0, 0, 9, 9, kit_colour(255, 255, 0), 1);
    EXPECT_EQ(screen_rgb(5, 5), 0x3333A0u); // 255/5 = 51, 200*4/5 = 160
    kit_set_blend(1, 0);
    kit_draw_image(20, 0, tiles[5], 0);
    EXPECT_EQ(screen_rgb(20, 0), BLACK);
    kit_set_blend(1, 999); // clamped to opaque
    kit_draw_image(20, 0, tiles[5], 0);
    EXPECT_EQ(screen_rgb(20, 0), tile_colour(5));
}

TEST_F(ImageTest, BoxCornersAreInclusiveAndOutlinesStayHollow) {
    kit_draw_box(10, 20, 13, 22, kit_colour(0, 255, 0), 1);
    for (int x = 9; x <= 14; ++x)
        for (int y = 19; y <= 23; ++y) {
            const bool inside = x >= 10 && x <= 13 && y >= 20 && y <= 22;
            EXPECT_EQ(screen_rgb(x, y), inside ? 0x00FF00u : BLACK) << x << "," << y;
        }
    // Corners given the other way round make the same outline.
    kit_draw_box(40, 45, 30, 40, kit_colour(255, 0, 0), 0);
    EXPECT_EQ(screen_rgb(30, 40), RED);
    EXPECT_EQ(screen_rgb(40, 45), RED);
    EXPECT_EQ(screen_rgb(30, 43), RED);
    EXPECT_EQ(screen_rgb(35, 42), BLACK);
    EXPECT_EQ(screen_rgb(41, 45), BLACK);
}

TEST_F(ImageTest, DrawingIsClippedAtEveryEdge) {
    int tiles[192];
    load_sheet(tiles);
    kit_draw_image(-16, -16, tiles[3], 0);
    kit_draw_image(624, 464, tiles[4], 0);
    kit_draw_image(700, 0, tiles[5], 0);
    kit_draw_box(-100, 470, 1000, 2000, kit_colour(0, 0, 255), 1);
    EXPECT_EQ(screen_rgb(0, 0), tile_colour(3));
    EXPECT_EQ(screen_rgb(15, 15), tile_colour(3));
    EXPECT_EQ(screen_rgb(16, 16), BLACK);
    EXPECT_EQ(screen_rgb(639, 0), BLACK);
    EXPECT_EQ(screen_rgb(624, 464), tile_colour(4));
    EXPECT_EQ(screen_rgb(639, 469), tile_colour(4));
    EXPECT_EQ(screen_rgb(639, 479), BLUE);
    EXPECT_EQ(screen_rgb(0, 470), BLUE);
}

// A copy of a fixture with some bytes replaced, in the temporary folder.
std::string patched_copy(const std::string& from, const std::string& name, size_t at,
                         const std::string& bytes) {
    std::ifstream in(kit_fixture(from.c_str()), std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    data.replace(at, bytes.size(), bytes);
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
}

TEST_F(ImageTest, FailedLoadsGiveInvalidHandlesThatDrawNothing) {
    // A 1 x 1 BMP is a valid picture, but not one of ours.
    const std::string bmp = testing::TempDir() + "disguised.png";
    std::ofstream(bmp, std::ios::binary)
        << std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"
                       "\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\x00\x00\x00",
                       58);
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", kit_fixture("no_such_picture.png")},
        {"garbage", kit_fixture("garbage.png")},
        {"null", ""},
        // Headers that ask for far more memory than any picture needs.
        {"jpeg of 2320 x 6416", kit_fixture("huge_header.jpg")},
        {"png of 65536 x 16",
         patched_copy("sprite.png", "wide.png", 16, std::string("\0\x01\0\0\0\0\0\x10", 8))},
        // The last chunk claims bytes the file does not have.
        {"png cut short", patched_copy("sprite.png", "cut.png", 68, std::string("\0\0\x10\0", 4))},
        {"bmp", bmp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* path = c.path.empty() ? nullptr : c.path.c_str();
        EXPECT_EQ(kit_load_image(path, 0), -1);
        int tiles[4] = {7, 7, 7, 7};
        EXPECT_EQ(kit_load_image_tiles(path, 4, 2, 2, 8, 8, tiles, 0), -1);
        for (int t : tiles)
            EXPECT_EQ(t, -1);
        kit_draw_image(0, 0, tiles[0], 1);
        kit_draw_image_mirrored(0, 0, tiles[1], 0);
    }
    kit_draw_image(0, 0, 12345, 0);
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7)
            ASSERT_EQ(screen_rgb(x, y), BLACK);
}

TEST_F(ImageTest, OpaquePicturesLookTheSameWithAndWithoutTransparencyAtAnyOffset) {
    // An opaque picture takes the row-copy path without transparency and the
    // block-skipping path with it; odd offsets leave rows with ragged ends.
    const int sheet = kit_load_image(kit_fixture("tiles_16x12.png").c_str(), 0);
    ASSERT_GE(sheet, 0);
    for (const int offset : {-3, 0, 5, 131}) {
        kit_clear_screen(nullptr);
        kit_draw_image(offset, offset / 2, sheet, 0);
        const std::vector<uint32_t> opaque(kit_pixels(), kit_pixels() + 640 * 480);
        kit_clear_screen(nullptr);
        kit_draw_image(offset, offset / 2, sheet, 1);
        EXPECT_TRUE(std::equal(opaque.begin(), opaque.end(), kit_pixels())) << offset;
    }
}

TEST_F(ImageTest, AClearHoldsUnderEveryDrawThatDoesNotCoverTheScreen) {
    const int sheet = kit_load_image(kit_fixture("tiles_16x12.png").c_str(), 0);
    const int sprite = kit_load_image(kit_fixture("sprite.png").c_str(), 0);
    const auto cleared_then = [&](auto draw) {
        kit_draw_image(0, 0, sheet, 0); // leftovers of an earlier frame
        kit_clear_screen(nullptr);
        draw();
    };
    cleared_then([&] { kit_draw_image(0, 0, sprite, 1); });
    EXPECT_EQ(screen_rgb(4, 0), BLACK); // through the sprite's transparent pixel
    EXPECT_EQ(screen_rgb(100, 100), BLACK);
    cleared_then([&] { kit_draw_box(300, 300, 310, 310, kit_colour(255, 255, 255), 1); });
    EXPECT_EQ(screen_rgb(100, 100), BLACK);
    // A full-screen picture one column off, or see-through, leaves the clear
    // to show; the see-through one is compared with a draw over an explicit clear.
    const int back =
        kit_load_image((std::string(NUPURIKA_DATA_DIR) + "/image/back01.jpg").c_str(), 0);
    ASSERT_GE(back, 0);
    cleared_then([&] { kit_draw_image(1, 0, back, 0); });
    EXPECT_EQ(screen_rgb(0, 0), BLACK);
    kit_set_blend(1, 128);
    const int whole[4] = {0, 0, 640, 480};
    kit_draw_image(0, 0, sheet, 0);
    kit_clear_screen(whole);
    kit_draw_image(0, 0, back, 0);
    const uint32_t over_black = screen_rgb(100, 100);
    cleared_then([&] { kit_draw_image(0, 0, back, 0); });
    EXPECT_EQ(screen_rgb(100, 100), over_black);
    kit_set_blend(1, 255);
}

TEST_F(ImageTest, JpegLoadsAndClearResetsToBlack) {
    const int photo = kit_load_image(kit_fixture("photo.jpg").c_str(), 0);
    ASSERT_GE(photo, 0);
    kit_draw_image(0, 0, photo, 1);
    const uint32_t p = screen_rgb(8, 8); // about (0x30, 0x80, 0xC0)
    EXPECT_NEAR(static_cast<int>(p >> 16), 0x30, 4);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 4);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0xC0, 4);
    EXPECT_EQ(screen_rgb(16, 16), BLACK);
    EXPECT_EQ(kit_clear_screen(nullptr), 0);
    EXPECT_EQ(screen_rgb(8, 8), BLACK);
}
} // namespace
