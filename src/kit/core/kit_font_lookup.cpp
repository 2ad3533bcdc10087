// Finding the game's face through fontconfig, on the desktop and headless.
#include <fontconfig/fontconfig.h>

#include "kit/core/kit_internal.h"

namespace {
// The game's own fontconfig setup, never the process's: libraries in the
// same process (the window decorations under Wayland) keep using theirs, and
// FcFini under them would tear down caches they still hold.
FcConfig* fontconfig = nullptr;

// The face the game's lettering is designed for: drawn on a 16-pixel grid,
// so it stays sharp at multiples of 16 px.
constexpr const char* PREFERRED_FACE = "DotGothic16";

// Asks fontconfig for the face that best fits the pattern; true when the
// match is of the family asked for (or any family, when none is named).
bool match_font_file(FontFace& file, const char* name, const char* family, bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return false;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(fontconfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fontconfig, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    FcChar8* found_family = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    const bool wanted =
        !family ||
        (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
         FcStrCmpIgnoreCase(found_family, reinterpret_cast<const FcChar8*>(family)) == 0);
    if (wanted && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        file.bold = weight >= FC_WEIGHT_BOLD;
        file.pixel_face = family != nullptr;
    }
    FcPatternDestroy(match);
    return !file.path.empty();
}
} // namespace

FontFace find_font_face(bool bold) {
    FontFace face;
    if (!fontconfig) fontconfig = FcInitLoadConfigAndFonts();
    if (!fontconfig) return face;
    const std::string preferred = std::string(PREFERRED_FACE) + ":lang=ja";
    if (match_font_file(face, preferred.c_str(), PREFERRED_FACE, bold)) return face;
    match_font_file(face, ":lang=ja", nullptr, bold);
    return face;
}

void release_font_lookup() {
    // Fontconfig's caches are only needed to find the face.
    if (fontconfig) FcConfigDestroy(fontconfig);
    fontconfig = nullptr;
}
