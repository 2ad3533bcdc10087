/*
 * Looks up a notice by its PortWord value, so the table's rows must keep the order of the enum,
 * with Japanese before English in each row.
 */
#include "port/port_words.h"

#include "port/language.h"

const KitTextForms PORT_WORDS[static_cast<int>(PortWord::COUNT)] = {
    {"いまの状態を保存しました（%sで読み込み）", "State saved (%s loads it)"},
    {"保存した状態はまだありません（%sで保存）", "No state saved yet (%s saves one)"},
    {"保存した状態を読み込みました", "State loaded"},
    {"フレーム %s でチェックポイントが合いません", "Checkpoint missed at frame %s"},
    {"ベストスコアを %s に保存できません", "The best score could not be saved in %s"},
};

std::string port_word(PortWord word, std::initializer_list<std::string> args) {
    return kit_text_in(PORT_WORDS[static_cast<int>(word)], port_language(), args);
}
