// The settings file: what each good line sets, why each bad line is refused
// (the rest still applies), the file written back and read again, and the
// atomic save and reset.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "cli_support.h"
#include "port/settings.h"

namespace {

// One small settings file and a check on the parsed result, so a row can test several fields at
// once or a later line overriding an earlier one.
struct GoodLine {
    const char* text;
    std::function<bool(const KitPrefs&)> holds;
};

// The rows also fix the syntax: capitals as in SCALE and EN are accepted, blanks around a value
// are ignored, lines may end in CRLF, # and ; start comments, and the last of two lines for one
// setting wins. For size, auto after 900x600 goes back to 0 by 0.
const GoodLine GOOD_LINES[] = {
    {"[window]\nscale = integer", [](const KitPrefs& p) { return p.scale == KitScale::integer; }},
    {"[window]\n  SCALE=fit  ", [](const KitPrefs& p) { return p.scale == KitScale::fit; }},
    {"[window]\nfullscreen = yes", [](const KitPrefs& p) { return p.fullscreen; }},
    {"[window]\nvsync = on", [](const KitPrefs& p) { return p.vsync; }},
    {"[practice]\nghost = off", [](const KitPrefs& p) { return !p.ghost; }},
    {"[window]\nsize = 1000x700",
     [](const KitPrefs& p) { return p.window_w == 1000 && p.window_h == 700; }},
    {"[window]\nsize = 900x600\nsize = auto",
     [](const KitPrefs& p) { return p.window_w == 0 && p.window_h == 0; }},
    {"[sound]\nmaster = 0\nmusic = 55\neffects = 100",
     [](const KitPrefs& p) {
         // Both ends of the range are legal; the bad lines below refuse -5 and 101.
         return p.master_volume == 0 && p.music_volume == 55 && p.effect_volume == 100;
     }},
    {"[sound]\r\nmute = true\r\n", [](const KitPrefs& p) { return p.mute; }},
    {"[keys]\njump = C, up",
     [](const KitPrefs& p) {
         return p.keys[KIT_JUMP][0] == SCAN_C && p.keys[KIT_JUMP][1] == SCAN_UP;
     }},
    // A key bound to a second action leaves the first.
    {"[keys]\nattack = x",
     [](const KitPrefs& p) {
         // x was jump's key, so moving it to attack must leave jump with both slots 0.
         return p.keys[KIT_ATTACK][0] == SCAN_X && p.keys[KIT_JUMP][0] == 0 &&
                p.keys[KIT_JUMP][1] == 0;
     }},
    {"[keys]\nquit =", [](const KitPrefs& p) { return p.keys[KIT_QUIT][0] == 0; }},
    {"[keys]\nstart = KPEnter, F5",
     [](const KitPrefs& p) {
         return p.keys[KIT_START][0] == SCAN_KP_ENTER && p.keys[KIT_START][1] == SCAN_F5;
     }},
    {"[pad]\njump = y, rightshoulder",
     [](const KitPrefs& p) {
         return p.pad[KIT_JUMP][0] == PAD_Y && p.pad[KIT_JUMP][1] == PAD_RIGHT_SHOULDER;
     }},
    {"[pad]\nquit = guide + back",
     [](const KitPrefs& p) {
         // The pad's quit joins its two buttons with +, unlike the comma list of jump above.
         return p.pad[KIT_QUIT][0] == PAD_GUIDE && p.pad[KIT_QUIT][1] == PAD_BACK;
     }},
    {"[game]\nlanguage = EN", [](const KitPrefs& p) { return p.language == KitLanguage::en; }},
    {"[game]\nlanguage = en\nlanguage = ja",
     [](const KitPrefs& p) { return p.language == KitLanguage::ja; }},
    {"# a comment\n; another\n\n[sound]\nmaster = 30",
     [](const KitPrefs& p) { return p.master_volume == 30; }},
};

TEST(SettingsTest, GoodLinesSetWhatTheySay) {
    for (const GoodLine& line : GOOD_LINES) {
        // A fresh KitPrefs for each row keeps one row's settings from satisfying the next.
        KitPrefs prefs;
        std::vector<std::string> errors;
        parse_settings(line.text, prefs, errors);
        EXPECT_TRUE(errors.empty()) << line.text << "\n" << (errors.empty() ? "" : errors[0]);
        EXPECT_TRUE(line.holds(prefs)) << line.text;
    }
}

struct BadLine {
    const char* text;
    const char* error; // the whole message for the file's line 2
};

const BadLine BAD_LINES[] = {
    {"[window]\nscale = blurry", "settings.ini:2: scale is sharp, integer or fit, not 'blurry'"},
    {"[window]\nfullscreen = maybe", "settings.ini:2: fullscreen is yes or no, not 'maybe'"},
    {"[window]\nsize = 320x200",
     "settings.ini:2: size is WIDTHxHEIGHT of at least 640x480, or auto, not '320x200'"},
    {"[window]\nsize = 1280by960",
     "settings.ini:2: size is WIDTHxHEIGHT of at least 640x480, or auto, not '1280by960'"},
    {"[window]\ncolour = blue",
     "settings.ini:2: unknown setting 'colour' (scale, fullscreen, size, vsync)"},
    {"[sound]\nmaster = 101", "settings.ini:2: master is a volume from 0 to 100, not '101'"},
    {"[sound]\nmusic = -5", "settings.ini:2: music is a volume from 0 to 100, not '-5'"},
    {"[sound]\neffects = 99999999999",
     "settings.ini:2: effects is a volume from 0 to 100, not '99999999999'"},
    {"[keys]\njump = X, C, V", "settings.ini:2: at most two keys for jump"},
    {"[keys]\njump = Hyper", "settings.ini:2: unknown key 'Hyper'"},
    {"[keys]\nattack = P", "settings.ini:2: P is a hotkey and cannot be bound"},
    {"[keys]\nfly = Up", "settings.ini:2: unknown action 'fly'"},
    {"[keys]\nstart = Space, F1", "settings.ini:2: F1 opens the options and cannot be bound"},
    {"[pad]\nstart = leftstick", "settings.ini:2: leftstick opens the options and cannot be bound"},
    {"[game]\nlanguage = fr", "settings.ini:2: language is ja or en, not 'fr'"},
    {"[game]\nvoice = ja", "settings.ini:2: unknown setting 'voice' (language)"},
    {"[pad]\njump = z", "settings.ini:2: unknown pad button 'z'"},
    {"[pad]\nquit = back + start + a", "settings.ini:2: at most two buttons for quit"},
    {"[display]\nscale = fit",
     "settings.ini:1: unknown section '[display]' (window, sound, keys, pad, game, practice)"},
    {"[practice]\nghost = maybe", "settings.ini:2: ghost is on or off, not 'maybe'"},
    {"[practice]\nshadow = on", "settings.ini:2: unknown setting 'shadow' (ghost)"},
    {"scale = fit\n[window]", "settings.ini:1: a setting before any [section]"},
    {"[window]\nscale fit", "settings.ini:2: expected 'name = value'"},
};

TEST(SettingsTest, BadLinesAreReportedWithTheirLineAndSkipped) {
    // The text added to each row opens its own [sound] section, because the bad row may end in
    // another section or in one the parser does not know.
    for (const BadLine& bad : BAD_LINES) {
        KitPrefs prefs;
        std::vector<std::string> errors;
        // A good line after the bad one still applies.
        parse_settings(std::string(bad.text) + "\n[sound]\nmaster = 42\n", prefs, errors);
        ASSERT_EQ(errors.size(), 1u) << bad.text;
        EXPECT_EQ(errors[0], bad.error);
        EXPECT_EQ(prefs.master_volume, 42) << bad.text;
        // Apart from the line that applied, nothing moved from the defaults.
        prefs.master_volume = KitPrefs{}.master_volume;
        // A bad line must be refused whole: from "jump = X, C, V" not even the first two keys may
        // be bound.
        EXPECT_TRUE(prefs == KitPrefs{}) << bad.text;
    }
}

// Makes the trip with the defaults and with a changed set. The reader starts from the defaults, so
// a changed setting missing from the written text shows up as a difference.
TEST(SettingsTest, WrittenFileReadsBackToTheSameSettings) {
    KitPrefs prefs;
    prefs.scale = KitScale::fit;
    prefs.fullscreen = true;
    prefs.window_w = 1111;
    prefs.window_h = 777;
    prefs.master_volume = 35;
    prefs.music_volume = 0;
    prefs.effect_volume = 90;
    prefs.mute = true;
    prefs.vsync = true;
    prefs.ghost = false;
    prefs.language = KitLanguage::en;
    prefs.keys[KIT_JUMP][1] = SCAN_C;
    prefs.keys[KIT_LEFT][1] = SCAN_A;
    prefs.keys[KIT_ATTACK][0] = SCAN_LCTRL;
    prefs.pad[KIT_START][1] = PAD_GUIDE;
    // An empty second slot has to survive the trip as well, although the reader starts with the
    // default buttons bound.
    prefs.pad[KIT_QUIT][1] = PAD_NONE;
    for (const KitPrefs& written : {KitPrefs{}, prefs}) {
        KitPrefs read;
        read.master_volume = 7; // the file must set everything it holds
        std::vector<std::string> errors;
        parse_settings(settings_text(written), read, errors);
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(read == written) << settings_text(written);
    }
}

// A key bound to a second action leaves the first one its other key, in the
// place the written file gives it back.
TEST(SettingsTest, AKeyTakenFromAnotherActionLeavesItsOtherKeyFirst) {
    // X moves from jump's first slot to attack's second, so jump goes from {X, Up} to {Up, 0}.
    // With a gap left before Up the second trip would not match, as a lone key is read into the
    // first slot.
    KitPrefs read;
    std::vector<std::string> errors;
    parse_settings("[keys]\njump = X, Up\nattack = B, X\n", read, errors);
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(read.keys[KIT_JUMP][0], settings_key_code("Up"));
    EXPECT_EQ(read.keys[KIT_JUMP][1], 0);
    EXPECT_EQ(read.keys[KIT_ATTACK][1], settings_key_code("X"));
    KitPrefs again;
    // errors is reused but was asserted empty above, so a message here can only come from the
    // second parse.
    parse_settings(settings_text(read), again, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(again == read) << settings_text(read);
}

// Code 0 is left out because it marks an empty slot, and codes without a name are skipped.
TEST(SettingsTest, KeyNamesRoundTripForEveryNamedCode) {
    int named = 0;
    for (int code = 1; code < 256; ++code) {
        const std::string name = settings_key_name(code);
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(settings_key_code(name), code) << name;
    }
    // The floor is 48; without it the test loop would pass even if no code had a name.
    EXPECT_GE(named, 26 + 10 + 12); // at least the letters, digits and F-keys
    EXPECT_EQ(settings_key_name(SCAN_Z), "Z");
    EXPECT_EQ(settings_key_name(SCAN_0), "0");
    EXPECT_EQ(settings_key_name(SCAN_F12), "F12");
    EXPECT_EQ(settings_key_code("space"), SCAN_SPACE);
    // The answer is -1 and not 0, which would read as an empty slot.
    EXPECT_EQ(settings_key_code(""), -1);
}

// The steps build on each other: the first save creates the folder that the later steps use, and
// the reset works on the file that save wrote.
TEST(SettingsTest, SaveIsAtomicAndResetKeepsTheOldFile) {
    const std::string dir = make_temp_dir() + "/config/nupurika";
    const std::string path = dir + "/settings.ini";
    KitPrefs prefs;
    prefs.master_volume = 20;
    ASSERT_TRUE(save_settings(path, prefs)); // makes the folders too
    struct stat st;
    // A leftover .tmp file would mean the save had not ended by moving it into place.
    EXPECT_NE(stat((path + ".tmp").c_str(), &st), 0);
    KitPrefs read;
    load_settings(path, read);
    EXPECT_EQ(read.master_volume, 20);

    ASSERT_TRUE(reset_settings(path));
    EXPECT_EQ(read_file(path + ".old"), settings_text(prefs));
    KitPrefs reset;
    // A planted value: the load after the reset has to put the default back over it.
    reset.master_volume = 3;
    load_settings(path, reset);
    EXPECT_TRUE(reset == KitPrefs{});

    // An unreadable file (here a folder) leaves the settings as they were.
    const std::string folder = dir + "/as_folder.ini";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    KitPrefs kept;
    // Unlike the load after a reset, this one must not fall back to the defaults, so 64 stays.
    kept.master_volume = 64;
    load_settings(folder, kept);
    EXPECT_EQ(kept.master_volume, 64);
    EXPECT_FALSE(save_settings(folder, prefs)); // cannot be renamed over a folder
}

} // namespace
