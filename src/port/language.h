// The language of the texts the player reads: Japanese, the game's own, or
// English. A headless run always reads Japanese unless told otherwise, so
// its traces never depend on the machine; a window follows the locale until
// the player chooses.
#pragma once

#include <string>

#include "kit/kit_port.h"

// The language in force: what the options screen and every translated text
// follow.
KitLanguage port_language();

// "ja" or "en", and back; false for any other name.
const char* language_name(KitLanguage language);
bool language_from_name(const std::string& name, KitLanguage& language);

// The window's language before the player chose one: Japanese when the
// locale (LC_ALL, else LC_MESSAGES, else LANG) is Japanese, else English.
KitLanguage locale_language();
