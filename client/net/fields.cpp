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
// One high bit in each byte lane of the word that holds SEP (little-endian).
uint64_t SeparatorLanes(uint64_t word)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t v = ~word; // SEP lanes become zero
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}
#endif

} // namespace

Fields::Fields(std::string_view packet)
{
    const char *src = packet.data();
    const uint32_t n = static_cast<uint32_t>(packet.size());
    char *copy = small_; // where the copy goes while splitting; null when already copied
    if (n > kInlineText) {
        large_.assign(packet);
        data_ = large_.data();
        copy = nullptr;
        more_.resize(static_cast<size_t>(std::count(packet.begin(), packet.end(), SEP)) + 1);
        spans_ = more_.data();
    }
    size_ = n;
    // The spans are written through a local pointer, so that the loops keep it
    // in a register instead of storing the count into the object per field.
    Span *out = spans_;
    auto add = [&out](uint32_t first, uint32_t length) { *out++ = Span{first, length}; };
    uint32_t start = 0;
    uint32_t i = 0;
#ifdef __SSE2__
    // Copies and finds the separators sixteen bytes at a time, in one pass over
    // the received bytes; a short last block is read as the last sixteen bytes.
    if (n >= 16) {
        const __m128i sep = _mm_set1_epi8(SEP);
        for (;;) {
            const bool last = i + 16 > n;
            const uint32_t at = last ? n - 16 : i;
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + at));
            if (copy)
                _mm_storeu_si128(reinterpret_cast<__m128i *>(copy + at), block);
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, sep)));
            mask >>= i - at; // bits of bytes already taken
            while (mask) {
                const uint32_t pos = i + static_cast<uint32_t>(__builtin_ctz(mask));
                add(start, pos - start);
                start = pos + 1;
                mask &= mask - 1;
            }
            i += 16;
            if (last || i == n)
                break;
        }
        i = n;
    } else if (n >= 8) {
        // Short packets (most of them): two overlapping words, each copied and
        // searched for separators as eight lanes of a 64-bit number.
        uint64_t head, tail;
        std::memcpy(&head, src, 8);
        std::memcpy(&tail, src + n - 8, 8);
        std::memcpy(copy, &head, 8); // n < 16: always the inline copy
        std::memcpy(copy + n - 8, &tail, 8);
        auto take = [&](uint64_t bits, uint32_t first) {
            while (bits) {
                const uint32_t pos = first + static_cast<uint32_t>(__builtin_ctzll(bits)) / 8;
                add(start, pos - start);
                start = pos + 1;
                bits &= bits - 1;
            }
        };
        take(SeparatorLanes(head), 0);
        if (n > 8)
            take(SeparatorLanes(tail) >> ((16 - n) * 8), 8);
        i = n;
    }
#endif
    for (; i < n; ++i) {
        if (copy)
            copy[i] = src[i];
        if (src[i] == SEP) {
            add(start, i - start);
            start = i + 1;
        }
    }
    add(start, n - start);
    count_ = static_cast<size_t>(out - spans_);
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
    Guard(kHandlerModule, procedure, [&] { route->handler(parse); });
}

} // namespace ov
