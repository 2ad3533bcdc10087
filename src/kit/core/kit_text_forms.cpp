/*
 * Picks the English or the Japanese form of a text, then fills each %s from left to right with the
 * next argument.
 */
#include "kit/kit_text_forms.h"

std::string kit_text_in(const KitTextForms& forms, KitLanguage language,
                        std::initializer_list<std::string> args) {
    const std::string text = language == KitLanguage::en ? forms.en : forms.ja;
    std::string out;
    const std::string* arg = args.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        // Once the arguments run out, a further %s stays as written.
        if (text.compare(i, 2, "%s") == 0 && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
