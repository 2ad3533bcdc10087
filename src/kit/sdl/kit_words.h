// The window's own words (its notices and the labels it draws over the
// picture) in one table; kit_prefs().language picks the form shown.
#pragma once

#include <string>

#include "kit/kit_text_forms.h"

enum class KitWord {
    PAUSED,
    VOLUME, // %s: the master volume in per cent
    MUTED,
    PAD_IN,  // %s: the pad's name
    PAD_OUT, // %s: the pad's name
    NO_SHOT, // a screenshot could not be written
    LATE,    // %s: how many frames took over 17 ms
    COUNT
};
extern const KitTextForms KIT_WORDS[static_cast<int>(KitWord::COUNT)];

// The word in the language in force, each %s in it replaced by the next of args.
std::string kit_word(KitWord word, std::initializer_list<std::string> args = {});
