// The generated data folder: every catalogue file at its size and grid,
// transparency where the game relies on it, enemy and hero bodies inside
// their hitboxes, sounds that decode and are heard, a generator that repeats
// itself byte for byte, a title frame that shows the title, and the icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "cli_support.h"
#include "enemies/enemy.h"
#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "player/attack_boxes.h"
#include "test_support.h"
#include "world/tile_sheet.h"

namespace {

namespace fs = std::filesystem;
const std::string DATA = NUPURIKA_DATA_DIR;

struct PictureHeader {
    bool ok = false;
    int width = 0, height = 0;
    int colour_type = -1; // PNG only; 6 is RGBA
};

uint32_t big_endian(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

PictureHeader png_header(const std::string& path) {
    std::string b = read_file(path);
    PictureHeader h;
    if (b.size() < 26 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
        return h;
    h.ok = true;
    h.width = int(big_endian(b, 16));
    h.height = int(big_endian(b, 20));
    h.colour_type = uint8_t(b[25]);
    return h;
}

PictureHeader jpeg_header(const std::string& path) {
    std::string b = read_file(path);
    PictureHeader h;
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return h;
    for (size_t i = 2; i + 9 < b.size();) {
        if (uint8_t(b[i]) != 0xFF) return h;
        uint8_t marker = uint8_t(b[i + 1]);
        size_t length = size_t(uint8_t(b[i + 2])) << 8 | uint8_t(b[i + 3]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            h.ok = true;
            h.height = int(uint8_t(b[i + 5])) << 8 | uint8_t(b[i + 6]);
            h.width = int(uint8_t(b[i + 7])) << 8 | uint8_t(b[i + 8]);
            return h;
        }
        i += 2 + length;
    }
    return h;
}

struct SheetCase {
    const char* file;
    int width, height; // whole picture
    int columns, rows; // tile grid of the catalogue (1 x 1 for whole pictures)
};

// The map tile sheet: one tile for each tile code.
constexpr int TILE_SHEET_WIDTH = TILE_SHEET_COLUMNS * TILE_SIZE;
constexpr int TILE_SHEET_HEIGHT = TILE_SHEET_ROWS * TILE_SIZE;
constexpr SheetCase TILE_SHEET = {"image/mapchip.png", TILE_SHEET_WIDTH, TILE_SHEET_HEIGHT,
                                  TILE_SHEET_COLUMNS, TILE_SHEET_ROWS};

const SheetCase SHEETS[] = {
    {"image/タイトル.png", 640, 480, 1, 1},
    {"image/gameover.png", 640, 480, 1, 1},
    TILE_SHEET,
    {"image/enemy01.png", 256, 240, 8, 5},
    {"image/enemy02.png", 512, 256, 8, 4},
    {"image/最後尾.png", 320, 80, 4, 1},
    {"image/gate.png", 96, 96, 2, 1},
    {"image/エフェクト.png", 512, 512, 8, 8},
    {"image/player.PNG", 256, 240, 8, 5},
    {"image/player2.PNG", 256, 240, 4, 5},
    {"image/player3.PNG", 320, 320, 5, 5},
    {"image/statusbar.png", 192, 256, 1, 4},
    {"image/number.png", 320, 64, 10, 1},
    {"image/number2.png", 160, 24, 10, 1},
};

TEST(GeneratedPictures, EverySheetHasItsSizeGridAndAlpha) {
    for (const SheetCase& c : SHEETS) {
        SCOPED_TRACE(c.file);
        PictureHeader h = png_header(DATA + "/" + c.file);
        ASSERT_TRUE(h.ok);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
        EXPECT_EQ(h.width % c.columns, 0);
        EXPECT_EQ(h.height % c.rows, 0);
        EXPECT_EQ(h.colour_type, 6); // RGBA: every sheet is drawn with transparency
    }
    // The game opens the hero's sheets as "./image/player.PNG": the same files.
    EXPECT_TRUE(fs::exists(DATA + "/./image/player.PNG"));
}

TEST(GeneratedPictures, StartPromptFitsBesideTheCaptions) {
    PictureHeader h = png_header(DATA + "/image/space.png");
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(h.colour_type, 6);
    // drawn at (368, 186) above the caption line at y 220
    EXPECT_LE(368 + h.width, 640);
    EXPECT_LE(186 + h.height, 220);
}

TEST(GeneratedPictures, TwentyFullScreenJpegBackgrounds) {
    for (int n = 1; n <= 20; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/image/back%02d.jpg", n);
        SCOPED_TRACE(name);
        PictureHeader h = jpeg_header(DATA + name);
        ASSERT_TRUE(h.ok);
        EXPECT_EQ(h.width, 640);
        EXPECT_EQ(h.height, 480);
    }
    EXPECT_FALSE(fs::exists(DATA + "/image/back21.jpg"));
}

// The non-black pixels of one drawn image: how many, and their bounds.
struct Drawn {
    int pixels = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Draws tiles through the headless kit onto a black screen and measures them.
class DrawnTiles : public ::testing::Test {
  protected:
    void SetUp() override {
        start_headless_game(true);
        kit_set_brightness(255, 255, 255); // a fresh game starts dark, fading in
    }
    void TearDown() override { kit_end(); }

    std::vector<int> load(const char* file, int count, int columns, int rows, int w, int h) {
        std::vector<int> handles(size_t(count), -1);
        kit_load_image_tiles((DATA + "/" + file).c_str(), count, columns, rows, w, h,
                             handles.data(), 0);
        return handles;
    }

    // Non-black pixels of one image drawn at (100, 100), in the image's own coordinates.
    Drawn draw(int image, int w, int h) {
        kit_clear_screen(nullptr);
        kit_draw_image(100, 100, image, 1);
        const uint32_t* px = kit_pixels();
        Drawn d;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((px[(100 + y) * 640 + 100 + x] & 0xFFFFFFu) != 0) {
                    ++d.pixels;
                    d.left = std::min(d.left, x), d.right = std::max(d.right, x);
                    d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
                }
        return d;
    }
};

TEST_F(DrawnTiles, AirIsInvisibleAndBlocksAreSolid) {
    std::vector<int> tiles = load(TILE_SHEET.file, TILE_IMAGES, TILE_SHEET_COLUMNS, TILE_SHEET_ROWS,
                                  TILE_SIZE, TILE_SIZE);
    const auto tile = [&](int code) { return draw(tiles[size_t(code)], TILE_SIZE, TILE_SIZE); };
    const int whole = TILE_SIZE * TILE_SIZE;
    ASSERT_NE(tiles[191], -1);
    EXPECT_EQ(tile(191).pixels, 0) << "tile 191 is drawn wherever there is air";
    EXPECT_EQ(tile(48).pixels, whole) << "the item block";
    EXPECT_EQ(tile(49).pixels, whole) << "the used block";
    // Solid terrain reads as solid: almost all of its cell is covered.
    for (int code = 0; code < SOLID_BELOW; ++code) {
        SCOPED_TRACE(code);
        EXPECT_GE(tile(code).pixels, whole * 6 / 10);
    }
    // Everything a map can show has a picture, apart from the hidden block 63.
    for (int code : {56, 57, 58, 59, 60, 61, 62, 64, 65,  66,  67,
                     68, 79, 80, 81, 96, 97, 98, 99, 100, 101, 176})
        EXPECT_GT(tile(code).pixels, 40) << code;
}

// A body matches its hitbox when it covers most of the box and strays at most a
// few pixels out of it (outline, a flower, a fuse).
void expect_body_fits(const Drawn& d, int left, int top, int right, int bottom) {
    const int slack = 5;
    EXPECT_GE(d.left, left - slack);
    EXPECT_GE(d.top, top - slack);
    EXPECT_LE(d.right, right + slack);
    EXPECT_LE(d.bottom, bottom + slack);
    EXPECT_GE(std::min(d.right, right) - std::max(d.left, left), (right - left) * 7 / 10);
    EXPECT_GE(std::min(d.bottom, bottom) - std::max(d.top, top), (bottom - top) * 7 / 10);
}

// The application icon at every installed size: square RGBA, the creature
// filling most of it, and clear corners for any desktop colour behind it.
TEST_F(DrawnTiles, TheIconIsDrawnAtEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string file = DATA + "/icons/nupurika_" + std::to_string(size) + ".png";
        SCOPED_TRACE(file);
        const PictureHeader h = png_header(file);
        ASSERT_TRUE(h.ok);
        EXPECT_EQ(h.width, size);
        EXPECT_EQ(h.height, size);
        EXPECT_EQ(h.colour_type, 6);
        const int image = kit_load_image(file.c_str(), 0);
        ASSERT_NE(image, -1);
        const Drawn d = draw(image, size, size);
        EXPECT_GE(d.right - d.left + 1, size * 3 / 4);
        EXPECT_GE(d.bottom - d.top + 1, size * 3 / 4);
        EXPECT_LT(d.pixels, size * size * 9 / 10) << "the corners are not clear";
    }
}

TEST_F(DrawnTiles, EnemyBodiesFillTheirHitboxesInEveryFrame) {
    std::vector<int> small = load("image/enemy01.png", 40, 8, 5, 32, 48);
    std::vector<int> large = load("image/enemy02.png", 32, 8, 4, 64, 64);
    for (int kind = 0; kind < ENEMY_KINDS; ++kind)
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " frame " + std::to_string(frame));
            const EnemyKind& k = enemy_kinds[kind];
            const bool is_large = kind >= FIRST_LARGE_KIND;
            int image = is_large ? large[size_t((kind - FIRST_LARGE_KIND) * 4 + frame)]
                                 : small[size_t(kind * 4 + frame)];
            ASSERT_NE(image, -1);
            expect_body_fits(draw(image, is_large ? 64 : 32, is_large ? 64 : 48), k.box_left,
                             k.box_top, k.box_right, k.box_bottom);
        }
}

TEST_F(DrawnTiles, HeroStandsInItsHitboxAndKicksAsFarAsTheKickReaches) {
    std::vector<int> hero = load("image/player.PNG", 40, 8, 5, 32, 48);
    for (int tile : {0, 1, 2, 3, 8, 9, 10, 11}) {
        SCOPED_TRACE(tile);
        Drawn d = draw(hero[size_t(tile)], 32, 48);
        expect_body_fits(d, 6, 6, 25, 43);
        if (tile >= 8) {
            EXPECT_GE(d.bottom, 42) << "standing frames reach the feet line";
        }
    }
    std::vector<int> attacks = load("image/player2.PNG", 20, 4, 5, 64, 48);
    Drawn kick = draw(attacks[5], 64, 48);
    EXPECT_GE(kick.right, KICK_BOX.right - 3) << "the foot reaches into the kick's box";
    EXPECT_LE(kick.right, KICK_BOX.right + 3);
}

TEST_F(DrawnTiles, ShotStaysInsideTheGunsAttackBox) {
    std::vector<int> effects = load("image/エフェクト.png", 64, 8, 8, 64, 64);
    Drawn shot = draw(effects[3], 64, 64);
    ASSERT_GT(shot.pixels, 20);
    EXPECT_GE(shot.left, 0);
    EXPECT_LE(shot.right, SHOT_BOX.right);
    EXPECT_GE(shot.top, SHOT_BOX.top);
    EXPECT_LE(shot.bottom, SHOT_BOX.bottom);
}

struct SoundCase {
    const char* file;
    double shortest, longest; // seconds
    bool music = false;       // a loop mixed under the effects
};

const SoundCase SOUNDS[] = {
    {"se_zugyan.mp3", 0.1, 2},
    {"kick.wav", 0.05, 1},
    {"se_pow_1.mp3", 0.05, 1.5},
    {"se_coinget_1.mp3", 0.1, 1.5},
    {"kazekiri.wav", 0.1, 1.5},
    {"jump2.wav", 0.1, 1.5},
    {"kime.wav", 0.2, 2},
    {"jingle-090401-clear03-mp3.mp3", 1, 6},
    {"jingle_item01.mp3", 0.5, 4},
    {"se_attacksword_4.wav", 0.1, 1.5},
    {"equip_get.wav", 0.2, 2},
    {"box.wav", 0.05, 1},
    {"gun.wav", 0.1, 1},
    {"timeup.wav", 0.5, 3},
    {"oneup.wav", 0.3, 2},
    {"gameover.wav", 1, 4},
    {"gameover2.wav", 1, 4},
    {"cursor.wav", 0.02, 0.5},
    {"target.wav", 0.1, 1.5},
    {"hageshii41-110921-yakouseisystem-mp3.mp3", 30, 60, true},
    {"nv36rm2.mp3", 30, 60, true},
    {"hageshii33-110124-hyouryuusoldier-mp3.mp3", 30, 60, true},
    {"hageshii07-070217-kazegakirisaku-mp3.mp3", 30, 60, true},
    {"hageshii09-070421-chikarawodashikire-mp3.mp3", 30, 60, true},
    {"yasashii05-070512-nonbirimarutagoya-mp3.mp3", 30, 60, true},
    {"tanoshii21-110124-mukautokorotekinashi-mp3.mp3", 20, 60, true},
    {"jingle-100511-surprise04-mp3.mp3", 2, 8},
};

TEST(GeneratedSounds, EverySoundDecodesAtItsLengthAndIsHeard) {
    for (const SoundCase& c : SOUNDS) {
        SCOPED_TRACE(c.file);
        int64_t frames = 0;
        int peak = 0;
        ASSERT_TRUE(kit_probe_sound((DATA + "/sound/" + c.file).c_str(), &frames, &peak));
        double seconds = double(frames) / 44100;
        EXPECT_GE(seconds, c.shortest);
        EXPECT_LE(seconds, c.longest);
        EXPECT_GT(peak, 8000) << "loud enough to hear";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(DATA + "/sound"), fs::directory_iterator()),
              std::size(SOUNDS));
}

// The mix: effects between -16 and -12 dB RMS, music between -19 and -16, no
// peak over -1 dBFS, no DC offset, and one-shots that start and stop silently.
TEST(GeneratedSounds, EverySoundIsMixedToItsLoudnessWindow) {
    for (const SoundCase& c : SOUNDS) {
        SCOPED_TRACE(c.file);
        int64_t frames = 0;
        int peak = 0;
        KitSoundLevels levels;
        ASSERT_TRUE(kit_probe_sound((DATA + "/sound/" + c.file).c_str(), &frames, &peak, &levels));
        double rms_db = 20 * std::log10(levels.rms);
        EXPECT_GE(rms_db, c.music ? -19 : -16);
        EXPECT_LE(rms_db, c.music ? -16 : -12);
        EXPECT_LE(20 * std::log10(peak / 32768.0), -1);
        EXPECT_LT(std::fabs(levels.mean), 0.005);
        if (!c.music) {
            EXPECT_LT(levels.edge, 0.01) << "clicks at the start or end";
        }
    }
}

// Every file under a folder, by relative path, with its bytes.
std::map<std::string, std::string> folder_contents(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = read_file(entry.path().string());
    return files;
}

TEST(AssetGenerator, TwoRunsWriteIdenticalBytes) {
    std::string first = make_temp_dir(), second = make_temp_dir();
    ASSERT_EQ(std::system((std::string("'") + NUPURIKA_ASSETGEN + "' '" + first + "'").c_str()), 0);
    ASSERT_EQ(std::system((std::string("'") + NUPURIKA_ASSETGEN + "' '" + second + "'").c_str()),
              0);
    auto a = folder_contents(first), b = folder_contents(second);
    EXPECT_GT(a.size(), 50u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(b[name] == bytes) << name << " differs between runs";
    }
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(AssetGenerator, RefusesAMissingOutputFolderArgument) {
    EXPECT_NE(std::system((std::string("'") + NUPURIKA_ASSETGEN + "' 2>/dev/null").c_str()), 0);
}

TEST(TitleFrame, HeadlessScreenshotShowsTheTitlePicture) {
    std::string dir = make_temp_dir();
    std::string shot = dir + "/title.png";
    RunResult run = run_nupurika(
        {"--headless", "--frames", "40", "--screenshot", "40:" + shot, "--data-dir", DATA});
    ASSERT_EQ(run.status, 0) << run.err;
    start_headless_game(true);
    kit_set_brightness(255, 255, 255);
    int image = kit_load_image(shot.c_str(), 0);
    ASSERT_NE(image, -1);
    kit_clear_screen(nullptr);
    kit_draw_image(0, 0, image, 0);
    const uint32_t* px = kit_pixels();
    std::set<uint32_t> colours(px, px + 640 * 480);
    EXPECT_GT(colours.size(), 40u) << "a picture, not a blank or flat screen";
    // the quiet caption panel is light where the hi-score line is printed
    uint32_t panel = px[250 * 640 + 600];
    EXPECT_GT((panel >> 16 & 0xFF) + (panel >> 8 & 0xFF) + (panel & 0xFF), 600u);
    kit_end();
    fs::remove_all(dir);
}

} // namespace
