/*
 * Starts a traced game session for in-process tests, turns map text into grid and objects,
 * switches the working folder for a scope, and hands out the recorded kit calls.
 */
#include "test_support.h"

#include <unistd.h>

#include "kit/kit_harness.h"
#include "shell/session.h"
#include "world/world.h"

void start_headless_game(bool render, unsigned seed) {
    SessionOptions options;
    options.render = render;
    options.seed = seed;
    options.trace = true;
    options.assets = false;
    start_session(options);
    // Drops the calls made by the start itself, so that a test sees only its own.
    kit_trace_take();
}

InDataDir::InDataDir(const std::string& dir) {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer)) previous = buffer;
    // An empty `previous` tells the destructor that there is no folder to return to.
    if (chdir(dir.c_str()) != 0) previous.clear();
}

InDataDir::~InDataDir() {
    if (!previous.empty() && chdir(previous.c_str()) != 0) return;
}

void load_map_for_test(const std::string& text) {
    read_map_text(text.data(), static_cast<int>(text.size()));
    spawn_from_map();
}

std::string take_kit_calls() {
    return "[" + kit_trace_take() + "]";
}
