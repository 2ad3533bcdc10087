#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/session.h"

namespace {
// Plain storage: the folder is removed by an exit handler, which may run
// after the destructors of static objects.
char folder_path[64];

void remove_fuzz_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_path, ignored);
}
} // namespace

void start_fuzz_kit(bool render) {
    SessionOptions options;
    options.render = render;
    options.assets = false;
    // The game's largest picture: the decoders see every shape the game's
    // own files have, and no input spends its time clearing megabytes.
    options.max_picture_pixels = 640 * 480;
    start_session(options);
}

const std::string& fuzz_folder() {
    static const std::string folder = [] {
        // In memory where the system offers it: a file rewritten for every
        // input costs a disk file system a flush on each close.
        std::snprintf(folder_path, sizeof folder_path, "%s", "/dev/shm/nupurika_fuzz_XXXXXX");
        if (!mkdtemp(folder_path)) {
            std::snprintf(folder_path, sizeof folder_path, "%s", "/tmp/nupurika_fuzz_XXXXXX");
            if (!mkdtemp(folder_path)) fuzz_fail("cannot make a temporary folder");
        }
        std::atexit(remove_fuzz_folder);
        return std::string(folder_path);
    }();
    return folder;
}

std::string write_fuzz_file(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = fuzz_folder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) fuzz_fail("cannot write " + path);
    if (size > 0 && std::fwrite(data, 1, size, file) != size) fuzz_fail("short write of " + path);
    std::fclose(file);
    return path;
}

void fuzz_fail(const std::string& message) {
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}
