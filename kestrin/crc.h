// Cyclic redundancy checks over bytes, texts and whole files: CRC-32/ISO-HDLC
// (the CRC-32 of ZIP and PNG) or CRC-16/XMODEM, in one call or piece by piece.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrin {

// A failure raised to the caller, with the number the old runtime gave it.
struct CrcError : std::runtime_error {
    CrcError(int number, const std::string &description) : std::runtime_error(description), number(number) {}
    int number;
};

enum : int {
    errOverflow = 6,
    errSubscriptOutOfRange = 9,
    errFileNotFound = 53,
    errFileAccess = 75,
};

// A check value: a signed 32-bit number, or empty (only for an empty file).
using CrcValue = std::optional<int32_t>;

class clsCRC {
public:
    // A new object has CRC-32 selected and both registers cleared.
    clsCRC();

    // Runs the selected register over every byte in order. No bytes at all is a
    // subscript-out-of-range failure, raised before anything changes.
    CrcValue AddBytes(std::span<const uint8_t> bytes);
    // Texts are single-byte Windows-1252 bytes already, so they go in as they are.
    CrcValue AddString(std::string_view text);
    CrcValue CalculateBytes(std::span<const uint8_t> bytes);
    CrcValue CalculateString(std::string_view text);
    // The check of the whole file; empty for an empty file, which leaves the
    // registers as they are. A missing or unreadable file raises CrcError.
    CrcValue CalculateFile(const std::string &filename);

    // -1 with CRC-32 selected, 0 with CRC-16.
    int32_t Algorithm() const;
    // Any value but 0 selects CRC-32, 0 selects CRC-16; either way both registers clear.
    void SetAlgorithm(int32_t newValue);

    // CRC-32: the complemented register (top bit set reads negative); CRC-16: 0 to 65535.
    int32_t Value() const;
    // Stores the number in the selected register as it is (not complemented, not cut);
    // a number outside 32 bits raises an overflow.
    void SetValue(int64_t newValue);

    void Clear();

private:
    bool m_crc32 = true;
    uint32_t m_crc16Register = 0;
    uint32_t m_crc32Register = 0xFFFFFFFFu;
};

// The check as the run compares it: signed decimal digits, the empty text for empty.
std::string CrcText(const CrcValue &value);

} // namespace kestrin
