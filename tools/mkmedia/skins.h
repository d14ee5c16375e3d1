// Draws the two skins "Default" and "Awake" into the program folder's GUI folder.
#pragma once

#include <QString>

namespace mkmedia {

// Writes GUI/Default and GUI/Awake: skin.ini with every key the skin loader
// reads and every picture it names. Answers false when a file cannot be written.
bool DrawSkins(const QString &programFolder);

} // namespace mkmedia
