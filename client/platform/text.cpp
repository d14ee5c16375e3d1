// The text rules.
#include "platform/text.h"

#include <cstdio>

namespace ov {
namespace {

char LowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Printed(const char *format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

} // namespace

std::string_view TrimView(std::string_view text, std::string_view blanks)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return text.substr(text.size());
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
    return value == 0 ? std::string("0") : Printed("%.15g", value);
}

std::string SingleText(double value)
{
    return Printed("%.7g", static_cast<double>(static_cast<float>(value)));
}

} // namespace ov
