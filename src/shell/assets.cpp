/*
 * Holds the handles of pictures, sounds and fonts as globals and fills them from tables that pair
 * a path with its destination. Handles begin at -1, and load_assets then runs the loaders in turn
 * and requests the opening fade-in. Two handles come later: the start prompt is loaded on first
 * request, and font_32 is made by the stage card. The player's sheets are written into the shared
 * player record instead of a global here.
 */
#include "shell/assets.h"

#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "player/player_state.h"
#include "shell/game_state.h"

int title_image = -1;
int space_image = -1;
namespace {
// Kept private so that callers go through start_prompt_image(), which loads it on demand.
int start_image = -1;
}
int gameover_image = -1;
int backgrounds[BACKGROUNDS];
int mapchip_tiles[TILE_IMAGES];
int enemy_tiles[72];
int* const enemy01_tiles = enemy_tiles;
// Starts right after the 40 tiles of the first sheet; its own 32 end exactly at the array's 72.
int* const enemy02_tiles = enemy_tiles + 40;
int queue_end_tiles[4];
int gate_tiles[2];
int effect_tiles[64];

int se_zugyan = -1, se_kick = -1, se_pow = -1, se_coinget = -1, se_kazekiri = -1;
int se_jump2 = -1, se_kime = -1, se_jingle_clear = -1, se_jingle_item = -1;
int se_attacksword = -1, se_equip_get = -1, se_box = -1, se_gun = -1, se_timeup = -1;
int se_oneup = -1, se_gameover = -1, se_gameover2 = -1, se_cursor = -1, se_target = -1;
int bgm[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

int font_28 = -1, font_48 = -1, font_11 = -1, font_16 = -1;
int font_32 = -1;

namespace {

// Sheets that are never loaded (a failed start) must still hold invalid
// handles. The player's sheets are set where the player record is defined,
// which is the only place sure to run after the record's own initialisation.
struct InvalidHandles {
    // Arrays without an initialiser start out as zeros, and 0 would not read as the -1 used here
    // for "not loaded", so each is filled by hand. The object stands below the arrays and runs its
    // constructor before main.
    InvalidHandles() {
        for (int& h : backgrounds)
            h = -1;
        for (int& h : mapchip_tiles)
            h = -1;
        for (int& h : enemy_tiles)
            h = -1;
        for (int& h : queue_end_tiles)
            h = -1;
        for (int& h : gate_tiles)
            h = -1;
        for (int& h : effect_tiles)
            h = -1;
    }
} invalid_handles;

struct SheetEntry {
    const char* path;
    // In the tables below, count equals columns times rows; width and height are the pixels of one
    // tile.
    int count, columns, rows, width, height;
    // Must point to room for at least count handles.
    int* handles;
};

struct SoundEntry {
    int* handle;
    const char* path;
};

// n has to match the table's length: too small leaves the last sheets at -1, too large reads past
// the table.
void load_sheets(const SheetEntry* sheets, int n) {
    for (int i = 0; i < n; ++i) {
        const SheetEntry& s = sheets[i];
        kit_load_image_tiles(s.path, s.count, s.columns, s.rows, s.width, s.height, s.handles, 0);
    }
}

void load_sounds() {
    // The table stores addresses of the globals, so a new sound needs its variable, its extern
    // declaration and a row here.
    static const SoundEntry effects[] = {
        {&se_zugyan, "sound/se_zugyan.mp3"},
        {&se_kick, "sound/kick.wav"},
        {&se_pow, "sound/se_pow_1.mp3"},
        {&se_coinget, "sound/se_coinget_1.mp3"},
        {&se_kazekiri, "sound/kazekiri.wav"},
        {&se_jump2, "sound/jump2.wav"},
        {&se_kime, "sound/kime.wav"},
        {&se_jingle_clear, "sound/jingle-090401-clear03-mp3.mp3"},
        {&se_jingle_item, "sound/jingle_item01.mp3"},
        {&se_attacksword, "sound/se_attacksword_4.wav"},
        {&se_equip_get, "sound/equip_get.wav"},
        {&se_box, "sound/box.wav"},
        {&se_gun, "sound/gun.wav"},
        {&se_timeup, "sound/timeup.wav"},
        {&se_oneup, "sound/oneup.wav"},
        {&se_gameover, "sound/gameover.wav"},
        {&se_gameover2, "sound/gameover2.wav"},
        {&se_cursor, "sound/cursor.wav"},
        {&se_target, "sound/target.wav"},
        {&bgm[0], "sound/hageshii41-110921-yakouseisystem-mp3.mp3"},
        {&bgm[1], "sound/nv36rm2.mp3"},
        {&bgm[2], "sound/hageshii33-110124-hyouryuusoldier-mp3.mp3"},
        {&bgm[3], "sound/hageshii07-070217-kazegakirisaku-mp3.mp3"},
        {&bgm[4], "sound/hageshii09-070421-chikarawodashikire-mp3.mp3"},
        {&bgm[5], "sound/yasashii05-070512-nonbirimarutagoya-mp3.mp3"},
        {&bgm[6], "sound/tanoshii21-110124-mukautokorotekinashi-mp3.mp3"},
        {&bgm[7], "sound/jingle-100511-surprise04-mp3.mp3"},
    };
    for (const SoundEntry& e : effects)
        *e.handle = kit_load_sound(e.path, 3, -1);
}

int make_font(int size, int thickness) {
    return kit_create_font(nullptr, size, thickness, -1, -1, -1, 0, -1);
}

} // namespace

int start_prompt_image() {
    // As long as the handle is -1 the load is tried again on each call; after that the stored
    // handle is returned.
    if (start_image == -1) start_image = kit_load_image("image/start.png", 0);
    return start_image;
}

// Reads the globals at the time of the call, so 32 gives -1 until the first stage card has made
// that font.
int font_of_size(int size) {
    switch (size) {
    case 11:
        return font_11;
    case 16:
        return font_16;
    case 28:
        return font_28;
    case 32:
        return font_32;
    case 48:
        return font_48;
    default:
        return -1;
    }
}

void format_int(char buffer[3], const char* format, int value) {
    // snprintf never writes past the size it is given; longer text is cut.
    std::snprintf(buffer, 3, format, value);
}

bool print_background_names = false;

void load_backgrounds() {
    for (int n = 1; n <= BACKGROUNDS; ++n) {
        // The longest path takes 19 bytes: 12 for "./image/back", 2 digits, 4 for ".jpg" and the
        // terminator. A longer folder or a third digit needs a bigger buffer.
        char path[20];
        char digits[3];
        std::strcpy(path, "./image/back");
        // Pads to two digits: 7 becomes "back07.jpg", while 12 stays "back12.jpg".
        if (n < 10) std::strcat(path, "0");
        format_int(digits, "%d", n);
        std::strcat(path, digits);
        std::strcat(path, ".jpg");
        // File numbers start at 1 and indices at 0, so back01.jpg lands in backgrounds[0] and
        // back20.jpg in backgrounds[19].
        backgrounds[n - 1] = kit_load_image(path, 0);
        if (print_background_names) std::printf("%s\n", path);
    }
    // Output to a pipe is buffered in blocks, so a reading script might otherwise wait for the
    // names.
    std::fflush(stdout);
}

void load_player_images() {
    const SheetEntry sheets[] = {
        {"./image/player.PNG", 40, 8, 5, 32, 48, player.player_tiles},
        {"./image/player2.PNG", 20, 4, 5, 64, 48, player.player2_tiles},
        {"./image/player3.PNG", 25, 5, 5, 64, 64, player.player3_tiles},
        {"./image/statusbar.png", 4, 1, 4, 192, 64, player.statusbar_tiles},
        {"./image/number.png", 10, 10, 1, 32, 64, player.number_tiles},
        {"./image/number2.png", 10, 10, 1, 16, 24, player.number2_tiles},
    };
    load_sheets(sheets, 6);
}

void load_assets() {
    // A handle kept from an earlier start would make start_prompt_image() skip its load.
    start_image = -1; // a new start has none yet
    load_backgrounds();
    title_image = kit_load_image("image/タイトル.png", 0);
    space_image = kit_load_image("image/space.png", 0);
    gameover_image = kit_load_image("image/gameover.png", 0);
    load_player_images();
    // The two enemy rows fill one array between them, slots 0..39 and 40..71, so a changed count
    // in the first also moves where enemy02_tiles must begin.
    const SheetEntry sheets[] = {
        {"image/mapchip.png", TILE_IMAGES, TILE_SHEET_COLUMNS, TILE_SHEET_ROWS, TILE_SIZE,
         TILE_SIZE, mapchip_tiles},
        {"image/enemy01.png", 40, 8, 5, 32, 48, enemy01_tiles},
        {"image/enemy02.png", 32, 8, 4, 64, 64, enemy02_tiles},
        {"image/最後尾.png", 4, 4, 1, 80, 80, queue_end_tiles},
        {"image/gate.png", 2, 2, 1, 48, 96, gate_tiles},
        {"image/エフェクト.png", 64, 8, 8, 64, 64, effect_tiles},
    };
    load_sheets(sheets, 6);
    load_sounds();
    font_28 = make_font(28, 2);
    font_48 = make_font(48, 2);
    font_11 = make_font(11, 2);
    font_16 = make_font(16, 2);
    fade_in_next_scene(); // the opening fade-in
}

void draw_background(int index) {
    // Checked before the array is read, since the index comes straight from the caller.
    if (index < 0 || index >= BACKGROUNDS) return;
    kit_draw_image(0, 0, backgrounds[index], 0);
}

void stop_all_bgm() {
    for (int track : bgm)
        kit_stop_sound(track);
}
