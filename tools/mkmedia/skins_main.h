// Draws a skin's main game window: its background with the toolbar, the vital
// bars, the side panels, the shop window and the pop-ups, the chat tabs in
// their three states, and the [MAIN] and [Trade] keys that lay them out.
#pragma once

#include "skin_art.h"

namespace mkmedia {

void DrawMainWindowSkin(SkinWriter &s);

} // namespace mkmedia
