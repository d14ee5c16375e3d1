// The block cipher against published vectors, its framing, and the password texts.
#include "menus/aes.h"
#include "menus/mod_aes.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Turns pairs of hex digits into bytes, so "0aff" becomes {10, 255}. The bound i + 1 < size drops
// an odd last digit instead of reading half a pair.
ov::AES::Bytes Hex(const std::string &h)
{
    ov::AES::Bytes out;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(AES, MatchesThePublishedRijndael256Vectors)
{
    std::ifstream in(OV_TEST_FIXTURES "/rijndael256-ecb.txt");
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    int vectors = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string key, plain, cipher;
        fields >> key >> plain >> cipher;
        ov::AES aes;
        aes.gentables();
        // The order matters: the tables are built first, then the key schedule, and only then can
        // a block be processed. The two eights are block and key size in 32-bit words, 32 bytes
        // each.
        aes.gkey(8, 8, Hex(key).data());
        ov::AES::Bytes block = Hex(plain);
        aes.Encrypt(block.data());
        EXPECT_EQ(block, Hex(cipher)) << line;
        // Works in place on the block just encrypted, so this checks the inverse on the cipher's
        // own output.
        aes.Decrypt(block.data());
        EXPECT_EQ(block, Hex(plain)) << line;
        ++vectors;
    }
    // A fixture holding only comments or blank lines would otherwise pass without checking
    // anything.
    EXPECT_GT(vectors, 0);
}

TEST(AES, FramingSizesAndRoundTrip)
{
    ov::AES aes;
    const ov::AES::Bytes key = {1, 2, 3};
    // The message gains 4 bytes and is then rounded up to whole 32-byte blocks. The lengths sit on
    // both sides of each step: 28 + 4 = 32 fills one block, 29 + 4 = 33 needs a second, and 61 + 4
    // = 65 a third. An empty message still takes one block.
    for (const auto &[length, cipherBytes] : std::vector<std::pair<size_t, size_t>>{
             {0, 32}, {1, 32}, {28, 32}, {29, 64}, {60, 64}, {61, 96}}) {
        ov::AES::Bytes message(length, 0x41);
        const ov::AES::Bytes cipher = aes.EncryptData(message, key);
        EXPECT_EQ(cipher.size(), cipherBytes) << length;
        EXPECT_EQ(aes.DecryptData(cipher, key), message) << length;
    }
}

TEST(AES, EveryLengthUpToAHundredRoundTrips)
{
    ov::AES aes;
    const ov::AES::Bytes key = {'k', 'e', 'y'};
    for (size_t length = 0; length <= 100; ++length) {
        ov::AES::Bytes message(length);
        // The pattern wraps at 256 and reaches 0 at i = 83 (83 * 37 + 1 = 3072), so the longer
        // messages also carry a zero byte, which must not cut the text short.
        for (size_t i = 0; i < length; ++i)
            message[i] = static_cast<uint8_t>(i * 37 + 1);
        const ov::AES::Bytes cipher = aes.EncryptData(message, key);
        // Integer division does the rounding up: length 28 gives 63 / 32 = 1 block, length 29
        // gives 64 / 32 = 2.
        EXPECT_EQ(cipher.size(), (length + 4 + 31) / 32 * 32) << length;
        EXPECT_EQ(aes.DecryptData(cipher, key), message) << length;
        const std::string text(message.begin(), message.end());
        // Empty text is left out because Encrypt answers it with an empty string, not with a
        // framed block.
        if (length > 0) {
            EXPECT_EQ(ov::Decrypt("-7", ov::Encrypt("-7", text)), text) << length;
        }
    }
}

TEST(AES, BadCipherTextGivesNothing)
{
    ov::AES aes;
    const ov::AES::Bytes key = {9};
    EXPECT_TRUE(aes.DecryptData({}, key).empty());
    // 33 bytes is not a whole number of blocks, so it is refused like the empty input.
    EXPECT_TRUE(aes.DecryptData(ov::AES::Bytes(33, 1), key).empty());
    const ov::AES::Bytes cipher = aes.EncryptData({'a', 'b', 'c'}, key);
    EXPECT_TRUE(aes.DecryptData(cipher, {8}).empty());
    // Key bytes after the 32nd do not count.
    ov::AES::Bytes longKey(40, 7), cutKey(32, 7);
    longKey[35] = 1;
    EXPECT_EQ(aes.EncryptData({'x'}, longKey), aes.EncryptData({'x'}, cutKey));
}

TEST(PasswordText, RoundTripsUnderTheSameKeyOnly)
{
    ovtest::AppFolder app;
    const std::string cipher = ov::Encrypt("-123456789", "pw3");
    // Two hex digits for each byte of a single 32-byte block.
    EXPECT_EQ(cipher.size(), 64u);
    EXPECT_EQ(cipher, ov::Encrypt("-123456789", "pw3"));
    EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(ov::Decrypt("-123456789", cipher), "pw3");
    std::string lower = cipher;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ov::Decrypt("-123456789", lower), "pw3");
    EXPECT_EQ(ov::Decrypt("42", cipher), ov::kDecryptError);
    // 15 characters plus the 4 framing bytes would fit one block at one byte each. The 128 digits
    // mean two blocks, which fits two bytes per character: 30 + 4 = 34.
    EXPECT_EQ(ov::Encrypt("1", std::string(15, 'p')).size(), 128u);
    EXPECT_EQ(ov::Decrypt("1", ov::Encrypt("1", "caf\xE9 \x80")), "caf\xE9 \x80");
}

TEST(PasswordText, EmptyAndMalformedInput)
{
    ovtest::AppFolder app;
    EXPECT_EQ(ov::Encrypt("", "x"), "");
    EXPECT_EQ(ov::Encrypt("1", ""), "");
    EXPECT_EQ(ov::Decrypt("", "00"), "");
    // 62 digits make 31 bytes, short of a block, and 63 digits do not even pair up. Both return
    // the error text without writing to the log.
    EXPECT_EQ(ov::Decrypt("1", std::string(62, 'A')), ov::kDecryptError);
    EXPECT_EQ(ov::Decrypt("1", std::string(63, 'A')), ov::kDecryptError);
    // Has to come before the "ZZ" call, which creates the log.
    EXPECT_FALSE(app.Exists("Errors.txt"));
    // Characters that are not hex digits take another way out: an empty result and a logged error.
    // "ZZ" is also too short for a block, so the digits are converted before the size is judged.
    EXPECT_EQ(ov::Decrypt("1", "ZZ"), "");
    EXPECT_NE(app.Read("Errors.txt").find("File: modAES\r\nProcedure: Decrypt\r\nError #13"), std::string::npos);
}

} // namespace
