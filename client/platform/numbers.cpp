// Lenient and strict number reading, shared by every reader of settings and packets.
#include "platform/numbers.h"

#include <cctype>
#include <cstdlib>

namespace ov {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Scans sign, digits, an optional fraction and an optional exponent from pos.
// Returns the end of the number, or pos when no digit was found.
size_t ScanNumber(std::string_view s, size_t pos)
{
    size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        size_t frac = 0;
        while (j < s.size() && IsDigit(s[j]))
            ++j, ++frac;
        if (digits + frac > 0)
            i = j, digits += frac;
    }
    if (digits == 0)
        return pos;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t exp = 0;
        while (j < s.size() && IsDigit(s[j]))
            ++j, ++exp;
        if (exp > 0)
            i = j;
    }
    return i;
}

double Convert(std::string_view s)
{
    std::string copy(s);
    return std::strtod(copy.c_str(), nullptr);
}

} // namespace

double Val(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    size_t end = ScanNumber(text, i);
    if (end == i)
        return 0.0;
    return Convert(text.substr(i, end - i));
}

std::optional<double> StrictValue(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty())
        return std::nullopt;
    // Hexadecimal "&H" form, as the settings files of the old client may hold.
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        long long v = 0;
        for (size_t i = 2; i < t.size(); ++i) {
            int c = std::tolower(static_cast<unsigned char>(t[i]));
            int d = IsDigit(static_cast<char>(c)) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0 || i > 17)
                return std::nullopt;
            v = v * 16 + d;
        }
        return static_cast<double>(v);
    }
    size_t end = ScanNumber(t, 0);
    if (end == 0 || end != t.size())
        return std::nullopt;
    return Convert(t);
}

std::string Str(long long v)
{
    return std::to_string(v);
}

} // namespace ov
