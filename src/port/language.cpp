#include "port/language.h"

#include <cstdlib>

KitLanguage port_language() {
    return kit_prefs().language;
}

const char* language_name(KitLanguage language) {
    return language == KitLanguage::en ? "en" : "ja";
}

bool language_from_name(const std::string& name, KitLanguage& language) {
    if (name == "ja") {
        language = KitLanguage::ja;
        return true;
    }
    if (name == "en") {
        language = KitLanguage::en;
        return true;
    }
    return false;
}

KitLanguage locale_language() {
    // The first of these that is set and not empty names the locale, as in C's setlocale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        return std::string(value).rfind("ja", 0) == 0 ? KitLanguage::ja : KitLanguage::en;
    }
    return KitLanguage::en;
}
