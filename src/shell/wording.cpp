#include "shell/wording.h"

#include <algorithm>
#include <cstring>

#include "enemies/enemy.h"

Wording wording;

// Boxes follow each screen's layout: the title's captions run to the right
// edge of its panel (x 626), above the best score; the game-over labels sit over their choices,
// which share the bottom row with the cursor figure under "continue"; the
// ending's lines run from their left margin to the right edge.
const GameText GAME_TEXTS[TEXT_COUNT] = {
    {"ミニゲーム", "MINI GAME", nullptr, nullptr, {380, 130, 246, 15, 11}},
    {"的当", "Target Shooting", nullptr, nullptr, {400, 145, 226, 22, 16}},
    {"{down}と{attack}同時押しで解除",
     "{down} + {attack}: back to normal",
     "{down}と{attack}ボタン同時押しで解除",
     nullptr,
     {400, 220, 226, 20, 16}},
    {"最終スコア", "FINAL SCORE", nullptr, nullptr, {250, 240, 390, 38, 28}},
    {"もっかいやる", "One more go", nullptr, nullptr, {50, 400, 340, 38, 28}},
    {"コンティニュー", "CONTINUE", nullptr, nullptr, {95, 387, 250, 15, 11}},
    {"もうやんない", "I'm done", nullptr, nullptr, {420, 400, 220, 38, 28}},
    {"タイトルに戻る", "BACK TO TITLE", nullptr, nullptr, {465, 387, 175, 15, 11}},
    {"",
     "{left} {right} choose   {attack} confirm",
     "十字ボタンでえらぶ　{attack}ボタンできめる",
     "D-pad: choose   {attack}: confirm",
     {180, 452, 280, 22, 16}},
    {"こうして世界は救われた。",
     "And so the world was saved.",
     nullptr,
     nullptr,
     {50, 680, 590, 20, 16}},
    {"しかしモフタロの戦いはこれからも続く...。",
     "But Mofutaro's fight has only just begun...",
     nullptr,
     nullptr,
     {50, 700, 590, 20, 16}},
    {"声の出演", "Voices", nullptr, nullptr, {50, 1400, 590, 20, 16}},
    {"なし", "Nobody. Not one.", nullptr, nullptr, {100, 1420, 540, 20, 16}},
    {"登場キャラクター", "Starring", nullptr, nullptr, {50, 1480, 590, 20, 16}},
    {"モフタロ", "Mofutaro", nullptr, nullptr, {150, 1600, 490, 20, 16}},
    {"お　わ　り", "T H E   E N D", nullptr, nullptr, {50, 3280, 590, 20, 16}},
    {"最終スコア：%d", "Final score: %d", nullptr, nullptr, {50, 3300, 590, 20, 16}},
    {"やりすぎワロタ", "You overdid it. LOL", nullptr, nullptr, {50, 3320, 590, 15, 11}},
    {"タイトル画面で{attack}と{jump}を同時にしばらく押し続けると...",
     "Hold {attack} and {jump} together on the title for a while and...",
     nullptr,
     nullptr,
     {50, 3320, 590, 15, 11}},
};

// The jokes of the Japanese names, told again in English rather than spelt out.
const char* const CAST_NAMES_EN[ENEMY_KINDS] = {
    "Capybloom",     // a capybara in bloom
    "Desert Island", // an island that walks
    "Just a Face",   // a face and nothing else
    "Jumper Wire",   // the breadboard's kind, jumping
    "Capacitor",     // hops, stores a charge
    "Tofummonite",   // fried tofu ball meets ammonite
    "Heavy Metal Alpaca",
    "Neckosaurus", // a dinosaur that is mostly neck
    "Fishy Fake",  // a smelt that is not one
    "Spikes",
    "A Cloth",     // it flies; no one knows why
    "Rice Cooker", // buds little rice cookers
    "Euglena",     // the green one from biology class
    "Cyclops Bomb",
    "", // the mini game's target is in no cast
};

const char* with_key_names(const char* form) {
    static const char* const TOKENS[NAMED_KEYS] = {"{left}", "{right}", "{down}", "{attack}",
                                                   "{jump}"};
    static char text[256];
    const auto& names = wording.pad_prompts ? wording.pad_names : wording.key_names;
    size_t length = 0;
    auto append = [&](const char* part, size_t size) {
        size = std::min(size, sizeof text - 1 - length);
        std::memcpy(text + length, part, size);
        length += size;
    };
    while (*form) {
        int named = -1;
        for (int k = 0; k < NAMED_KEYS && named < 0; ++k)
            if (std::strncmp(form, TOKENS[k], std::strlen(TOKENS[k])) == 0) named = k;
        if (named < 0) {
            append(form++, 1);
            continue;
        }
        append(names[named], strnlen(names[named], sizeof names[named]));
        form += std::strlen(TOKENS[named]);
    }
    text[length] = '\0';
    return text;
}

const char* words(TextId id) {
    const GameText& text = GAME_TEXTS[id];
    const bool en = wording.language == LANGUAGE_EN;
    const char* pad = en ? text.en_pad : text.ja_pad;
    return with_key_names(wording.pad_prompts && pad ? pad : en ? text.en : text.ja);
}

const char* cast_name(int kind) {
    return wording.language == LANGUAGE_EN ? CAST_NAMES_EN[kind] : enemy_kinds[kind].name;
}
