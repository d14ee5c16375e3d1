// The Windows font faces that the game names, mapped to families installed here.
#pragma once

#include <QString>

#include <string_view>

namespace ov {

// The installed family standing in for a face name ("Fixedsys", "Verdana",
// "Arial", ...), matched without regard to case; an unknown face is asked for
// as it is, so the font system picks its nearest.
QString InstalledFontFamily(std::string_view face);

} // namespace ov
