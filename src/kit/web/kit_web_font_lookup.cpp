// The browser has no fontconfig: the page's data holds the pixel face itself,
// the same file a desktop finds installed.
#include "kit/core/kit_internal.h"

FontFace find_font_face(bool) {
    FontFace face;
    face.path = "font/DotGothic16-Regular.ttf";
    face.pixel_face = true;
    return face;
}

void release_font_lookup() {}
