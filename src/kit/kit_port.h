// What the PC port around the game asks of the kit: the player's settings
// (scale, window, volumes, the keys and pad buttons of each action), the
// hotkeys (kit_hotkeys.h), the services the port lends the window, and
// notices over the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit_hotkeys.h"
#include "kit/kit_scan_codes.h"
#include "kit/sdl/kit_letterbox.h"

// ---- Actions, their keys and pad buttons, the player's settings ----
// What the player can do, each delivered to the game as the key it reads.
enum KitAction {
    KIT_LEFT,
    KIT_RIGHT,
    KIT_UP,
    KIT_DOWN,
    KIT_JUMP,
    KIT_ATTACK,
    KIT_GIVE_UP,
    KIT_START,
    KIT_QUIT,
    KIT_ACTION_COUNT
};
// The scan code the game reads for each action (X jumps, Z attacks, ...).
extern const uint8_t KIT_ACTION_CODES[KIT_ACTION_COUNT];

// Pad buttons, numbered as SDL's game-controller interface numbers them.
enum KitPadButton : int8_t {
    PAD_NONE = -1,
    PAD_A,
    PAD_B,
    PAD_X,
    PAD_Y,
    PAD_BACK,
    PAD_GUIDE,
    PAD_START,
    PAD_LEFT_STICK,
    PAD_RIGHT_STICK,
    PAD_LEFT_SHOULDER,
    PAD_RIGHT_SHOULDER,
    PAD_DPAD_UP,
    PAD_DPAD_DOWN,
    PAD_DPAD_LEFT,
    PAD_DPAD_RIGHT,
    PAD_BUTTON_COUNT
};

constexpr int KIT_BINDINGS = 2; // keys or buttons per action

// Buttons that give a key of the port's own while no action is bound to
// them: the practice menu on the title (Tab), and in practice the rewind
// (Backspace), save state (F5) and load state (F9).
struct KitPadKey {
    KitPadButton button;
    uint8_t code;
};
inline constexpr KitPadKey KIT_PAD_KEYS[] = {{PAD_Y, SCAN_TAB},
                                             {PAD_LEFT_SHOULDER, SCAN_BACKSPACE},
                                             {PAD_RIGHT_SHOULDER, SCAN_F5},
                                             {PAD_RIGHT_STICK, SCAN_F9}};

// The options screen opens with this key and this pad button, and the first
// start in a window names both; neither the game, a hotkey nor KIT_PAD_KEYS
// uses them.
inline constexpr uint8_t KIT_OPTIONS_KEY = SCAN_F1;
inline constexpr const char* KIT_OPTIONS_KEY_NAME = "F1";
inline constexpr KitPadButton KIT_OPTIONS_PAD_BUTTON = PAD_LEFT_STICK;
inline constexpr const char* KIT_OPTIONS_PAD_NAME = "L3";
static_assert(!kit_is_hotkey(KIT_OPTIONS_KEY));
// Whether an action may be given this key or pad button: never a hotkey or
// the options key, never a button the port keeps for its own keys or the
// options.
constexpr bool kit_key_bindable(int scan_code) {
    return scan_code > 0 && scan_code < 256 && !kit_is_hotkey(scan_code) &&
           scan_code != KIT_OPTIONS_KEY;
}
constexpr bool kit_pad_button_bindable(int button) {
    if (button < 0 || button >= PAD_BUTTON_COUNT || button == KIT_OPTIONS_PAD_BUTTON) return false;
    for (const KitPadKey& taken : KIT_PAD_KEYS)
        if (taken.button == button) return false;
    return true;
}
static_assert([] {
    for (const KitPadKey& taken : KIT_PAD_KEYS)
        if (taken.button == KIT_OPTIONS_PAD_BUTTON || taken.code == KIT_OPTIONS_KEY) return false;
    return true;
}());

// The language of the texts the player reads.
enum class KitLanguage : uint8_t { ja, en };

// The player's settings of the port. Volumes are 0..100.
struct KitPrefs {
    KitScale scale = KitScale::sharp;
    bool fullscreen = false;
    int window_w = 0, window_h = 0; // 0: chosen from the desktop
    int master_volume = 100, music_volume = 100, effect_volume = 100;
    bool mute = false;
    bool vsync = false;
    bool ghost = true; // practice shows the stage's best run beside the player's
    KitLanguage language = KitLanguage::ja;
    // Scan codes that give each action (0: none). Hotkeys and the options key
    // cannot be bound (kit_key_bindable).
    uint8_t keys[KIT_ACTION_COUNT][KIT_BINDINGS] = {
        {SCAN_LEFT, 0}, {SCAN_RIGHT, 0}, {SCAN_UP, 0},    {SCAN_DOWN, 0},  {SCAN_X, 0},
        {SCAN_Z, 0},    {SCAN_K, 0},     {SCAN_SPACE, 0}, {SCAN_ESCAPE, 0}};
    // Pad buttons that give each action. Give-up needs its button held one
    // second; quit needs both its buttons at once.
    KitPadButton pad[KIT_ACTION_COUNT][KIT_BINDINGS] = {
        {PAD_DPAD_LEFT, PAD_NONE}, {PAD_DPAD_RIGHT, PAD_NONE}, {PAD_DPAD_UP, PAD_NONE},
        {PAD_DPAD_DOWN, PAD_NONE}, {PAD_A, PAD_NONE},          {PAD_B, PAD_X},
        {PAD_BACK, PAD_NONE},      {PAD_START, PAD_NONE},      {PAD_BACK, PAD_START}};
    bool operator==(const KitPrefs&) const = default;
};
void kit_set_prefs(const KitPrefs& prefs); // applies at once when the window is open
const KitPrefs& kit_prefs();

// Services the shell lends the window.
struct KitPortHooks {
    // A fresh screenshot file name with its folder made; empty when none can be made.
    std::string (*screenshot_path)() = nullptr;
    // A hotkey or the window changed kit_prefs().
    void (*prefs_changed)() = nullptr;
};
void kit_set_port_hooks(const KitPortHooks& hooks);
// Where the window icon and the pad mappings file are found (before kit_init).
void kit_set_icon_path(const std::string& png_path);
void kit_set_pad_mappings_path(const std::string& path);
// Why the last kit_init failed, for the message to the player.
const char* kit_init_error();

// ---- Notices: one short line over the picture in the window, never in the back buffer ----
void kit_show_notice(const char* utf8_text, int ms); // replaces any notice; shown for ms
const char* kit_notice_text();                       // the notice on show now, or ""
// A line in the picture's top right corner that stays until changed (the
// practice mode's name and timer); "" takes it away. Window only, like notices.
void kit_show_corner_text(const char* utf8_text);
const char* kit_corner_text();

// ---- Watching a recording ----
// The watch bar along the bottom of the window: the position in the run, the
// furthest frame played, the stage marks and a label (the speed and times).
// Window only, like notices: never in the back buffer, a screenshot or a trace.
constexpr int KIT_WATCH_BAR_MARKS = 16;
struct KitWatchBar {
    long frame = 0;   // where the watch stands
    long reached = 0; // the furthest frame played
    long last = 1;    // the run's last frame
    long marks[KIT_WATCH_BAR_MARKS] = {};
    int mark_count = 0;
    char label[64] = {};
};
void kit_show_watch_bar(const KitWatchBar* bar); // nullptr takes it away
const KitWatchBar* kit_watch_bar();              // the bar on show, or nullptr
// The window's clock made virtual, as a headless run's: the game reads the
// times the recording holds, and the port paces the frames itself. Set
// before the session starts; it lasts until set off.
void kit_set_window_virtual_clock(bool on);
// The keys the player holds on the keyboard and pads (the port's controls
// while the game plays a recording), taking no reading of the game's clock.
void kit_read_player_keys(uint8_t keys[256]);

// ---- The ghost of practice: pictures drawn see-through over the game's ----
// A picture the game draws: its image handle, top-left and mirroring.
struct KitDraw {
    int image = -1;
    int x = 0, y = 0;
    bool mirrored = false;
};
// While a list is given, quiet frames add to it the pictures they would have drawn.
void kit_list_quiet_draws(std::vector<KitDraw>* draws);
// Window only, like notices: never in the back buffer, a screenshot or a trace.
constexpr int KIT_GHOST_DRAWS = 4;
struct KitGhost {
    KitDraw draws[KIT_GHOST_DRAWS]; // in the picture's 640 x 480 pixels
    int count = 0;
    int opacity = 112; // 0..255
};
void kit_show_ghost(const KitGhost* ghost); // nullptr takes it away
const KitGhost* kit_ghost();                // the ghost on show, or nullptr

// Quiet frames are played only to reach another frame: while on, the game's
// frames draw no pixels, present nothing, start or stop no sound, add nothing
// to the trace or the frame times, and read the clock as a headless run does
// (the recording's readings, no real sleep); the clock and random state they
// move are the game's, which a snapshot saves and restores.
void kit_set_quiet(bool on);
bool kit_quiet();

// ---- The options screen's input and frames (window only) ----
// A key or pad button going down, in the order the window saw them.
struct KitPress {
    bool pad;     // a pad button, else a key
    uint8_t code; // the key's scan code, or the KitPadButton
};
// The presses since the last call, oldest first, at most max (older ones
// beyond the last 32 are lost); the count.
int kit_take_presses(KitPress* out, int max);
// Whether the player's last key, button or stick push came from a pad.
bool kit_last_input_from_pad();
// Whether the options key or pad button went down since the last call;
// from_pause tells whether the game was paused then (the press ends the
// pause, so the options screen can open over it).
bool kit_take_options_request(bool* from_pause);
// Pauses the window as its pause key does, from the next handling of its
// events (the options screen, closed, gives back the pause it opened over).
void kit_pause_window();
// Whether the port opens the options screen at all (off until asked): where
// it does not, the options key leaves a pause alone.
void kit_allow_options(bool allowed);
// While held, the game's clock stands still: the time held is skipped when
// let go, as a pause's is. kit_pace_held_frame sleeps out the rest of a
// 16 ms frame since its last call and handles the window's events, without
// touching the game's clock; false once the window was closed. Headless,
// neither sleeps: the virtual clock moves only with the game's frames.
void kit_hold_clock(bool held);
bool kit_pace_held_frame();

// While held, the game's sounds neither start nor stop (they are still
// traced): frames played again to show an earlier picture make no sound,
// and the music keeps its place.
void kit_hold_sounds(bool held);

// The music: the looped sound the game's calls last started and have not
// stopped. What they want is followed in quiet frames and while sounds are
// held too, though those start and stop nothing, so after frames played only
// to reach another one the card may still play another track.
struct KitMusic {
    int wanted = -1;  // the sound the game's calls say loops; -1: none
    int playing = -1; // the sound the kit last started looping and has not stopped
};
KitMusic kit_music();
void kit_want_music(int sound); // put back with a state the game is restored to
// Plays the wanted music from its start when another track or none plays,
// stopping the one that does; nothing when they are the same.
void kit_sync_music();
