// Emscripten 3.1.6's C++ library writes whole numbers with std::to_chars but
// not doubles; the browser build includes this header first in every file
// (scripts/web/build-game.sh) so that a double is written as the desktop
// writes it: the fewest digits that read back as the same value, plain or
// with an exponent, whichever is shorter (plain on a tie).
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace web_to_chars {
// d.ddde+X of the digits with the decimal exponent.
inline double read_back(const std::string& digits, int exponent, bool negative) {
    std::string text = (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                       std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// The next digit string up or down by one in the last place, its exponent
// moved when the digits carry over (999 up is 100 with one more) or borrow.
inline void step(std::string& digits, int& exponent, int direction) {
    int i = static_cast<int>(digits.size()) - 1;
    if (direction > 0) {
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits = "1" + digits.substr(0, digits.size() - 1);
            ++exponent;
        }
    } else {
        while (i >= 0 && digits[i] == '0')
            digits[i--] = '9';
        if (i >= 0) --digits[i];
        if (digits[0] == '0') {
            digits = digits.substr(1) + "9";
            --exponent;
        }
    }
}

// The fewest significant digits that read back as value, the nearest such
// when two do; value is finite and not zero.
inline void shortest(double value, std::string& digits, int& exponent) {
    const bool negative = value < 0;
    for (int precision = 1; precision <= 17; ++precision) {
        char e_form[40];
        std::snprintf(e_form, sizeof e_form, "%.*e", precision - 1, std::fabs(value));
        digits.clear();
        const char* e = std::strchr(e_form, 'e');
        for (const char* p = e_form; p < e; ++p)
            if (*p != '.') digits += *p;
        exponent = std::atoi(e + 1);
        const double back = read_back(digits, exponent, negative);
        if (back == value) return;
        // printf gave the nearest; the other neighbour may still read back
        // where the doubles are spaced unevenly (at a power of two) or on a tie.
        std::string other = digits;
        int other_exponent = exponent;
        step(other, other_exponent, std::fabs(back) < std::fabs(value) ? 1 : -1);
        if (read_back(other, other_exponent, negative) == value) {
            digits = other;
            exponent = other_exponent;
            return;
        }
    }
}
} // namespace web_to_chars

namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        const bool negative = value < 0;
        std::string digits;
        int exponent = 0;
        web_to_chars::shortest(value, digits, exponent);
        std::string scientific = digits.substr(0, 1);
        if (digits.size() > 1) scientific += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += tail;
        std::string fixed;
        const int size = static_cast<int>(digits.size());
        if (exponent < 0) {
            fixed = "0." + std::string(-exponent - 1, '0') + digits;
        } else if (exponent + 1 >= size) {
            // A whole number is written out exactly, every digit.
            char whole[320];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
            fixed = whole;
        } else {
            fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
        text = (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
    }
    if (last - first < static_cast<ptrdiff_t>(text.size())) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc{}};
}
} // namespace std
