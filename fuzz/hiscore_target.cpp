// The best-score file: any bytes as hiscore.dat. Reading never fails the
// game; a file that holds a number at its start gives exactly that number.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "screens/screens.h"

namespace {

// The number "%d" would see at the start of the text, clamped to int, or
// false when there is none; an independent reading to compare against.
bool expected_score(const std::string& text, int& value) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos || i >= 4096) return false;
    const std::string head = text.substr(i, 4096 - i);
    if (head.empty()) return false;
    size_t digits = head[0] == '+' || head[0] == '-' ? 1 : 0;
    if (digits >= head.size() || head[digits] < '0' || head[digits] > '9') return false;
    errno = 0;
    const long long n = std::strtoll(head.c_str(), nullptr, 10);
    value = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool entered = chdir(fuzz_folder().c_str()) == 0;
    fuzz_check(entered, "cannot enter the fuzz folder");
    write_fuzz_file(HISCORE_FILE_NAME, data, size);
    const int before = 0x5A5A5A5A;
    hi_score = before;
    load_hi_score();
    const std::string text(reinterpret_cast<const char*>(data), size);
    int expected = before;
    const bool has_number = expected_score(text, expected);
    fuzz_check(hi_score == expected, std::string(has_number ? "a number" : "no number") +
                                         " read as " + std::to_string(hi_score) + ", expected " +
                                         std::to_string(expected));
    return 0;
}
