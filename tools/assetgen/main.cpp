// nupurika_assetgen OUTPUT_DIR: writes image/, sound/, icons/, the contact
// sheet and the tile legend into OUTPUT_DIR.
#include <cstdio>
#include <filesystem>
#include <string>

#include "outputs.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out / "image", ec);
    std::filesystem::create_directories(out / "sound", ec);
    if (!ec) std::filesystem::create_directories(out / "icons", ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    bool ok =
        write_pictures(out.string()) && write_sounds(out.string()) && write_icons(out.string());
    return ok ? 0 : 1;
}
