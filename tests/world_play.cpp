/*
 * Turns character-art rows into map text, loads it into a headless game and steps that game one
 * frame at a time from a set of held keys. A test starts the kit once, may then swap maps on the
 * running kit, and works on shared globals such as the player and key_hold. Kit calls gather in
 * one recording that each take empties, so both ways of starting end with a take that drops what
 * the set-up recorded.
 */
#include "world_play.h"

#include "kit/kit_harness.h"
#include "player/player_state.h"
#include "screens_support.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "test_support.h"
#include "world/world.h"

namespace {
int code_of(char c) {
    switch (c) {
    case '#':
        return 1;
    case 'P':
        return 128;
    case 'h':
        return 63;
    case 'B':
        return 80;
    case 'G':
        return 81;
    case 'o':
        return 64;
    case 'g':
        return 65;
    case 'v':
        return 66;
    case 'u':
        return 67;
    case '*':
        return 68;
    case 'n':
        return 69;
    case 'w':
        return 96;
    case '=':
        return 160;
    case '~':
        return 161;
    case '^':
        return 163;
    case '|':
        return 164;
    case '/':
        return 166;
    case 'e':
        return 129;
    // An unlisted character, '.' included, becomes an empty cell, so a mistyped letter leaves a
    // gap instead of failing.
    default:
        return 191;
    }
}

const int GAME_KEYS[] = {KEY_Z, KEY_X, KEY_K, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
} // namespace

std::string map_art(const std::vector<std::string>& rows) {
    // The width comes from the first row alone, so rows must be equally long. The rows "#." and
    // "PP" give "2,2", then "1,191," and "128,128,".
    std::string text = std::to_string(rows.empty() ? 0 : rows[0].size()) + "," +
                       std::to_string(rows.size()) + "\n";
    for (const std::string& row : rows) {
        for (char c : row)
            text += std::to_string(code_of(c)) + ",";
        text += "\n";
    }
    return text;
}

void start_with_map(const std::vector<std::string>& rows, bool with_assets) {
    start_headless_game();
    if (with_assets) {
        InDataDir data;
        load_assets();
    }
    reset_player(player);
    load_map_for_test(map_art(rows));
    // Without assets the recorded calls name no files; skip recording them.
    kit_trace_enable(with_assets);
    take_kit_calls();
}

void restart_with_map(const std::vector<std::string>& rows) {
    reset_game_state();
    reset_player(player);
    load_map_for_test(map_art(rows));
    take_kit_calls();
}

void hold_keys(std::initializer_list<int> held) {
    for (int key : GAME_KEYS) {
        bool down = false;
        for (int h : held)
            down = down || h == key;
        // Counts frames held in a row: 1 on the first, 2 on the next, back to 0 on release. Keys
        // outside GAME_KEYS are ignored.
        key_hold[key] = down ? key_hold[key] + 1 : 0;
    }
}

void play_frame(std::initializer_list<int> held) {
    hold_keys(held);
    draw_stage();
    move_player();
    update_screen_position();
}

// Takes the whole recording, sounds included, so take_played_sounds called straight afterwards
// finds none from the same frames.
std::vector<ImageDraw> take_image_draws() {
    std::vector<ImageDraw> draws;
    for (const KitCall& call : calls_of(parse_kit_calls(take_kit_calls()), "image")) {
        const std::string file = call.get("file");
        draws.push_back({file == "null" ? "" : file,
                         call.get("tile") == "null" ? -1 : call.num("tile"), call.num("x"),
                         call.num("y")});
    }
    return draws;
}

std::vector<std::string> take_played_sounds() {
    std::vector<std::string> sounds;
    for (const KitCall& call : calls_of(parse_kit_calls(take_kit_calls()), "play")) {
        const std::string file = call.get("file");
        sounds.push_back(file == "null" ? "" : file);
    }
    return sounds;
}

int feet_y() {
    return player.pos_y + player.hit_bottom;
}
