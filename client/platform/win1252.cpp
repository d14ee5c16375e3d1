// The Windows-1252 table and the two conversions built on it.
#include "platform/win1252.h"

#include <array>

namespace ov {
namespace {

// 0x80..0x9F; the other bytes equal their Latin-1 code points.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t AnsiToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

int UnicodeToAnsi(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch)
            return 0x80 + i;
    return -1;
}

void ConvertAnsi(std::string_view bytes, char16_t *out)
{
    // Two plain passes, which the compiler runs many bytes at a time: every
    // byte as its Latin-1 character, then, only when a byte has its high bit
    // set, the 32 bytes that differ.
    const auto *from = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t n = bytes.size();
    unsigned char high = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = from[i];
        high |= from[i];
    }
    if (high & 0x80)
        for (size_t i = 0; i < n; ++i)
            if (static_cast<unsigned char>(from[i] - 0x80) < kHigh.size())
                out[i] = kHigh[from[i] - 0x80];
}

QString FromAnsi(std::string_view bytes)
{
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // Written through the buffer: QString's operator[] checks for sharing on
    // every character.
    ConvertAnsi(bytes, reinterpret_cast<char16_t *>(out.data()));
    return out;
}

std::string ToAnsi(const QString &text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        int b = UnicodeToAnsi(c.unicode());
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

} // namespace ov
