// Notices: one short line the kit lays over the picture in the window, for
// things the player must hear about (a best score that could not be saved,
// the volume, a screenshot's name, a pad coming or going), and the corner
// line the port keeps up (the practice timer). The overlay draws them; they
// never enter the back buffer, so screenshots and traces never show them.
#include "kit/core/kit_internal.h"

namespace {

std::string notice_text;
int32_t notice_until_ms = 0;
std::string corner_text;

// A notice keeps time beside the game, never as one of its clock readings.
int32_t notice_now_ms() {
    return static_cast<int32_t>(clock_now_us() / 1000);
}

} // namespace

void kit_show_notice(const char* utf8_text, int ms) {
    notice_text = utf8_text ? utf8_text : "";
    notice_until_ms = notice_now_ms() + (ms > 0 ? ms : 0);
}

const char* kit_notice_text() {
    if (!notice_text.empty() && notice_now_ms() >= notice_until_ms) notice_text.clear();
    return notice_text.c_str();
}

int notice_ms_left() {
    if (!*kit_notice_text()) return -1;
    return notice_until_ms - notice_now_ms();
}

void kit_show_corner_text(const char* utf8_text) {
    corner_text = utf8_text ? utf8_text : "";
}

const char* kit_corner_text() {
    return corner_text.c_str();
}
