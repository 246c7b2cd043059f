// Fixed-size text fields of the records. A stored text may fill its whole array with no
// terminator inside it: these helpers never read or write past the end of the array.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace lnf {

// Length of the text: up to its terminator, at most the array size.
template <std::size_t N>
std::size_t TextLen(const char (&t)[N]) {
    return strnlen(t, N);
}

// The text as a string.
template <std::size_t N>
std::string TextOf(const char (&t)[N]) {
    return std::string(t, strnlen(t, N));
}

// Sets the text, cut to N - 1 characters so that it always ends inside the array; the rest of
// the array is cleared.
template <std::size_t N>
void SetText(char (&t)[N], const char* text) {
    static_assert(N > 0, "text arrays have room for the terminator");
    const std::size_t n = text ? strnlen(text, N - 1) : 0;
    if (n) std::memcpy(t, text, n);
    std::memset(t + n, 0, N - n);
}

template <std::size_t N>
void SetText(char (&t)[N], const std::string& text) {
    SetText(t, text.c_str());
}

// Whether the text equals s.
template <std::size_t N>
bool TextIs(const char (&t)[N], const char* s) {
    const std::size_t n = strnlen(t, N);
    return std::strlen(s) == n && std::memcmp(t, s, n) == 0;
}

}  // namespace lnf
