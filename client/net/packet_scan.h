// The receive loop's search: a packet's end found and its fields counted in
// one pass, sixteen bytes at a time. Inline, as it runs once per packet.
#pragma once

#include "net/packet_codes.h"

#include <array>
#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ov {

// The number of set bits in each byte value.
inline constexpr std::array<uint8_t, 256> kBitCount = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 1; i < 256; ++i)
        t[i] = static_cast<uint8_t>((i & 1) + t[i / 2]);
    return t;
}();

// The number of set bits of a 16-bit mask.
inline uint32_t BitCount16(unsigned bits)
{
    return kBitCount[bits & 0xFF] + kBitCount[(bits >> 8) & 0xFF];
}

// Looks for END in data[at, size) and adds the separators before it to
// `separators`: the offset of the END, or size when there is none (then every
// separator up to size is counted).
inline size_t FindPacketEnd(const char *data, size_t size, size_t at, uint32_t &separators)
{
#ifdef __SSE2__
    const __m128i endByte = _mm_set1_epi8(END);
    const __m128i sepByte = _mm_set1_epi8(SEP);
    uint32_t count = separators;
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const unsigned seps = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, sepByte)));
        if (const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, endByte)))) {
            separators = count + BitCount16(seps & ((ends & (0u - ends)) - 1));
            return at + static_cast<unsigned>(__builtin_ctz(ends));
        }
        count += BitCount16(seps);
    }
    separators = count;
    if (at < size && size >= 16) { // the last sixteen bytes, without those already searched
        const unsigned skip = static_cast<unsigned>(at - (size - 16));
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + size - 16));
        const unsigned seps = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, sepByte))) >> skip;
        const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, endByte))) >> skip;
        if (ends) {
            separators += BitCount16(seps & ((ends & (0u - ends)) - 1));
            return at + static_cast<unsigned>(__builtin_ctz(ends));
        }
        separators += BitCount16(seps);
        return size;
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == END)
            return at;
        separators += data[at] == SEP;
    }
    return size;
}

} // namespace ov
