// Enciphering the remembered password.
#include "menus/mod_aes.h"

#include "core/error_report.h"
#include "menus/aes.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Each character as a UTF-16 code unit, low byte first.
AES::Bytes TextBytes(const std::string &text)
{
    // The result is twice as long as the text: "A" (0x41) becomes the bytes 41 00.
    AES::Bytes out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        const char16_t u = AnsiToUnicode(c);
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

// Reverses TextBytes, so 41 00 becomes "A". A lone last byte is dropped, and a unit without an
// ANSI character becomes '?'.
std::string BytesText(const AES::Bytes &bytes)
{
    std::string out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t u = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        const int b = UnicodeToAnsi(u);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string Encrypt(std::string key, std::string text)
{
    if (key.empty() || text.empty())
        return {};
    AES aes;
    // Text and key are both widened by TextBytes; Decrypt must prepare the key the same way or
    // stored passwords no longer decipher.
    const AES::Bytes cipher = aes.EncryptData(TextBytes(text), TextBytes(key));
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(cipher.size() * 2);
    for (uint8_t b : cipher) {
        // The high half goes first, so 0x3F is written "3F", the order Decrypt reads.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

std::string Decrypt(std::string key, std::string cipher)
{
    if (key.empty() || cipher.empty())
        return {};
    AES::Bytes bytes;
    bytes.reserve(cipher.size() / 2);
    // Every character is checked before any is converted, so HexDigit cannot return -1 in the
    // conversion below. This check also comes before the length check: "ABG" is reported and gives
    // empty text, while "ABC" gives kDecryptError.
    for (size_t p = 0; p < cipher.size(); ++p) {
        if (HexDigit(cipher[p]) < 0) {
            ReportError("modAES", "Decrypt", errTypeMismatch, "Type mismatch");
            return {};
        }
    }
    // An odd digit at the end has no byte to go into; such a text cannot decipher.
    if (cipher.size() % 2 != 0)
        return kDecryptError;
    for (size_t p = 0; p + 1 < cipher.size(); p += 2)
        bytes.push_back(static_cast<uint8_t>(HexDigit(cipher[p]) * 16 + HexDigit(cipher[p + 1])));
    AES aes;
    const std::string text = BytesText(aes.DecryptData(bytes, TextBytes(key)));
    // Encrypt refuses empty text, so an empty result here counts as a failure to decipher.
    return text.empty() ? std::string(kDecryptError) : text;
}

} // namespace ov
