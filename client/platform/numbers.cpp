// Lenient and strict number reading, shared by every reader of settings and packets.
// One scan finds the number's extent; std::from_chars converts it, which never
// looks at the locale. A copy is made only when blanks sit inside the number.
#include "platform/numbers.h"

#include <algorithm>
#include <charconv>

namespace ov {
namespace {

// Skipped anywhere inside a leniently read number.
bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Allowed around a strictly read number.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where a number lies in its text.
struct Extent {
    size_t first = 0, last = 0; // [first, last): from its first to its last character
    bool found = false;         // at least one digit
    bool whole = true;          // neither a decimal point nor an exponent
    bool blanksInside = false;  // skipped blanks lie between first and last
};

// Scans sign, digits, one decimal point and an exponent from the start of the
// text; with skipBlanks, blanks before and between them are passed over. An
// exponent marker without digits after it is not part of the number.
Extent ScanNumber(std::string_view s, bool skipBlanks)
{
    Extent e;
    size_t i = 0;
    size_t taken = 0; // characters that belong to the number
    auto skip = [&] {
        while (skipBlanks && i < s.size() && IsSkipped(s[i]))
            ++i;
    };
    auto take = [&] {
        if (taken++ == 0)
            e.first = i;
        e.last = ++i;
    };
    auto digits = [&] {
        size_t n = 0;
        for (skip(); i < s.size() && IsDigit(s[i]); skip())
            take(), ++n;
        return n;
    };
    auto sign = [&] {
        skip();
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            take();
    };

    sign();
    size_t n = digits();
    if (i < s.size() && s[i] == '.') {
        take();
        e.whole = false;
        n += digits();
    }
    if (n == 0)
        return Extent{};
    e.found = true;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const Extent mantissa = e;
        const size_t mantissaTaken = taken;
        take();
        sign();
        if (digits() > 0) {
            e.whole = false;
        } else {
            e = mantissa;
            taken = mantissaTaken;
        }
    }
    e.blanksInside = e.last - e.first != taken;
    return e;
}

// The value of a number too large or too small for a double: the infinity of
// its sign or zero, depending on where its first significant digit lies.
double OutOfRange(std::string_view s)
{
    const bool negative = !s.empty() && s[0] == '-';
    size_t i = negative ? 1 : 0;
    long magnitude = 0; // decimal places of the first significant digit
    bool point = false, significant = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.')
            point = true;
        else if (significant || s[i] != '0')
            significant = true, magnitude += point ? 0 : 1;
        else if (point)
            --magnitude;
    }
    long exponent = 0;
    if (i < s.size()) {
        bool down = false;
        if (++i < s.size() && (s[i] == '+' || s[i] == '-'))
            down = s[i++] == '-';
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000000L);
        if (down)
            exponent = -exponent;
    }
    const double v = magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -v : v;
}

// Converts a scanned number; s holds exactly its characters. Whole numbers
// that fit 64 bits are read as integers.
ReadNumber Convert(std::string_view s, bool whole)
{
    if (!s.empty() && s[0] == '+')
        s.remove_prefix(1);
    const char *begin = s.data(), *end = s.data() + s.size();
    ReadNumber r;
    if (whole && std::from_chars(begin, end, r.whole).ec == std::errc()) {
        r.value = static_cast<double>(r.whole);
        return r;
    }
    r.isWhole = false;
    r.whole = 0;
    if (std::from_chars(begin, end, r.value).ec == std::errc::result_out_of_range)
        r.value = OutOfRange(s);
    return r;
}

ReadNumber Convert(std::string_view text, const Extent &e)
{
    const std::string_view s = text.substr(e.first, e.last - e.first);
    if (!e.blanksInside)
        return Convert(s, e.whole);
    // Rare: blanks inside the number. Most such numbers fit the buffer.
    char small[64];
    std::string large;
    char *out = small;
    if (s.size() > sizeof small) {
        large.resize(s.size());
        out = large.data();
    }
    const char *begin = out;
    for (char c : s)
        if (!IsSkipped(c))
            *out++ = c;
    return Convert(std::string_view(begin, static_cast<size_t>(out - begin)), e.whole);
}

// "&H" followed by hexadecimal digits; values past 63 bits are not numbers.
std::optional<ReadNumber> HexNumber(std::string_view digits)
{
    ReadNumber r;
    const char *begin = digits.data(), *end = begin + digits.size();
    if (digits.empty() || digits[0] == '-' || digits[0] == '+')
        return std::nullopt;
    const auto [at, ec] = std::from_chars(begin, end, r.whole, 16);
    if (ec != std::errc() || at != end)
        return std::nullopt;
    r.value = static_cast<double>(r.whole);
    return r;
}

} // namespace

ReadNumber LenientNumberScanned(std::string_view text)
{
    const Extent e = ScanNumber(text, true);
    return e.found ? Convert(text, e) : ReadNumber{};
}

std::optional<ReadNumber> StrictNumber(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    const std::string_view t = text.substr(b, e - b);
    // Hexadecimal "&H" form, as the settings files of the old client may hold.
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h'))
        return HexNumber(t.substr(2));
    const Extent x = ScanNumber(t, false);
    if (!x.found || x.first != 0 || x.last != t.size())
        return std::nullopt;
    return Convert(t, x);
}

std::string Str(long long v)
{
    return std::to_string(v);
}

} // namespace ov
