// Pictures: any bytes as a PNG or JPEG file, loaded whole and as a sliced
// sheet the way the game loads its own, then drawn whole, mirrored, dimmed
// and blended, partly off the screen. A picture that does not load must give
// invalid handles that draw nothing.
#include "fuzz_support.h"
#include "kit/kit.h"

namespace {

// Sheet shapes of the game's own catalogue: count, columns, rows, width, height.
struct Shape {
    int count, columns, rows, width, height;
};
constexpr Shape SHAPES[] = {
    {192, 16, 12, 32, 32}, {4, 1, 4, 192, 64}, {2, 2, 1, 48, 96}, {25, 5, 5, 64, 64}};

void draw_everywhere(int image) {
    kit_draw_image(0, 0, image, 1);
    kit_draw_image(-17, 470, image, 0);
    kit_draw_image_mirrored(600, -9, image, 1);
    kit_set_blend(1, 100);
    kit_set_brightness(120, 255, 30);
    kit_draw_image_mirrored(3, 5, image, 0);
    kit_draw_image(630, 200, image, 1);
    kit_set_blend(1, 255);
    kit_set_brightness(255, 255, 255);
}

void load_and_draw(const std::string& path, const Shape& shape) {
    const int whole = kit_load_image(path.c_str(), 0);
    fuzz_check(whole >= -1, "a picture handle below -1");
    draw_everywhere(whole);
    int tiles[192];
    const int result = kit_load_image_tiles(path.c_str(), shape.count, shape.columns, shape.rows,
                                            shape.width, shape.height, tiles, 0);
    fuzz_check((result == 0) == (whole >= 0), "whole and sliced loads disagree");
    for (int k = 0; k < shape.count; ++k) {
        fuzz_check(result == 0 ? tiles[k] >= 0 : tiles[k] == -1, "a tile handle out of place");
        // The first tiles, and the last, which lies furthest into the picture.
        if (k < 4 || k == shape.count - 1) draw_everywhere(tiles[k]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    // Each load keeps its picture until the kit ends. The fuzz kit takes
    // pictures up to 640 x 480 (2.4 MB for the two loads of an input), so 256
    // inputs keep at most 630 MB, well below the memory limit. Restarting
    // more often cost a third of the time: every restart makes the back
    // buffer anew, and its fresh pages are slow to fault in.
    if (runs++ % 256 == 0) start_fuzz_kit(true);
    kit_set_brightness(255, 255, 255);
    const Shape& shape = SHAPES[size % (sizeof SHAPES / sizeof SHAPES[0])];
    // The kit tells PNG from JPEG by the bytes, not the name: one file serves.
    load_and_draw(write_fuzz_file("picture.png", data, size), shape);
    return 0;
}
