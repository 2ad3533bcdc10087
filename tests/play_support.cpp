/*
 * Sets up a headless game for the play tests and turns what the kit recorded into values a test
 * can compare. A test starts the game, loads the assets if it needs file names, then places
 * enemies or edits cells. Both setup steps end by taking the pending kit calls, so the calls they
 * caused do not show up in the first frame a test looks at. After that, take_calls yields one
 * batch of calls at a time, and the counting and drawing helpers filter that batch without
 * touching the game.
 */
#include "play_support.h"

#include <cstdio>
#include <filesystem>

#include "kit/kit.h"
#include "kit/kit_harness.h"
#include "player/player_state.h"
#include "shell/assets.h"
#include "test_support.h"
#include "world/world.h"

const char* const ENEMY01_FILE = "enemy01.png";
const char* const ENEMY02_FILE = "enemy02.png";
const char* const PLAYER_FILE = "player.PNG";
const char* const PLAYER2_FILE = "player2.PNG";
const char* const PLAYER3_FILE = "player3.PNG";
const char* const EFFECT_FILE = "エフェクト.png";

void start_play_test(int width, int height, unsigned seed) {
    start_headless_game(false, seed);
    // Both ranges are inclusive, hence the - 1: a 40 x 15 map clears rows 0..14 and columns 0..39.
    fill_cells(0, height - 1, 0, width - 1, TILE_EMPTY);
    map_width = width;
    map_height = height;
    take_kit_calls();
}

namespace {

// A tenth of a second of silence as 8-bit mono WAV.
void write_test_tone(const std::string& path) {
    // 800 samples at 8000 a second make the tenth of a second; at one byte each, the count is also
    // the data size in bytes.
    const uint32_t samples = 800;
    std::string wav = "RIFF";
    // WAV numbers are little-endian, so the low byte goes out first whatever the host's byte
    // order.
    auto put32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&wav](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put32(36 + samples);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);    // PCM
    put16(1);    // mono
    put32(8000); // samples per second
    put32(8000); // bytes per second
    put16(1);    // block align
    put16(8);    // bits per sample
    wav += "data";
    put32(samples);
    // 8-bit PCM is unsigned, so silence is the midpoint 128, not 0.
    wav.append(samples, static_cast<char>(128));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(wav.data(), 1, wav.size(), file);
    std::fclose(file);
}

struct NamedSound {
    int* handle;
    const char* name;
};

void stand_in_for_missing_sounds() {
    const NamedSound sounds[] = {
        {&se_zugyan, "zugyan"},           {&se_kick, "kick"},   {&se_coinget, "coinget"},
        {&se_kazekiri, "kazekiri"},       {&se_jump2, "jump2"}, {&se_kime, "kime"},
        {&se_attacksword, "attacksword"}, {&se_gun, "gun"},     {&se_timeup, "timeup"},
        {&se_target, "target"},           {&bgm[0], "bgm0"},    {&bgm[7], "surprise04"},
    };
    const std::string folder = std::filesystem::temp_directory_path() / "nupurika-play-tones";
    std::filesystem::create_directories(folder);
    for (const NamedSound& sound : sounds) {
        // A handle of 0 or more was loaded from the data folder and is kept, so this has to run
        // after load_assets.
        if (*sound.handle >= 0) continue;
        const std::string path = folder + "/" + sound.name + ".wav";
        // Tones stay in the temporary folder and are reused by later runs; a change to
        // write_test_tone shows only once the old files are gone.
        if (!std::filesystem::exists(path)) write_test_tone(path);
        *sound.handle = kit_load_sound(path.c_str(), 3, -1);
    }
}

} // namespace

void load_play_assets() {
    {
        InDataDir data;
        load_assets();
    }
    stand_in_for_missing_sounds();
    take_kit_calls();
}

int plays_named(const KitCalls& calls, const std::string& name) {
    int plays = 0;
    for (const KitCall& call : calls_of(calls, "play"))
        plays += call.get("file").find(name) != std::string::npos;
    return plays;
}

void reseed(unsigned seed) {
    KitOptions options;
    options.headless = true;
    options.render = false;
    options.seed = seed;
    kit_configure(options);
}

void fill_cells(int first_row, int last_row, int first_col, int last_col, uint8_t code) {
    for (int row = first_row; row <= last_row; ++row)
        for (int col = first_col; col <= last_col; ++col)
            set_tile(row, col, code);
}

Enemy& place_enemy(int slot, int kind, int row, int col) {
    // init_enemy takes the row first and the column last. The reference returned is to the shared
    // slot, so placing again there overwrites what an earlier reference sees.
    init_enemy(row, enemies[slot], static_cast<int8_t>(kind), col);
    return enemies[slot];
}

std::vector<Draw> draws_from(const KitCalls& calls, const std::string& file) {
    std::vector<Draw> draws;
    for (const KitCall& call : calls_of(calls, "image", file))
        draws.push_back({call.get("file"), call.num("tile"), call.num("x"), call.num("y"),
                         call.get("mirrored") == "true"});
    return draws;
}

std::vector<int> tiles_drawn(const KitCalls& calls, const std::string& file) {
    std::vector<int> tiles;
    for (const Draw& d : draws_from(calls, file))
        tiles.push_back(d.tile);
    return tiles;
}

KitCalls take_calls() {
    return parse_kit_calls(take_kit_calls());
}
