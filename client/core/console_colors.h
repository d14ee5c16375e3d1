// The sixteen standard console colours that colour codes 0 to 15 name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace ov {

// A colour value: red + 256 * green + 65536 * blue.
constexpr uint32_t RGB(uint32_t red, uint32_t green, uint32_t blue)
{
    return red + 256u * green + 65536u * blue;
}

inline constexpr std::array<uint32_t, 16> kConsoleColors = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
};

// Console colour `code` (0 to 15); nothing for any other code.
constexpr std::optional<uint32_t> ConsoleColor(int32_t code)
{
    if (code < 0 || code > 15)
        return std::nullopt;
    return kConsoleColors[static_cast<size_t>(code)];
}

} // namespace ov
