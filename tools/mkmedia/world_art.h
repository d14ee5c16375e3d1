// The world's pictures for the default media: tiles that tile, sprite frames in
// four directions with walking and attack steps, and the paperdoll part sheets.
#pragma once

#include <QString>

namespace mkmedia {

// Writes GFX/Tiles/<n>.bmp with GFX/Tiles/info.ini, GFX/Sprites/<n>.bmp with
// GFX/Sprites/info.ini, GFX/heads.bmp, bodys.bmp and legs.bmp, and
// GFX/items.ini (the row width of GFX/Items.bmp when that sheet is already
// there, else 16) under the program folder. The output is the same on every run.
void DrawWorldArt(const QString &programFolder);

} // namespace mkmedia
