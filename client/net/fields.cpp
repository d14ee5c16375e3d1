// Cutting a packet into fields and reading them safely.
#include "net/fields.h"

#include "net/packet_codes.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ov {
namespace {

bool IsBlank(char c)
{
    return c == ' ';
}

std::string_view TrimBlanks(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

Fields::Fields(std::string_view packet)
{
    if (packet.size() <= kInlineText) {
        if (!packet.empty())
            std::memcpy(small_, packet.data(), packet.size());
    } else {
        large_.assign(packet);
        data_ = large_.data();
        // Long packets are the ones with many fields: make room for them once.
        const size_t seps = static_cast<size_t>(std::count(packet.begin(), packet.end(), SEP));
        if (seps + 1 > kInline)
            more_.reserve(seps + 1 - kInline);
    }
    size_ = packet.size();
    count_ = 0;
    const char *d = data_;
    const uint32_t n = static_cast<uint32_t>(size_);
    uint32_t start = 0;
    uint32_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: a mask of the separators, taken bit by bit. An
    // inline text may read its last block whole; bits past the end are dropped.
    const __m128i sep = _mm_set1_epi8(SEP);
    const bool padded = d == small_;
    for (; i < n && (padded || i + 16 <= n); i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, sep)));
        if (n - i < 16)
            mask &= (1u << (n - i)) - 1;
        while (mask) {
            const uint32_t at = i + static_cast<uint32_t>(__builtin_ctz(mask));
            Add({start, at - start});
            start = at + 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < n; ++i)
        if (d[i] == SEP) {
            Add({start, i - start});
            start = i + 1;
        }
    Add({start, n - start});
}

std::string_view Fields::Text(size_t n) const
{
    if (n == 0 || n >= count_)
        throw PacketFailure(errSubscriptOutOfRange,
                            "Subscript out of range (field " + std::to_string(n) + " of " +
                                std::to_string(Count()) + ")");
    return Element(n);
}

std::string_view Fields::Trimmed(size_t n) const
{
    return TrimBlanks(Text(n));
}

double Fields::LenientValue(size_t n) const
{
    return Val(Text(n));
}

double Fields::StrictValue(size_t n) const
{
    auto v = ov::StrictValue(Text(n));
    if (!v)
        throw PacketFailure(errPacketTypeMismatch, "Type mismatch (field " + std::to_string(n) + ")");
    return *v;
}

void Fields::Overflow(size_t n) const
{
    throw PacketFailure(errOverflow, "Overflow (field " + std::to_string(n) + ")");
}

bool Fields::Flag(size_t n) const
{
    const std::string_view t = TrimBlanks(Text(n));
    if (EqualNoCase(t, "true"))
        return true;
    if (EqualNoCase(t, "false"))
        return false;
    auto v = ov::StrictValue(t);
    if (!v)
        throw PacketFailure(errPacketTypeMismatch, "Type mismatch (field " + std::to_string(n) + ")");
    return *v != 0.0;
}

bool HasLetters(std::string_view text)
{
    for (char c : TrimBlanks(text))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

} // namespace ov
