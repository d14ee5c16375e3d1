// What the drawing reads of the player's options, as plain values. The
// options window fills it whenever one of its boxes changes, so the renderer
// and the sound never reach into the window.
#pragma once

#include <cstdint>

namespace ov {

// ---- Filled by the options window; the defaults are its boxes' defaults ----
struct RenderOptionsRec {
    bool DisableNight = false; // each true only while its box is ticked (not grey)
    bool ChatBubble = false;
    bool NpcName = false;
    bool HPBar = false;
    bool ShowFps = false;
    bool PlayerNames = false;
    int32_t Volume = 100; // 1..255, the sound volume bar
};
extern RenderOptionsRec RenderOptions;

} // namespace ov
