// Set-up shared by the kit tests: a fresh headless kit with neutral drawing
// modifiers, recording on, and readers of the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kit/kit.h"
#include "kit/kit_harness.h"

inline std::string kit_fixture(const char* name) {
    return std::string(NUPURIKA_FIXTURES) + "/kit/" + name;
}

inline void start_test_kit(bool render, uint32_t seed = 1) {
    kit_end();
    KitOptions options;
    options.headless = true;
    options.render = render;
    options.seed = seed;
    kit_configure(options);
    ASSERT_EQ(kit_init(), 0);
    kit_set_brightness(255, 255, 255);
    kit_trace_enable(true);
    kit_trace_take();
}

// The colour 0xRRGGBB of a back-buffer pixel.
inline uint32_t screen_rgb(int x, int y) {
    return kit_pixels()[y * 640 + x] & 0xFFFFFFu;
}

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override { start_test_kit(true); }
    void TearDown() override {
        kit_trace_enable(false);
        kit_trace_take();
        kit_end();
    }
};
