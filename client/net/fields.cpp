// Cutting a packet into fields, reading them safely, and dispatching it.
#include "net/fields.h"

#include "core/error_report.h"
#include "net/packet_codes.h"
#include "net/packet_scan.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ov {
namespace {

#ifdef __SSE2__
__m128i Load(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}
#endif

// Copies n bytes (at most a few hundred) in place: for the short texts of
// most packets a call of the library's copy costs more than the copy.
void CopyShort(char *to, const char *from, uint32_t n)
{
    if (n >= 16) {
#ifdef __SSE2__
        for (uint32_t i = 0; i + 16 < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), Load(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + n - 16), Load(from + n - 16));
#else
        std::memcpy(to, from, n);
#endif
    } else if (n >= 8) { // two words that overlap in the middle
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

} // namespace

uint32_t CountSeparators(std::string_view bytes)
{
    uint32_t separators = 0;
    for (size_t at = 0; (at = FindPacketEnd(bytes.data(), bytes.size(), at, separators)) < bytes.size(); ++at) {
    }
    return separators;
}

Fields::Fields(std::string_view packet) : Fields(packet, CountSeparators(packet)) {}

Fields::Fields(std::string_view packet, uint32_t separators)
{
    const uint32_t n = static_cast<uint32_t>(packet.size());
    size_ = n;
    count_ = separators + 1;
    // Only copied here: the count is all that dispatch needs, and many
    // handlers read a few fields of a long packet or none at all.
    if (n > kInlineText) {
        large_.reset(new char[n]);
        std::memcpy(large_.get(), packet.data(), n);
        data_ = large_.get();
    } else {
        CopyShort(small_, packet.data(), n);
    }
    if (count_ > kInlineSpans)
        spans_ = nullptr; // made when the first field is read
    // The code: one byte before the first separator in nearly every packet.
    if (n == 0 || data_[0] == SEP)
        codeLength_ = 0;
    else if (n == 1 || data_[1] == SEP)
        codeLength_ = 1;
    else if (const void *end = std::memchr(data_, SEP, n))
        codeLength_ = static_cast<uint32_t>(static_cast<const char *>(end) - data_);
    else
        codeLength_ = n;
}

// Cuts on from where the last cut stopped until element i has its span,
// sixteen bytes at a time; the last element needs no search.
void Fields::CutThrough(size_t i) const
{
    if (!spans_) {
        more_.reset(new Span[count_]);
        spans_ = more_.get();
    }
    Span *out = spans_ + cut_;
    Span *const want = spans_ + i;
    Span *const last = spans_ + count_ - 1;
    uint32_t start = cutFrom_;
    uint32_t at = scanFrom_;
    while (out <= want && out < last) { // a separator remains at or after `at`
        unsigned bits;
#ifdef __SSE2__
        const __m128i sep = _mm_set1_epi8(SEP);
        if (at + 16 <= size_)
            bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(data_ + at), sep)));
        else if (data_ == small_) // room for a whole block after the copy
            bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(small_ + at), sep))) &
                   ((1u << (size_ - at)) - 1);
        else // the last sixteen bytes, without those already searched
            bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(data_ + size_ - 16), sep))) >>
                   (at - (size_ - 16));
#else
        bits = 0;
        for (uint32_t j = 0; j < 16 && at + j < size_; ++j)
            bits |= static_cast<unsigned>(data_[at + j] == SEP) << j;
#endif
        while (bits) {
            const uint32_t pos = at + static_cast<uint32_t>(__builtin_ctz(bits));
            *out++ = Span{start, pos - start};
            start = pos + 1;
            bits &= bits - 1;
        }
        at += 16;
    }
    if (out == last)
        *out++ = Span{start, size_ - start};
    cut_ = static_cast<uint32_t>(out - spans_);
    cutFrom_ = start;
    scanFrom_ = at;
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
    return TrimView(Text(n));
}

ReadNumber Fields::StrictRead(size_t n) const
{
    auto v = StrictNumber(Text(n));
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
    const std::string_view t = TrimView(Text(n));
    if (SameAnyCase(t, "true"))
        return true;
    if (SameAnyCase(t, "false"))
        return false;
    auto v = ov::StrictValue(t);
    if (!v)
        throw PacketFailure(errPacketTypeMismatch, "Type mismatch (field " + std::to_string(n) + ")");
    return *v != 0.0;
}

// ---- Dispatch ----

const PacketRoute *FindWordRoute(const RouteTable &table, std::string_view code)
{
    for (const auto &[word, route] : table.byWord)
        if (word == code && route.handler)
            return &route;
    return nullptr;
}

void Dispatch(const RouteTable &table, std::string_view packet)
{
    Dispatch(table, Fields(packet));
}

void ReportShortPacket(const char *procedure, size_t count, uint16_t needed)
{
    ReportError(kHandlerModule, procedure, errSubscriptOutOfRange,
                "Subscript out of range (" + std::to_string(count) + " fields, " + std::to_string(needed) +
                    " needed)");
}

} // namespace ov
