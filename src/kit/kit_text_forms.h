// A text the player reads, in Japanese and in English: the window's words
// (kit/sdl/kit_words.h) and the port's (the options screen's) keep their
// tables of these and fill them the same way.
#pragma once

#include <initializer_list>
#include <string>

#include "kit/kit_port.h"

struct KitTextForms {
    const char* ja;
    const char* en;
};

// The form in the language given, each %s in it replaced by the next of args.
std::string kit_text_in(const KitTextForms& forms, KitLanguage language,
                        std::initializer_list<std::string> args = {});
