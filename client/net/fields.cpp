// Cutting a packet into fields, reading them safely, and dispatching it.
#include "net/fields.h"

#include "core/error_report.h"
#include "core/guard.h"
#include "net/packet_codes.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ov {
namespace {

#ifdef __SSE2__
// 0xFF in the first sixteen bytes, then zeros: loaded at 16 - r, it keeps the
// first r lanes of a block.
alignas(16) constexpr unsigned char kLaneMask[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

__m128i FirstLanes(uint32_t r)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(kLaneMask + 16 - r));
}

__m128i Load(const char *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// One high bit in each byte lane of the word that holds SEP (little-endian).
uint64_t SeparatorLanes(uint64_t word)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t v = ~word; // SEP lanes become zero
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}

// The number of lanes with their high bit set.
uint32_t LaneCount(uint64_t lanes)
{
    return static_cast<uint32_t>(((lanes >> 7) * 0x0101010101010101ULL) >> 56);
}

// The number of set lanes (0xFF each) in a block.
uint32_t SetLanes(__m128i lanes)
{
    const __m128i sums = _mm_sad_epu8(_mm_and_si128(lanes, _mm_set1_epi8(1)), _mm_setzero_si128());
    return static_cast<uint32_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}
#endif

} // namespace

Fields::Fields(std::string_view packet)
{
    const char *src = packet.data();
    const uint32_t n = static_cast<uint32_t>(packet.size());
    size_ = n;
    // Only copied and counted here: the count is all that dispatch needs, and
    // many handlers read a few fields of a long packet or none at all. The
    // count reads the received bytes, not the copy just written.
    char *copy = small_;
    if (n > kInlineText) {
        large_.assign(packet);
        data_ = large_.data();
        copy = nullptr;
    }
    uint32_t separators = 0;
    uint32_t i = 0;
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i sep = _mm_set1_epi8(SEP);
        while (i + 16 <= n) {
            // Up to 255 blocks counted in byte lanes before they are summed.
            const uint32_t blocks = std::min<uint32_t>((n - i) / 16, 255);
            __m128i counts = _mm_setzero_si128();
            for (uint32_t b = 0; b < blocks; ++b, i += 16) {
                const __m128i block = Load(src + i);
                if (copy)
                    _mm_storeu_si128(reinterpret_cast<__m128i *>(copy + i), block);
                counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(block, sep));
            }
            const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
            separators += static_cast<uint32_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
        }
        if (i < n) { // the last sixteen bytes, without the lanes already counted
            const __m128i block = Load(src + n - 16);
            if (copy)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(copy + n - 16), block);
            separators += SetLanes(_mm_andnot_si128(FirstLanes(16 - (n - i)), _mm_cmpeq_epi8(block, sep)));
            i = n;
        }
    } else if (n >= 8) {
        // Short packets (most of them): two overlapping words, each copied and
        // counted as eight lanes of a 64-bit number.
        uint64_t head, tail;
        std::memcpy(&head, src, 8);
        std::memcpy(&tail, src + n - 8, 8);
        std::memcpy(copy, &head, 8); // n < 16: always the inline copy
        std::memcpy(copy + n - 8, &tail, 8);
        separators = LaneCount(SeparatorLanes(head));
        if (n > 8)
            separators += LaneCount(SeparatorLanes(tail) >> ((16 - n) * 8));
        i = n;
    }
#endif
    for (; i < n; ++i) {
        if (copy)
            copy[i] = src[i];
        separators += src[i] == SEP;
    }
    count_ = separators + 1;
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
        more_.resize(count_);
        spans_ = more_.data();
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
    const Fields parse(packet);
    const PacketRoute *route = FindRoute(table, parse.Code());
    if (!route)
        return;
    const char *procedure = route->procedure ? route->procedure : "HandleData";
    if (parse.Count() < route->minFields) {
        ReportError(kHandlerModule, procedure, errSubscriptOutOfRange,
                    "Subscript out of range (" + std::to_string(parse.Count()) + " fields, " +
                        std::to_string(route->minFields) + " needed)");
        return;
    }
    GuardInPlace(kHandlerModule, procedure, [&] { route->handler(parse); });
}

} // namespace ov
