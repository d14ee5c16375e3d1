// Password protection for data.ini: the password enciphered under the machine's
// own identity, written as upper-case hexadecimal.
#pragma once

#include <string>

namespace ov {

// The text returned when a cipher text does not decipher.
inline constexpr const char *kDecryptError = "[QK] Error";

// Cipher text of text under key; empty when either is empty.
std::string Encrypt(std::string key, std::string text);

// The text deciphered from cipher; empty when either is empty or the cipher
// text is not hexadecimal (which is reported); kDecryptError when it does not
// decipher under this key.
std::string Decrypt(std::string key, std::string cipher);

} // namespace ov
