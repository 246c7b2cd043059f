// Formatting of painter texts. A format is expanded only where each conversion matches the
// argument handed for it (an integer conversion for an integer, a floating one for a double,
// %s for a string); any other conversion, a missing argument, '*' widths and %n are printed as
// they stand. So a text can never read an argument that was not given, and a string argument
// is never read past its given length.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lnf {

struct FormatArg {
    enum Kind { Int, Double, Str } kind;
    long long i = 0;
    double d = 0.0;
    std::string_view s;

    FormatArg(int32_t v) : kind(Int), i(v) {}
    FormatArg(double v) : kind(Double), d(v) {}
    FormatArg(std::string_view v) : kind(Str), s(v) {}
};

std::string FormatText(const char* format, std::initializer_list<FormatArg> args);

// The text of a character array that may fill the whole array without a terminator.
template <std::size_t N>
std::string_view BoundedText(const char (&text)[N]) {
    std::size_t n = 0;
    while (n < N && text[n] != '\0') ++n;
    return std::string_view(text, n);
}

}  // namespace lnf
