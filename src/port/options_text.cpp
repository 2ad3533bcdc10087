/*
 * Holds the wording of the options screen and looks it up by number. Each entry has the Japanese
 * form first and the English second, and its place in the table is its only link to OptionsText,
 * so an entry added, dropped or moved here needs the same change in the enum or later texts shift.
 * Both forms of an entry take their %s values in the same order, because callers pass one list for
 * either language.
 */
#include "port/options_text.h"

// In the game's own casual voice; the English ones fit the same boxes.
const KitTextForms OPTIONS_TEXTS[static_cast<int>(OptionsText::COUNT)] = {
    {"オプション", "OPTIONS"},
    {"ぜんたいの音量", "Master volume"},
    {"音楽の音量", "Music volume"},
    {"効果音の音量", "Effects volume"},
    {"ミュート", "Mute"},
    {"拡大のしかた", "Scaling"},
    {"フルスクリーン", "Fullscreen"},
    {"垂直同期", "Vsync"},
    {"言語", "Language"},
    {"練習のゴースト", "Practice ghost"},
    {"キーの設定", "Keyboard"},
    {"パッドの設定", "Pad"},
    {"はじめの設定に戻す", "Reset to defaults"},
    {"戻る", "Back"},
    {"オン", "On"},
    {"オフ", "Off"},
    {"くっきり", "Sharp"},
    {"整数倍", "Integer"},
    {"ぴったり", "Fit"},
    {"日本語", "日本語"},
    {"English", "English"},
    {"左", "Left"},
    {"右", "Right"},
    {"上", "Up"},
    {"下", "Down"},
    {"ジャンプ", "Jump"},
    {"攻撃", "Attack"},
    {"ギブアップ", "Give up"},
    {"スタート", "Start"},
    {"終了", "Quit"},
    {"キーの設定", "KEYBOARD"},
    {"パッドの設定", "PAD"},
    {"新しいキーを押してね（今のキーでそのまま）", "Press the new key (its own key keeps it)"},
    {"新しいボタンを押してね（今のボタンでそのまま）",
     "Press the new button (its own button keeps it)"},
    {"ぜんぶ、はじめの設定に戻す？", "Put every setting back?"},
    {"はい", "Yes"},
    {"いいえ", "No"},
    {"%s: えらぶ  %s: かえる  %s: 決定  %s: 戻る", "%s: choose  %s: change  %s: OK  %s: back"},
    {"ホットキーと%sは使えません", "Hotkeys and %s cannot be bound"},
    {"%sは使えません", "%s cannot be bound"},
    {"%sはホットキーなので使えません", "%s is a hotkey and cannot be bound"},
    {"%sはオプションを開くので使えません", "%s opens the options and cannot be bound"},
    {"%sは練習モードが使うので使えません", "%s is kept for practice and cannot be bound"},
    {"「%s」と入れかえました", "Swapped with \"%s\""},
    {"はじめの設定に戻しました", "Every setting is back to its default"},
    {"オプション: %sキー / パッドの%sボタン", "Options: the %s key or the pad's %s button"},
};

std::string options_text(OptionsText id, KitLanguage language,
                         std::initializer_list<std::string> args) {
    // SWAPPED with the argument "Jump" gives: Swapped with "Jump". The id is not checked, so COUNT
    // must not be passed.
    return kit_text_in(OPTIONS_TEXTS[static_cast<int>(id)], language, args);
}

// Works by offset, so the ACTION_ entries must stay together and in order: action 4 gives
// ACTION_JUMP, four places after ACTION_LEFT.
OptionsText action_text(int action) {
    return static_cast<OptionsText>(static_cast<int>(OptionsText::ACTION_LEFT) + action);
}
