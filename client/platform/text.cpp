// The text rules.
#include "platform/text.h"

#include <charconv>

namespace ov {
namespace {

// Tests the range itself instead of calling tolower, so neither the locale nor bytes above 127,
// negative where char is signed, can change the answer.
char LowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// As printf's %.<digits>g writes it under the C locale, whatever the
// process's locale: the program reads its own numbers back with a point.
std::string Printed(double value, int digits)
{
    char buf[64];
    // to_chars writes no terminating zero, so the string ends at r.ptr; 15 digits with sign, point
    // and exponent fit well within the buffer.
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return std::string(buf, r.ptr);
}

} // namespace

std::string_view TrimView(std::string_view text, std::string_view blanks)
{
    const size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text gives an empty view at its end, still pointing into `text`.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    // The last search can't fail, as a kept byte was found: "  ab " gives 2 and 3, so length 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TrimText(std::string_view text)
{
    return std::string(TrimView(text, " "));
}

std::string TrimBlanks(std::string_view text)
{
    return std::string(TrimView(text, " \t"));
}

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = LowerByte(c);
    return out;
}

bool SameAnyCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerByte(a[i]) != LowerByte(b[i]))
            return false;
    return true;
}

bool EndsWith(std::string_view text, std::string_view tail)
{
    // The size test must come first: with a longer tail the subtraction would wrap and substr
    // throw. An empty tail matches any text.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool EndsWithAnyCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && SameAnyCase(text.substr(text.size() - tail.size()), tail);
}

bool HasLetters(std::string_view text)
{
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

std::string NumberText(double value)
{
    // Negative zero equals 0 too; printed, it would read "-0".
    return value == 0 ? std::string("0") : Printed(value, 15);
}

std::string SingleText(double value)
{
    return Printed(static_cast<double>(static_cast<float>(value)), 7);
}

} // namespace ov
