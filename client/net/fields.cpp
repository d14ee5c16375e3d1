// Cutting a packet into fields and reading them safely.
#include "net/fields.h"

#include "net/packet_codes.h"

#include <cstring>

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

void Fields::Add(Span s)
{
    if (count_ < kInline)
        inline_[count_] = s;
    else
        more_.push_back(s);
    ++count_;
}

Fields::Fields(std::string_view packet) : text_(packet)
{
    count_ = 0;
    const char *base = text_.data();
    const size_t size = text_.size();
    size_t start = 0;
    for (;;) {
        const void *hit = size > start ? std::memchr(base + start, SEP, size - start) : nullptr;
        const size_t end = hit ? static_cast<size_t>(static_cast<const char *>(hit) - base) : size;
        Add({static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
        if (!hit)
            break;
        start = end + 1;
    }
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
