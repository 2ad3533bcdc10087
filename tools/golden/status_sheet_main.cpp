// nupurika_status_sheet [--data-dir DIR] OUT.png
// Draws the README's status-bar sheet (docs/screens/status_bar.png) with the
// generated pictures of DIR (the build's data folder unless named).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "rgb_png.h"
#include "status_sheet.h"

int main(int argc, char** argv) {
    std::string data_dir = NUPURIKA_DATA_DIR, out;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc)
            data_dir = argv[++i];
        else if (argv[i][0] != '-' && out.empty())
            out = argv[i];
        else
            understood = false;
    }
    if (!understood || out.empty()) {
        std::fprintf(stderr, "usage: nupurika_status_sheet [--data-dir DIR] OUT.png\n");
        return 2;
    }
    // The game finds its pictures from the working folder.
    out = std::filesystem::absolute(out).string();
    if (chdir(data_dir.c_str()) != 0) {
        std::fprintf(stderr, "nupurika_status_sheet: cannot enter %s\n", data_dir.c_str());
        return 2;
    }
    RgbImage sheet;
    if (!draw_status_sheet(sheet)) {
        std::fprintf(stderr, "nupurika_status_sheet: the game could not draw the bar\n");
        return 1;
    }
    if (!write_rgb_png(out, sheet)) {
        std::fprintf(stderr, "nupurika_status_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
