#include "port/wording_choice.h"

#include "kit/kit_port.h"
#include "port/language.h"
#include "shell/wording.h"

void follow_player_wording(bool pad_prompts_asked) {
    wording.language = port_language() == KitLanguage::en ? LANGUAGE_EN : LANGUAGE_JA;
    wording.pad_prompts = pad_prompts_asked || kit_last_input_from_pad();
}
