/*
 * Turns a KitWord into display text, using it as the index into a table of Japanese and English
 * pairs.
 */
#include "kit/sdl/kit_words.h"

#include "kit/core/kit_internal.h"

// Rows must keep KitWord's order: PAD_IN is 3, so it reads the fourth row.
const KitTextForms KIT_WORDS[static_cast<int>(KitWord::COUNT)] = {
    {"一時停止", "Paused"},
    {"音量 %s%", "Volume %s%"},
    {"ミュート", "Muted"},
    {"パッド接続: %s", "Pad connected: %s"},
    {"パッド取り外し: %s", "Pad removed: %s"},
    {"スクリーンショットを保存できません", "The screenshot could not be saved"},
    {"17 ms 超 %s 回", "%s over 17 ms"},
};

// COUNT is no valid word: it would index one past the last row.
std::string kit_word(KitWord word, std::initializer_list<std::string> args) {
    return kit_text_in(KIT_WORDS[static_cast<int>(word)], kit.prefs.language, args);
}
