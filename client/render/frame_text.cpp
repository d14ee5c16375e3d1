// Frame rate, staff position and map name texts.
#include "render/frame_text.h"

#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "render/game_font.h"
#include "render/names.h"
#include "render/surfaces.h"

#include <string>

namespace ov {

namespace {
// Each text is built afresh per call and handed to DrawOutlinedText, which draws nothing while
// TextDC is null, so the callers' painter is not checked here.
constexpr QRgb kWhite = 0xFFFFFF;
}

void DrawFrameRate(int32_t gameFps)
{
    DrawOutlinedText(TextDC, 6, 6, "FPS: " + Str(gameFps), kWhite);
}

void DrawStaffPosition(int32_t map, int32_t x, int32_t y)
{
    DrawOutlinedText(TextDC, 6, 25, "Map: " + Str(map) + " X: " + Str(x) + " Y: " + Str(y), kWhite);
}

void DrawMapName(std::string_view name, int32_t colorCode)
{
    const auto color = PlayerNameColor(colorCode);
    if (!color)
        return;
    const std::string text = TrimText(name);
    // Counts 8 pixels a character and halves the length in whole characters: 7 letters give 256 -
    // 3 * 8 = 232, as 6 would.
    DrawOutlinedText(TextDC, 256 - static_cast<int32_t>(text.size() / 2) * 8, 1, text, *color);
}

} // namespace ov
