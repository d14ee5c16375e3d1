// The frame, composed in the back buffer in its fixed order: the map below
// the sprites, the sprites, the map above them, night, the bars, then the
// texts on the back buffer's device context, and last the emoticons.
#include "app/game_loop.h"

#include "core/damage_numbers.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/play_state.h"
#include "core/server_state.h"
#include "core/player_accessors.h"
#include "core/render_options.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "net/connection.h"
#include "platform/numbers.h"
#include "platform/tick.h"
#include "platform/win1252.h"
#include "render/arrows_spells.h"
#include "render/bubbles.h"
#include "render/game_font.h"
#include "render/map_layers.h"
#include "render/names.h"
#include "render/sprites.h"
#include "render/surfaces.h"
#include "render/weather.h"

#include <array>
#include <vector>

namespace ov {
namespace {

constexpr int64_t kBubbleMs = 4000;
constexpr int64_t kDamageShownMs = 1000;
constexpr int64_t kRiseStepMs = 30;

// The players drawn this frame: in use and on the own map, in slot order.
std::vector<int32_t> ShownPlayers(const std::vector<int32_t> &playing)
{
    std::vector<int32_t> shown;
    const int32_t ownMap = GetPlayerMap(MyIndex);
    for (int32_t i : playing)
        if (GetPlayerMap(i) == ownMap)
            shown.push_back(i);
    return shown;
}

bool OnRoof(int32_t index)
{
    return IsRoofTile(GetPlayerX(index), GetPlayerY(index));
}

// ---- Text steps ----

void DrawNpcNames()
{
    if (!RenderOptions.NpcName)
        return;
    for (int32_t i = 1; i <= MAX_MAP_NPCS; ++i) {
        const MapNpcRec &npc = MapNpc[i];
        if (npc.Num <= 0 || IsRoofTile(npc.X, npc.Y))
            continue;
        if (NpcNameMode == 1 && (npc.X != MouseTileX || npc.Y != MouseTileY))
            continue;
        BltMapNPCName(i);
    }
}

// With the name mode 1 only the names that matter: the own, the own guild's,
// the one under the pointer, player killers, or all on a map of moral 1.
bool NameWanted(int32_t p)
{
    if (PlayerNameMode != 1)
        return true;
    return (GetPlayerGuildAccess(MyIndex) >= 1 && Player[p].Guild == Player[MyIndex].Guild) ||
           (GetPlayerX(p) == MouseTileX && GetPlayerY(p) == MouseTileY) || p == MyIndex || GetPlayerPK(p) > 0 ||
           Map.Moral == 1;
}

void DrawPlayerNames(const std::vector<int32_t> &shown)
{
    const bool showNames = RenderOptions.PlayerNames;
    const bool ownOnRoof = OnRoof(MyIndex);
    for (int32_t p : shown) {
        if ((OnRoof(p) && !ownOnRoof) || !NameWanted(p))
            continue;
        BltPlayerName(p, showNames, PlayerFormat);
        if (GetPlayerGuildAccess(p) >= 1 && !GetPlayerGuildTag(p).empty())
            BltGuildName(p, showNames, PlayerFormat);
    }
}

void DrawBubbles(const std::vector<int32_t> &shown, int64_t now)
{
    if (RenderOptions.ChatBubble) {
        for (int32_t p : shown) {
            ChatBubbleRec &bubble = PlayerBubble[p];
            if (!bubble.Text.empty())
                BltPlayerText(p);
            if (TicksSince(now, bubble.Time) > kBubbleMs)
                bubble.Text.clear();
        }
    }
    for (int32_t i = 1; i <= MAX_MAP_NPCS; ++i) {
        const int32_t num = MapNpc[i].Num;
        if (num > 0 && Npc.Has(num) && Npc[num].Bubble != 0)
            BltNpcText(i, num);
    }
}

// The colour of a damage number: the console colour its text names; white
// when it names none.
QRgb DamageColor(const std::string &text)
{
    const auto code = StrictTo<int32_t>(text);
    return ConsoleRgb(code && *code >= 0 && *code <= 15 ? *code : 15);
}

// Draws a live number at its sprite and lets it rise on the shared clock.
template <typename Entry>
void DrawRisingNumber(Entry &e, int32_t x, int32_t y, QRgb color, int64_t now)
{
    DrawOutlinedText(TextDC, x, y - 34 - e.Rise, Str(e.Damage), color);
    if (Loop.RiseTick + kRiseStepMs < now) {
        ++e.Rise;
        Loop.RiseDue = true;
    }
}

void DrawDamageNumbers(int64_t now)
{
    for (NpcDamageRec &e : NpcDamage) {
        if (e.Damage <= 0)
            continue;
        if (TicksSince(now, e.Time) >= kDamageShownMs) {
            e.Time = 0;
        } else if (Player.Has(e.PlayerSlot)) { // a number over no player is not drawn
            const PlayerRec &p = Player[e.PlayerSlot];
            DrawRisingNumber(e, p.X * PIC_X + p.XOffset, p.Y * PIC_Y + p.YOffset, DamageColor(e.Color), now);
        }
    }
    if (GettingMap) {
        for (PlayerDamageRec &e : PlayerDamage)
            e.Damage = 0;
    } else {
        for (PlayerDamageRec &e : PlayerDamage) {
            if (e.Damage <= 0 || !MapNpc.Has(e.NpcSlot) || MapNpc[e.NpcSlot].Num <= 0)
                continue;
            const MapNpcRec &npc = MapNpc[e.NpcSlot];
            if (TicksSince(now, e.Time) < kDamageShownMs)
                DrawRisingNumber(e, npc.X * PIC_X + npc.XOffset, npc.Y * PIC_Y + npc.YOffset, ConsoleRgb(15), now);
            else
                e.Time = 0;
        }
    }
    if (Loop.RiseDue)
        Loop.RiseTick = now;
}

// The map editor's letter for each attribute, in attribute order from 1.
struct AttributeLetter {
    const char *text;
    QRgb color;
};
const std::array<AttributeLetter, 21> kAttributeLetters = {{
    {"B", ConsoleRgb(12)},  {"Door", ConsoleRgb(13)}, {"I", ConsoleRgb(15)},  {"N", ConsoleRgb(15)},
    {"K", ConsoleRgb(15)},  {"O", ConsoleRgb(15)},    {"D", ConsoleRgb(12)},  {"H", ConsoleRgb(10)},
    {"A", ConsoleRgb(2)},   {"W", ConsoleRgb(9)},     {"SI", ConsoleRgb(14)}, {"N", ConsoleRgb(14)},
    {"S", ConsoleRgb(14)},  {"A", ConsoleRgb(2)},     {"DB", ConsoleRgb(4)},  {"Q", qRgb(120, 7, 141) & 0xFFFFFF},
    {"B", ConsoleRgb(14)},  {"S", ConsoleRgb(15)},    {"X", ConsoleRgb(12)},  {"W", ConsoleRgb(11)},
    {"R", ConsoleRgb(4)},
}};

void DrawAttributeLetter(uint8_t type, int32_t x, int32_t y)
{
    if (type >= 1 && type <= kAttributeLetters.size()) {
        const AttributeLetter &l = kAttributeLetters[type - 1];
        DrawOutlinedText(TextDC, x, y, l.text, l.color);
    }
}

void DrawAttributeLetters()
{
    if (!InEditor || Editor.HideAttributes)
        return;
    for (int32_t y = 0; y <= MAX_MAPY; ++y)
        for (int32_t x = 0; x <= MAX_MAPX; ++x) {
            const TileRec &t = Map.Tile(x, y);
            DrawAttributeLetter(t.Type, PIC_X * x + 8, PIC_Y * y + 8);
            DrawAttributeLetter(t.Type2, PIC_X * x + 15, PIC_Y * y + 15);
        }
}

// The map editor's preview: the picker's selection drawn at the pointer's
// tile as painting would place it, for the layers that have a preview.
void DrawEditorPreview()
{
    if (!InEditor || !Editor.ShowTile)
        return;
    bool keyed = true;
    switch (Editor.Tool) {
    case EditorTool::Ground: keyed = false; break;
    case EditorTool::Mask:
    case EditorTool::Anim:
    case EditorTool::Mask2:
    case EditorTool::Fringe:
    case EditorTool::Fringe2: break;
    default: return;
    }
    for (int32_t k = 0; k < SelectionRows(); ++k)
        for (int32_t j = 0; j < SelectionColumns(); ++j) {
            const std::optional<int32_t> n = PickerCellTile(Editor.TileX + j, Editor.TileY + k);
            if (!n || *n < 1)
                continue;
            ReadyTileSurface(*n);
            if (static_cast<size_t>(*n) < TileSheet.size())
                BackBuffer.BltFast(EditorCursorX + PIC_X * j, EditorCursorY + PIC_Y * k, TileSheet[*n],
                                   QRect(0, 0, PIC_X, PIC_Y), keyed);
        }
}

void DrawCountdown()
{
    if (CountdownSeconds == 0)
        return;
    const std::string what = CountdownKind == 1 ? "Server Restart in: " : "Server Shutdown in: ";
    DrawOutlinedText(TextDC, 6, 360, what + Str(CountdownSeconds) + " Seconds.", ConsoleRgb(14));
    // The last second shows for one frame.
    if (CountdownSeconds == 1)
        CountdownSeconds = 0;
}

void DrawFrameTexts()
{
    const bool showFps = RenderOptions.ShowFps;
    if (showFps)
        DrawFrameRate(GameFPS);
    if (showFps && GetPlayerAccess(MyIndex) > 0)
        DrawStaffPosition(GetPlayerMap(MyIndex), GetPlayerX(MyIndex), GetPlayerY(MyIndex));
    MyText = ToAnsi(frmOV()->txtMSG->text());
    if (const MoralRec *moral = Moral.Find(Map.Moral))
        DrawMapName(Map.Name.Raw(), moral->NameColor);
}

} // namespace

std::vector<int32_t> PlayingSlots()
{
    std::vector<int32_t> playing;
    for (int32_t i = 1; i <= MAX_PLAYERS; ++i)
        if (IsPlaying(i))
            playing.push_back(i);
    return playing;
}

void ComposeFrame(int64_t now, const std::vector<int32_t> &playing)
{
    const std::vector<int32_t> shown = ShownPlayers(playing);
    const bool fringeHidden = EditorHidesFringe();

    BltLowerMap(MapAnim);                // the ground and masks, from their cache
    BltOpenDoors(MapAnim);               // key doors that stand open
    for (int32_t n = 1; n <= MAX_MAP_ITEMS; ++n)
        if (MapItem[n].Num > 0)
            BltItem(n);
    for (int32_t p : shown)
        BltArrow(p, now);                // flying arrows, their walls and hits
    for (int32_t i = 1; i <= MAX_MAP_NPCS; ++i)
        BltNpc(i, now);
    for (int32_t p : shown)
        BltPlayer(p, PlayerFormat, now);
    if (PlayerFormat == PLAYER_FORMAT_PAPERDOLL)
        for (int32_t p : shown)
            BltPlayerHead(p, now);
    for (int32_t p : shown)
        BltSpell(p, now);                // spell animations over their targets
    if (!fringeHidden)
        BltUpperMap(MapAnim, OnRoof(MyIndex)); // the roofless layers while the own player is under a roof
    if (!InEditor && Map.Indoors != 1) {
        BltNight(TimeOfDay, RenderOptions.DisableNight);
        UpdateWeather(now);              // rain and snow
    }
    if (InEditor || RedrawMap) {
        BltCacheMap(fringeHidden); // shows from the next frame
        RedrawMap = false;
    }
    if (RenderOptions.HPBar) {
        const int32_t target = Player.Has(MyIndex) ? Player[MyIndex].TargetIndex : 0;
        if (target > 0 && IsPlaying(target) && GetPlayerMap(target) == GetPlayerMap(MyIndex))
            BltPlayerBar(target);
        BltPlayerBar(MyIndex);
    }
    DrawEditorPreview();

    GetBackBufferDC();
    ForgetWrittenNames();
    DrawNpcNames();
    DrawPlayerNames(shown);
    DrawBubbles(shown, now);
    DrawDamageNumbers(now);
    DrawAttributeLetters();
    DrawCountdown();
    DrawFrameTexts();
    ReleaseBackBufferDC();

    for (int32_t p : shown)
        BltEmoticon(p, now);
}

} // namespace ov
