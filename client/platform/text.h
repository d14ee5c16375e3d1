// The client's small text rules, on Windows-1252 bytes and the same under every
// locale: trimming, ASCII letter case, endings, letters, and numbers as text.
// Look here before writing a loop over characters.
#pragma once

#include <string>
#include <string_view>

namespace ov {

// The text without the given bytes at either end (a view into `text`).
std::string_view TrimView(std::string_view text, std::string_view blanks = " ");

// Without spaces (only ' ') at either end: fixed-width record texts, typed
// lines and packet fields.
std::string TrimText(std::string_view text);

// Without spaces and tabs at either end: settings lines and file names.
std::string TrimBlanks(std::string_view text);

// A–Z made a–z; every other byte (accented letters too) kept.
std::string LowerAscii(std::string_view text);

// Whether the two texts are equal when A–Z and a–z count as one.
bool SameAnyCase(std::string_view a, std::string_view b);

bool EndsWith(std::string_view text, std::string_view tail);
bool EndsWithAnyCase(std::string_view text, std::string_view tail);

// Whether the text holds an ASCII letter; accented letters do not count.
bool HasLetters(std::string_view text);

// A number as the program shows and stores it: at most 15 significant digits,
// no trailing zeros, whole numbers without a point ("7", "0.5", "1E+20" reads
// as "1e+20"); zero (also negative zero) is "0".
std::string NumberText(double value);

// A single-precision value as text, at most 7 significant digits (the layout
// file's places).
std::string SingleText(double value);

} // namespace ov
