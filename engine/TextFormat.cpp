#include "engine/TextFormat.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace lnf {

namespace {

constexpr std::size_t kMaxText = 1024;
// The widest field width or precision a conversion gets: far more characters than a line of
// the 640-pixel screen holds, so every real text is printed as written, while a data text
// asking for millions of blanks or digits costs no more than this.
constexpr int kMaxField = 256;

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'j' || c == 'z' || c == 't' || c == 'q';
}

// One more decimal digit of a width or precision, held at kMaxField.
int Accumulate(int value, char digit) {
    const int next = value * 10 + (digit - '0');
    return next < kMaxField ? next : kMaxField;
}

FormatArg::Kind KindOf(char conversion, bool& known) {
    known = true;
    switch (conversion) {
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c':
            return FormatArg::Int;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            return FormatArg::Double;
        case 's':
            return FormatArg::Str;
        default:
            known = false;
            return FormatArg::Int;
    }
}

// Expands one conversion whose flags, width and precision are in options (without '%', length
// modifiers or conversion letter).
void Expand(std::string& out, const std::string& options, int precision, char conversion,
            const FormatArg& arg) {
    char buf[kMaxText];
    // The plain "%s", "%i" and "%d" of nearly every line, without a format built and parsed:
    // the same characters as the library's printing (a text up to its first NUL, at most
    // what the buffer holds).
    if (options.empty() && arg.kind == FormatArg::Str) {
        std::size_t len = arg.s.size() < kMaxText - 1 ? arg.s.size() : kMaxText - 1;
        if (const void* nul = len == 0 ? nullptr : std::memchr(arg.s.data(), '\0', len))
            len = static_cast<std::size_t>(static_cast<const char*>(nul) - arg.s.data());
        out.append(arg.s.data(), len);
        return;
    }
    if (options.empty() && arg.kind == FormatArg::Int && (conversion == 'i' || conversion == 'd')) {
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, static_cast<int>(arg.i));
        out.append(buf, r.ptr);
        return;
    }
    int n = 0;
    switch (arg.kind) {
        case FormatArg::Int: {
            const std::string f = "%" + options + conversion;
            n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<int>(arg.i));
            break;
        }
        case FormatArg::Double: {
            const std::string f = "%" + options + conversion;
            n = std::snprintf(buf, sizeof buf, f.c_str(), arg.d);
            break;
        }
        case FormatArg::Str: {
            // The precision bounds the read, so a text without terminator is safe.
            std::string f = "%";
            for (char c : options) {
                if (c == '.') break;
                f += c;
            }
            f += ".*s";
            std::size_t len = arg.s.size();
            if (precision >= 0 && static_cast<std::size_t>(precision) < len)
                len = static_cast<std::size_t>(precision);
            if (len > kMaxText) len = kMaxText;
            // string_view data need not be terminated: copy what is printed.
            std::vector<char> text(arg.s.data(), arg.s.data() + len);
            text.push_back('\0');
            n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<int>(len), text.data());
            break;
        }
    }
    if (n > 0) out.append(buf, std::strlen(buf));
}

}  // namespace

std::string FormatText(const char* format, std::initializer_list<FormatArg> args) {
    std::string out;
    if (format == nullptr) return out;
    const FormatArg* next = args.begin();
    const char* p = format;
    while (*p != '\0' && out.size() < kMaxText) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        const char* start = p;
        const char* q = p + 1;
        std::string options;
        while (IsFlag(*q)) options += *q++;
        int width = -1;
        while (IsDigit(*q)) width = Accumulate(width < 0 ? 0 : width, *q++);
        if (width >= 0) options += std::to_string(width);
        int precision = -1;
        if (*q == '.') {
            options += *q++;
            precision = 0;
            while (IsDigit(*q)) precision = Accumulate(precision, *q++);
            options += std::to_string(precision);
        }
        while (IsLength(*q)) ++q;  // the argument's own type decides the width
        bool known = false;
        const FormatArg::Kind kind = KindOf(*q, known);
        if (*q != '\0' && known && next != args.end() && next->kind == kind &&
            options.size() < 16) {
            Expand(out, options, precision, *q, *next);
            ++next;
            p = q + 1;
        } else {
            // Not a conversion we can serve: print it as it stands.
            const char* end = (*q != '\0') ? q + 1 : q;
            out.append(start, static_cast<std::size_t>(end - start));
            p = end;
        }
    }
    if (out.size() > kMaxText) out.resize(kMaxText);
    return out;
}

}  // namespace lnf
