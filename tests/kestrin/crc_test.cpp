// The CRC calculator: published check values, piecewise accumulation, the register
// rules of Value and Algorithm, and the failures raised to the caller.
#include "kestrin/crc.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <numeric>
#include <vector>

namespace {

using kestrin::clsCRC;
using kestrin::CrcError;

// std::iota counts in uint8_t, so the 256 elements hold 0 to 255 exactly once; the increment after
// the last write wraps to 0 and is not stored.
std::vector<uint8_t> AllByteValues()
{
    std::vector<uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

TEST(Crc, ANewObjectHasCrc32SelectedAndAClearRegister)
{
    clsCRC crc;
    EXPECT_EQ(crc.Algorithm(), -1);
    EXPECT_EQ(crc.Value(), 0);
    crc.SetAlgorithm(0);
    EXPECT_EQ(crc.Algorithm(), 0);
    EXPECT_EQ(crc.Value(), 0);
    // Any of these nonzero arguments selects CRC-32 and reads back as -1, not as the number passed
    // in.
    for (int32_t v : {1, 7, -5}) {
        crc.SetAlgorithm(v);
        EXPECT_EQ(crc.Algorithm(), -1) << v;
    }
}

// Check values of CRC-32/ISO-HDLC (as signed numbers) and CRC-16/XMODEM.
TEST(Crc, GivesThePublishedCheckValues)
{
    // The checks are compared as int32_t. A value with the top bit set, such as 0xCBF43926, needs
    // the cast because narrowing it inside braces would not compile.
    struct Case {
        int32_t algorithm;
        std::string text;
        int32_t expected;
    } cases[] = {
        {1, "123456789", static_cast<int32_t>(0xCBF43926u)},
        {1, "The quick brown fox jumps over the lazy dog", 0x414FA339},
        {1, "a", static_cast<int32_t>(0xE8B7BE43u)},
        {0, "123456789", 0x31C3},
        {0, "The quick brown fox jumps over the lazy dog", 0xF0C8},
        {0, "a", 0x7C87},
    };
    for (const auto &c : cases) {
        clsCRC crc;
        crc.SetAlgorithm(c.algorithm);
        EXPECT_EQ(crc.CalculateString(c.text), c.expected) << c.algorithm << " " << c.text;
        EXPECT_EQ(crc.Value(), c.expected);
    }
    // Every byte value once, so every table entry is used.
    clsCRC crc;
    // The new object is used without SetAlgorithm, so this also covers CRC-32 as the default.
    EXPECT_EQ(crc.CalculateBytes(AllByteValues()), 0x29058C73);
    crc.SetAlgorithm(0);
    EXPECT_EQ(crc.CalculateBytes(AllByteValues()), 0x7E55);
}

TEST(Crc, TheCheckReadsAsSignedDecimalText)
{
    clsCRC crc;
    EXPECT_EQ(kestrin::CrcText(crc.CalculateString("123456789")), "-873187034");
    // The same object is used again without Clear: CalculateString starts from a clear register,
    // otherwise the first text would alter this result. 0x414FA339 is 1095738169 in decimal.
    EXPECT_EQ(kestrin::CrcText(crc.CalculateString("The quick brown fox jumps over the lazy dog")), "1095738169");
    EXPECT_EQ(kestrin::CrcText(std::nullopt), "");
}

TEST(Crc, PiecesAddUpToTheWhole)
{
    for (int32_t algorithm : {1, 0}) {
        clsCRC whole, pieces;
        whole.SetAlgorithm(algorithm);
        pieces.SetAlgorithm(algorithm);
        pieces.CalculateString("the first text, ");
        // AddString continues from the current register, so without this call the first text would
        // still count in the sum.
        pieces.Clear();
        pieces.AddString("123");
        pieces.AddString("4567");
        EXPECT_EQ(pieces.AddString("89"), whole.CalculateString("123456789")) << algorithm;
        // Selecting an algorithm, even the same one, ends an accumulation.
        pieces.SetAlgorithm(algorithm);
        EXPECT_EQ(pieces.Value(), 0);
    }
}

TEST(Crc, ValueIsStoredInTheRegisterAsItIs)
{
    clsCRC crc;
    // For CRC-32 the register is read back inverted: a stored 0 reads as -1, and a clear register,
    // all ones, reads as 0.
    crc.SetValue(0);
    EXPECT_EQ(crc.Value(), -1);
    crc.SetAlgorithm(0);
    // 65541 is 0x10005; the CRC-16 reading keeps the low 16 bits, which gives 5.
    crc.SetValue(65541);
    EXPECT_EQ(crc.Value(), 5);
    // The bits above 15 leave the register with the next byte.
    clsCRC fresh;
    fresh.SetAlgorithm(0);
    fresh.SetValue(5);
    EXPECT_EQ(crc.AddString("x"), fresh.AddString("x"));

    const int32_t before = crc.Value();
    try {
        // 2^32 needs 33 bits, one more than the register has. FAIL returns from the test instead
        // of throwing, so the handler sees only a CrcError.
        crc.SetValue(int64_t{1} << 32);
        FAIL() << "no overflow";
    } catch (const CrcError &e) {
        EXPECT_EQ(e.number, kestrin::errOverflow);
    }
    EXPECT_EQ(crc.Value(), before);
}

TEST(Crc, NoBytesAtAllIsASubscriptFailureThatChangesNothing)
{
    clsCRC crc;
    // A nonzero check goes in first, so that a register cleared by the failing call would show.
    crc.CalculateString("abc");
    const int32_t before = crc.Value();
    try {
        crc.AddString("");
        FAIL() << "no failure";
    } catch (const CrcError &e) {
        EXPECT_EQ(e.number, kestrin::errSubscriptOutOfRange);
    }
    EXPECT_EQ(crc.Value(), before);
    EXPECT_THROW(crc.CalculateString(""), CrcError);
    EXPECT_THROW(crc.AddBytes({}), CrcError);
}

TEST(Crc, CalculateFileChecksTheWholeFile)
{
    QTemporaryDir dir;
    const std::string digits = dir.filePath("digits.ocx").toStdString();
    const std::string empty = dir.filePath("empty.dll").toStdString();
    // The temporary stream closes at the end of the statement, so the digits are on disk before
    // CalculateFile opens the file.
    std::ofstream(digits, std::ios::binary) << "123456789";
    // Opening for output is enough to create a file of zero bytes.
    std::ofstream(empty, std::ios::binary);

    clsCRC crc;
    EXPECT_EQ(crc.CalculateFile(digits), static_cast<int32_t>(0xCBF43926u));
    // An empty file has no check and leaves the last one readable.
    EXPECT_EQ(crc.CalculateFile(empty), std::nullopt);
    EXPECT_EQ(crc.Value(), static_cast<int32_t>(0xCBF43926u));
    // The second path is the temporary folder itself: it exists, but a folder gives the same error
    // number as a missing file.
    for (const std::string &missing : {dir.filePath("missing.ocx").toStdString(), dir.path().toStdString()}) {
        try {
            crc.CalculateFile(missing);
            FAIL() << "no failure for " << missing;
        } catch (const CrcError &e) {
            EXPECT_EQ(e.number, kestrin::errFileNotFound);
        }
    }
    EXPECT_EQ(crc.Value(), static_cast<int32_t>(0xCBF43926u));
}

} // namespace
