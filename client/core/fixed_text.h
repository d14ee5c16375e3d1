// Fixed-width texts of the records: stored left-aligned, padded with blanks and
// cut to their width; read back with the blanks at both ends removed.
#pragma once

#include "platform/text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// The text cut or padded with blanks to exactly `width` bytes.
inline std::string PadText(std::string_view text, size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// A text field of exactly N bytes (Windows-1252). A fresh field is all blanks,
// never NUL bytes, so that it travels as a padded text.
template <size_t N>
struct FixedText {
    static constexpr size_t Width = N;
    std::array<char, N> Bytes;

    FixedText() { Bytes.fill(' '); }
    explicit FixedText(std::string_view value) { Set(value); }

    FixedText &operator=(std::string_view value)
    {
        Set(value);
        return *this;
    }

    // Stores the value left-aligned, padded with blanks or cut to N bytes.
    void Set(std::string_view value)
    {
        Bytes.fill(' ');
        const size_t n = value.size() < N ? value.size() : N;
        for (size_t i = 0; i < n; ++i)
            Bytes[i] = value[i];
    }

    void Clear() { Bytes.fill(' '); }

    // All N bytes, padding included.
    std::string_view Raw() const { return std::string_view(Bytes.data(), N); }

    // The text as readers see it: blanks at both ends removed.
    std::string Trimmed() const { return TrimText(Raw()); }

    // Whether Trimmed() would be empty, without making it.
    bool IsBlank() const { return Raw().find_first_not_of(' ') == std::string_view::npos; }

    bool operator==(const FixedText &) const = default;
};

} // namespace ov
