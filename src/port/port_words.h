// The notices of the port around the game (practice's save state, a watch's
// missed checkpoint, a best score that could not be saved) in Japanese and
// English in one table; the language in force (port_language) picks the form.
#pragma once

#include <initializer_list>
#include <string>

#include "kit/kit_text_forms.h"

enum class PortWord {
    STATE_SAVED, // %s: the key that loads it
    NO_STATE,    // %s: the key that saves one
    STATE_LOADED,
    CHECKPOINT_MISSED, // %s: the frame
    BEST_NOT_SAVED,    // %s: the folder
    COUNT
};
extern const KitTextForms PORT_WORDS[static_cast<int>(PortWord::COUNT)];

// The notice in the language in force, each %s in it replaced by the next of args.
std::string port_word(PortWord word, std::initializer_list<std::string> args = {});
