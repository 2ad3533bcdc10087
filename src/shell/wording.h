// The words the screens draw: every text the player reads in the game, in
// Japanese and in English, and whether prompts name the keyboard's keys or
// the pad's buttons. The program around the game chooses both; neither is
// game state (no hash, trace or snapshot holds them), so a run plays the
// same whatever is chosen, and only the words drawn differ. Japanese with
// the keyboard's keys is the game as it always was.
#pragma once

#include <cstdint>

enum Language : uint8_t { LANGUAGE_JA, LANGUAGE_EN };

// The keys a text names, written {left}, {right}, {down}, {attack} and {jump}
// in its forms: what the player presses for each, as bound now (UTF-8).
enum NamedKey : uint8_t {
    NAMED_LEFT,
    NAMED_RIGHT,
    NAMED_DOWN,
    NAMED_ATTACK,
    NAMED_JUMP,
    NAMED_KEYS
};

struct Wording {
    Language language = LANGUAGE_JA;
    bool pad_prompts = false; // the last input came from a pad
    char key_names[NAMED_KEYS][16] = {"←", "→", "↓", "Z", "X"};
    char pad_names[NAMED_KEYS][16] = {"←", "→", "↓", "B", "A"};
};
extern Wording wording;

enum TextId : uint8_t {
    // the title
    TEXT_MINI_GAME_CAPTION,
    TEXT_MINI_GAME_NAME,
    TEXT_MODES_OFF,
    // the game-over screen
    TEXT_FINAL_SCORE_LABEL,
    TEXT_CONTINUE,
    TEXT_CONTINUE_SMALL,
    TEXT_TO_TITLE,
    TEXT_TO_TITLE_SMALL,
    TEXT_GAME_OVER_HINT,
    // the ending
    TEXT_WORLD_SAVED,
    TEXT_FIGHT_GOES_ON,
    TEXT_VOICE_CAST,
    TEXT_VOICE_CAST_NONE,
    TEXT_CAST,
    TEXT_HERO_NAME,
    TEXT_THE_END,
    TEXT_FINAL_SCORE,
    TEXT_OVERDONE,
    TEXT_EXPERT_HINT,
    TEXT_COUNT
};

// Where a text is drawn and the box it must fit: the screen's own layout,
// so a longer translation cannot run into its neighbours or off the screen.
struct TextPlace {
    int x, y;          // the text's top-left corner
    int width, height; // its box, from that corner
    int size;          // the font's size in pixels
};

// One row per text: the Japanese and English forms, and the forms that name
// the pad's buttons instead of keys (nullptr: the same words either way;
// an empty text is not drawn).
struct GameText {
    const char* ja;
    const char* en;
    const char* ja_pad;
    const char* en_pad;
    TextPlace place;
};
extern const GameText GAME_TEXTS[TEXT_COUNT];

// The form of a text for the language and device chosen now, with the names
// of its keys put in (valid until the next call).
const char* words(TextId id);
// A form with the names of its keys put in, for the device chosen now.
const char* with_key_names(const char* form);

// A name in the ending's cast for the language chosen now (kind: an enemy kind).
const char* cast_name(int kind);
// The English names of the enemy kinds (the Japanese ones are the kinds' own).
extern const char* const CAST_NAMES_EN[];
