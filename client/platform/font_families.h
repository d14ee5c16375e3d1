// The Windows font faces that the game names, mapped to families installed here.
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

namespace ov {

// The installed family standing in for a face name ("Fixedsys", "Verdana",
// "Arial", ...), matched without regard to case; an unknown face is asked for
// as it is, so the font system picks its nearest.
QString InstalledFontFamily(std::string_view face);

// A font of the face at a size in points (9.75, 6.75, ...), for a control.
QFont FaceFont(std::string_view face, double points, bool bold = false);

} // namespace ov
