// A small writer of JSON text for the frame trace.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

// Builds JSON text by appending to out, with need_comma telling whether the next item needs a
// separator. Keys and opening brackets clear it, values and closing brackets set it, so a pair of
// members comes out as {"a":1,"b":2} without the caller placing commas. Names and raw text go in
// as given, so they must already be valid JSON.
struct JsonWriter {
    std::string out;
    bool need_comma = false;

    void key(const char* name) {
        comma();
        out += '"';
        out += name;
        out += "\":";
        need_comma = false;
    }
    void open(char bracket) {
        comma();
        out += bracket;
        need_comma = false;
    }
    void close(char bracket) {
        out += bracket;
        need_comma = true;
    }
    void raw(const std::string& text) {
        comma();
        out += text;
        need_comma = true;
    }
    void value(bool v) { raw(v ? "true" : "false"); }
    void value(int8_t v) { raw(std::to_string(static_cast<int>(v))); }
    void value(uint8_t v) { raw(std::to_string(static_cast<int>(v))); }
    void value(int32_t v) { raw(std::to_string(v)); }
    void value(int64_t v) { raw(std::to_string(v)); }
    void value(double v) {
        // Shortest text that reads back as the same double.
        char text[32];
        auto result = std::to_chars(text, text + sizeof text, v);
        raw(std::string(text, result.ptr));
    }

  private:
    void comma() {
        if (need_comma) out += ',';
    }
};
