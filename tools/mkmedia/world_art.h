// The world's pictures for the default media: tiles that tile, and sprite
// frames in four directions with walking and attack steps.
#pragma once

#include <QString>

namespace mkmedia {

// Writes GFX/Tiles/<n>.bmp with GFX/Tiles/info.ini and GFX/Sprites/<n>.bmp
// with GFX/Sprites/info.ini under the program folder, replacing the one-file
// counts of the base set. The output is the same on every run.
void DrawWorldArt(const QString &programFolder);

} // namespace mkmedia
