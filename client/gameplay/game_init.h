// Entering the game: shows the main window and hands over to the drawing
// layer, whose surface set-up runs the main loop.
#pragma once

#include <functional>

namespace ov {

// Installed by the drawing layer: its set-up (which, on its first call, runs the
// game and does not return while it lasts) and the rebuild of the map caches.
void SetGameEntry(std::function<void()> initDirectX, std::function<void()> bltCacheMap);

// Shows frmOV, hides the connecting window, sets up the drawing (which enters
// the main loop) and, when that returns, rebuilds the map caches. Failures are
// reported and the caller goes on.
void GameInit();

} // namespace ov
