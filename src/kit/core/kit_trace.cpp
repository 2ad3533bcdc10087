// Recording of kit calls as JSON objects, for frame traces and tests.
#include <cstdio>

#include "kit/core/kit_internal.h"

namespace {
bool recording = false;
// Recorded objects joined by commas, without the brackets of a JSON array around them.
std::string entries;

// Length of the valid UTF-8 sequence at text, or 0 when the bytes are not one.
int utf8_sequence_length(const unsigned char* text) {
    const unsigned char c = text[0];
    int length = 0;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        length = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        length = 4;
    else
        return 0;
    // Text that ends too early fails here: its closing zero is no continuation byte, so nothing
    // past the end is read.
    for (int i = 1; i < length; ++i)
        if ((text[i] & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (c == 0xE0 && text[1] < 0xA0) return 0;
    // ED A0 80, for example, would decode to the surrogate U+D800.
    if (c == 0xED && text[1] > 0x9F) return 0;
    if (c == 0xF0 && text[1] < 0x90) return 0;
    if (c == 0xF4 && text[1] > 0x8F) return 0;
    return length;
}
} // namespace

// Callers ask this before they build their JSON, because trace_add itself appends without
// checking.
bool trace_on() {
    return recording && !kit.quiet;
}

void trace_add(const std::string& object) {
    if (!entries.empty()) entries += ',';
    entries += object;
}

void kit_trace_enable(bool on) {
    recording = on;
}

bool kit_trace_enabled() {
    return recording;
}

// Swapping leaves the buffer empty, so each entry is handed out once; recording stays on or off as
// it was.
std::string kit_trace_take() {
    std::string taken;
    taken.swap(entries);
    return taken;
}

// Returns the text with its quotes; null gives an empty JSON string.
std::string json_string(const char* text) {
    std::string out = "\"";
    const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p) {
        const unsigned char c = *p;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            const int length = utf8_sequence_length(p);
            if (length == 0) {
                // One bad byte becomes one replacement character and the scan resumes at the very
                // next byte: a cut-off E3 81 at the end gives two.
                out += "\\ufffd";
            } else {
                out.append(reinterpret_cast<const char*>(p), length);
                p += length;
                continue;
            }
        }
        ++p;
    }
    out += '"';
    return out;
}

// Yields two members without braces, to be placed inside an object; a negative tile is written as
// null.
std::string json_file_tile(const std::string* file, int tile) {
    if (!file) return "\"file\":null,\"tile\":null";
    return "\"file\":" + json_string(file->c_str()) +
           ",\"tile\":" + (tile < 0 ? std::string("null") : std::to_string(tile));
}

// Bits above the low 24 are ignored: 0xFF8000 gives [255,128,0].
std::string json_colour(KitColour colour) {
    return "[" + std::to_string((colour >> 16) & 0xFF) + "," +
           std::to_string((colour >> 8) & 0xFF) + "," + std::to_string(colour & 0xFF) + "]";
}

const char* json_bool(bool value) {
    return value ? "true" : "false";
}
