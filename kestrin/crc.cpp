// Table-driven CRC-32 and CRC-16 loops, portable C++ in place of hand-made machine code.
#include "crc.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace kestrin {
namespace {

// Entry i: eight steps on i, shifting right and applying the reflected polynomial
// whenever the bit shifted out is 1.
constexpr std::array<uint32_t, 256> MakeCrc32Table()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t r = i;
        // Index 0x80 shows it: seven shifts bring its bit to the bottom, and the eighth step
        // leaves the polynomial 0xEDB88320 itself as the entry.
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        table[i] = r;
    }
    return table;
}

// Entry i: the register after eight most-significant-bit-first steps of 0x1021 on
// i placed in the high byte. Only the low 16 bits are ever read.
constexpr std::array<uint32_t, 256> MakeCrc16Table()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t a = i * 256, r = 0;
        for (int k = 0; k < 8; ++k) {
            // Bits pushed above bit 15 stay in r and a without effect, because the test looks at
            // bit 15 alone. With i = 1 the bit of a reaches 0x8000 at the eighth step, so entry 1
            // is 0x1021.
            r = ((r ^ a) & 0x8000) ? (r << 1) ^ 0x1021 : r << 1;
            a <<= 1;
        }
        table[i] = r;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrc32Table = MakeCrc32Table();
constexpr std::array<uint32_t, 256> kCrc16Table = MakeCrc16Table();

// A wrong polynomial or shift direction would change these entries and stop the build.
static_assert(kCrc32Table[1] == 0x77073096u && kCrc32Table[255] == 0x2D02EF8Du);
static_assert((kCrc16Table[1] & 0xFFFF) == 0x1021 && (kCrc16Table[255] & 0xFFFF) == 0x1EF0);

std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t *>(text.data()), text.size()};
}

} // namespace

clsCRC::clsCRC()
{
    SetAlgorithm(1);
}

CrcValue clsCRC::AddBytes(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        throw CrcError(errSubscriptOutOfRange, "Subscript out of range");
    if (m_crc32) {
        // The low byte of the register and the input byte together pick the entry. From the
        // cleared register a byte 0x00 picks entry 255: 0x00FFFFFF ^ 0x2D02EF8D leaves 0x2DFD1072,
        // which Value complements to 0xD202EF8D.
        uint32_t r = m_crc32Register;
        for (uint8_t b : bytes)
            r = (r >> 8) ^ kCrc32Table[(r ^ b) & 0xFF];
        m_crc32Register = r;
    } else {
        // SetValue may have stored more than 16 bits; the masks below ignore the upper half, and
        // the first byte drops it.
        uint32_t r = m_crc16Register;
        for (uint8_t b : bytes)
            r = (((r & 0xFF) << 8) ^ (kCrc16Table[((r >> 8) & 0xFF) ^ b] & 0xFFFF)) & 0xFFFF;
        m_crc16Register = r;
    }
    return Value();
}

CrcValue clsCRC::AddString(std::string_view text)
{
    return AddBytes(Bytes(text));
}

CrcValue clsCRC::CalculateBytes(std::span<const uint8_t> bytes)
{
    // With no bytes, the registers are already cleared when AddBytes throws.
    Clear();
    return AddBytes(bytes);
}

CrcValue clsCRC::CalculateString(std::string_view text)
{
    return CalculateBytes(Bytes(text));
}

CrcValue clsCRC::CalculateFile(const std::string &filename)
{
    std::error_code ec;
    const std::filesystem::path path(filename);
    if (!std::filesystem::is_regular_file(path, ec))
        throw CrcError(errFileNotFound, "File not found");
    const auto length = std::filesystem::file_size(path, ec);
    if (ec)
        throw CrcError(errFileNotFound, "File not found");
    if (length == 0)
        return std::nullopt;

    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CrcError(errFileAccess, "Path/File access error");
    std::vector<uint8_t> content;
    // The last read usually comes up short and fails, but gcount keeps its bytes: 100000 bytes
    // arrive as 65536 and then 34464.
    std::vector<char> chunk(64 * 1024);
    // Read to the end rather than trusting the length: the file may change under us.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
        content.insert(content.end(), chunk.begin(), chunk.begin() + in.gcount());
    // A file emptied since the size check ends as an access error, not as the empty result.
    if (in.bad() || content.empty())
        throw CrcError(errFileAccess, "Path/File access error");
    return CalculateBytes(content);
}

int32_t clsCRC::Algorithm() const
{
    return m_crc32 ? -1 : 0;
}

void clsCRC::SetAlgorithm(int32_t newValue)
{
    m_crc32 = newValue != 0;
    Clear();
}

int32_t clsCRC::Value() const
{
    if (m_crc32)
        return static_cast<int32_t>(~m_crc32Register);
    return static_cast<int32_t>(m_crc16Register & 0xFFFF);
}

void clsCRC::SetValue(int64_t newValue)
{
    if (newValue < std::numeric_limits<int32_t>::min() || newValue > std::numeric_limits<int32_t>::max())
        throw CrcError(errOverflow, "Overflow");
    // Storing -1 sets all 32 bits, the cleared CRC-32 state, and Value then returns 0. To go on
    // from an earlier CRC-32 result, store its complement.
    const auto stored = static_cast<uint32_t>(static_cast<int32_t>(newValue));
    if (m_crc32)
        m_crc32Register = stored;
    else
        m_crc16Register = stored;
}

void clsCRC::Clear()
{
    m_crc16Register = 0;
    m_crc32Register = 0xFFFFFFFFu;
}

std::string CrcText(const CrcValue &value)
{
    // The test is for presence, not for zero: a check of 0 gives "0".
    return value ? std::to_string(*value) : std::string();
}

} // namespace kestrin
