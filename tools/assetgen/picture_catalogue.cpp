// Which picture goes to which file, cut how; the contact sheet is drawn from
// the same list.
#include <cstdio>

#include "contact_sheet.h"
#include "outputs.h"
#include "sheets.h"
#include "shell/assets.h"
#include "world/tile_sheet.h"
#include "writers.h"

namespace {

// The two numbers closing each entry are its cell size, with 0, 0 for pictures that are not cut
// into cells. They must agree with the sizes the sheets are built with: make_player2_sheet, for
// one, lays out 64 x 48 tiles. Building the list draws all the pictures at once.
std::vector<SheetEntry> picture_list() {
    return {
        {"image/タイトル.png", "TITLE", make_title_picture(), 0, 0},
        {"image/space.png", "SPACE", make_space_prompt(), 0, 0},
        {"image/start.png", "START", make_start_prompt(), 0, 0},
        {"image/gameover.png", "GAMEOVER", make_gameover_picture(), 0, 0},
        {"image/mapchip.png", "MAPCHIP", make_mapchip_sheet(), TILE_SIZE, TILE_SIZE},
        {"image/enemy01.png", "ENEMY01", make_enemy01_sheet(), 32, 48},
        {"image/enemy02.png", "ENEMY02", make_enemy02_sheet(), 64, 64},
        {"image/最後尾.png", "QUEUE END", make_queue_end_sheet(), 80, 80},
        {"image/gate.png", "GATE", make_gate_sheet(), 48, 96},
        {"image/エフェクト.png", "EFFECT", make_effect_sheet(), 64, 64},
        {"image/player.PNG", "PLAYER", make_player_sheet(), 32, 48},
        {"image/player2.PNG", "PLAYER2", make_player2_sheet(), 64, 48},
        {"image/player3.PNG", "PLAYER3", make_player3_sheet(), 64, 64},
        {"image/statusbar.png", "STATUSBAR", make_statusbar_sheet(), 192, 64},
        {"image/number.png", "NUMBER", make_number_sheet(), 32, 64},
        {"image/number2.png", "NUMBER2", make_number2_sheet(), 16, 24},
    };
}

} // namespace

bool write_pictures(const std::string& dir) {
    bool ok = true;
    std::vector<SheetEntry> sheets = picture_list();
    // The write stands before && ok, so a failed file does not stop the later ones from being
    // tried, yet ok stays false to the end.
    for (const SheetEntry& s : sheets)
        ok = write_png(dir + "/" + s.file, s.picture) && ok;
    std::vector<Image> backs;
    for (int n = 1; n <= BACKGROUNDS; ++n) {
        // The longest result for the padded numbers, such as /image/back01.jpg, is 17 characters
        // plus the terminator, well inside the buffer.
        char name[32];
        std::snprintf(name, sizeof name, "/image/back%02d.jpg", n);
        backs.push_back(make_background(n));
        ok = write_jpeg(dir + name, backs.back()) && ok;
    }
    // Drawn after the loop because it needs the finished backgrounds kept in backs.
    ok = write_png(dir + "/contact_sheet.png", make_contact_sheet(sheets, backs)) && ok;
    ok = write_tile_legend(dir + "/tiles.md") && ok;
    return ok;
}
