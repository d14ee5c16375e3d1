// ScreenMouseDown, ScreenMouseMove and PlayerSearch.
#include "gameplay/screen_clicks.h"

#include "core/globals.h"
#include "core/guard.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/user_rights.h"
#include "gameplay/chat_output.h"
#include "mapeditor/editor_inspect.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/map_editor_panel.h"
#include "net/packet_codes.h"
#include "net/requests_staff.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ov {
namespace {

// The tile of a view pixel, rounded towards minus infinity and kept within a
// 16-bit number (a view never reaches its ends).
int16_t TileOf(float pixel)
{
    const double tile = std::floor(static_cast<double>(pixel) / PIC_X);
    return static_cast<int16_t>(std::clamp(tile, -32768.0, 32767.0));
}

} // namespace

void PlayerSearch(int button, int shift, float x, float y)
{
    Guard("modGameLogic", "PlayerSearch", [&] {
        const int16_t tx = TileOf(x), ty = TileOf(y);
        if (TileGrid::Has(tx, ty))
            SendPacket(PacketCode::SearchTile, {tx, ty, "0"});
        if (button == vbRightButton && HasRight(Right::CanWarpTo) && !InEditor)
            SendWarpToTile(GetPlayerMap(MyIndex), tx, ty);
    });
}

void ShowView(int button, int shift, float x, float y)
{
    int step = 1;
    Guard(
        "frmOV.frm", [&step] { return "ShowView (" + std::to_string(step) + ")"; },
        [&] {
            const std::vector<std::string> lines = TileInfoLines(Map, x, y, Editor.Layer2);
            for (const std::string &line : lines) {
                ++step;
                AddText(line, kGreyText);
            }
        });
}

void ScreenMouseDown(int button, int shift, float x, float y)
{
    if (!InEditor)
        PlayerSearch(button, shift, x, y);
    else if (Editor.Tool == EditorTool::TileInfo)
        ShowView(button, shift, x, y);
    else if (Editor.EyeDropper)
        FindTile(button, shift, x, y);
    else
        EditorMouseDown(button, shift, x, y);
}

void ScreenMouseMove(int button, int shift, float x, float y)
{
    // Tile Info keeps its value after the editor closes, and freezes the
    // tile under the mouse then too.
    if (Editor.Tool == EditorTool::TileInfo)
        return;
    if ((button == vbLeftButton || button == vbRightButton) && InEditor)
        EditorMouseDown(button, shift, x, y);
    if (InEditor) {
        EditorCursorX = TileOf(x) * PIC_X;
        EditorCursorY = TileOf(y) * PIC_Y;
    }
    MouseTileX = TileOf(x);
    MouseTileY = TileOf(y);
}

} // namespace ov
