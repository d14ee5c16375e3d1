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

// The pixel height of a size in points on the 96-dots-an-inch screen the
// windows were designed on (8.25 points: 11 pixels, 9.75: 13).
int FacePixelSize(double points);

// A font of the face at a size in points (9.75, 6.75, ...), for a control.
QFont FaceFont(std::string_view face, double points, bool bold = false);

// The font a control has when its window names none (the old toolkit's
// MS Sans Serif at 8 points).
QFont DefaultControlFont();

// Makes it the application's font; called once the application object exists.
void InstallDefaultFont();

} // namespace ov
