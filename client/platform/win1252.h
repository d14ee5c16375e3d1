// Windows-1252 text: every byte on the wire, in INI files and in records is one
// character of this code page; widgets get QString through these two functions.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ov {

// Bytes to text. Every byte maps to one character (the five bytes the code page
// leaves undefined map to the C1 control of the same number), so no byte is lost.
QString FromAnsi(std::string_view bytes);
// The same written to out, which has room for bytes.size() characters.
void ConvertAnsi(std::string_view bytes, char16_t *out);

// Text to bytes; a character the code page cannot hold becomes '?'.
std::string ToAnsi(const QString &text);

// One byte to its character and back (the back direction answers -1 when the
// character has no byte).
char16_t AnsiToUnicode(unsigned char byte);
int UnicodeToAnsi(char16_t ch);

} // namespace ov
