// NPC names, player names, guild tags and the frame loop's lines of text.
#include "render/names.h"

#include "core/globals.h"
#include "core/tables.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "render/draw_checks.h"
#include "render/game_font.h"
#include "render/surfaces.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ov {
namespace {

constexpr const char *kGameLogicModule = "modGameLogic";
constexpr int32_t kPkColor = 12;
constexpr QRgb kWhite = 0xFFFFFF;

constexpr std::array<QRgb, 16> kConsole = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Left edge of a text of `len` characters centred over a tile (8 pixels a character).
int32_t Centred(int32_t px, size_t len)
{
    return px + 16 - 4 * static_cast<int32_t>(len);
}

// The names written on this frame: who (a player's index, an NPC's slot
// negated) and the pixels the name and its tag beside it cover.
struct WrittenBox {
    int32_t who;
    int32_t left, top, right, bottom; // inclusive, as QRect's edges
};
std::vector<WrittenBox> g_Written;
// Each written name is also listed in the bands of rows it covers, so that a
// name is held only against the names near its own rows, not against every
// name on the frame. Names lifted far above the view share the first band.
constexpr int32_t kBandHeight = 16;
constexpr int32_t kBandTop = -512;
constexpr int32_t kBands = 64;
std::array<std::vector<uint32_t>, kBands> g_Bands;
// Where each who's box is in g_Written, plus one (0: not written this frame).
std::array<uint32_t, MAX_PLAYERS + MAX_MAP_NPCS + 1> g_WrittenAt{};
// How far each player's name was lifted, for his guild tag to follow.
std::array<int32_t, MAX_PLAYERS + 1> g_PlayerLift{};

int32_t Band(int32_t y)
{
    return std::clamp((y - kBandTop) / kBandHeight, 0, kBands - 1);
}

uint32_t *WrittenAt(int32_t who)
{
    const int32_t at = who + MAX_MAP_NPCS;
    return at >= 0 && at < static_cast<int32_t>(g_WrittenAt.size()) ? &g_WrittenAt[static_cast<size_t>(at)] : nullptr;
}

// Ground left between two names side by side.
constexpr int32_t kNameGap = 2;

// The pixels a name written at (x, y) covers, measured once for each text
// and game font: the frame asks for every name on every frame.
struct TextHash {
    using is_transparent = void; // looked up by a view, without a string made
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

QRect NameBox(int32_t x, int32_t y, std::string_view text)
{
    static std::unordered_map<std::string, QRect, TextHash, std::equal_to<>> boxes;
    static uint32_t serial = 0;
    if (serial != GameFontSerial() || boxes.size() > 4096) {
        boxes.clear();
        serial = GameFontSerial();
    }
    auto it = boxes.find(text);
    if (it == boxes.end())
        it = boxes.emplace(text, OutlinedTextRect(0, 0, text)).first;
    return it->second.translated(x, y);
}

// How far above its place, a whole line at a time, the box of `who` goes so
// that it leaves ground between itself and every other name written so far;
// the box is kept there.
int32_t LiftClear(int32_t who, QRect box)
{
    // A box written again replaces the first: the old one no longer counts.
    uint32_t *at = WrittenAt(who);
    if (at && *at)
        g_Written[*at - 1] = {who, 0, INT32_MAX, 0, INT32_MIN};
    if (box.isEmpty())
        return 0; // nothing written, nothing to keep clear of
    // The box goes up a line at a time until it is clear, so it ends on the
    // lowest clear line.
    const int32_t left = box.left() - kNameGap;
    const int32_t right = box.right() + kNameGap;
    const int32_t height = box.height();
    int32_t top = box.top();
    int32_t bottom = box.bottom();
    auto clear = [&] {
        for (int32_t band = Band(top); band <= Band(bottom); ++band)
            for (const uint32_t i : g_Bands[static_cast<size_t>(band)]) {
                const WrittenBox &w = g_Written[i];
                if (top <= w.bottom && w.top <= bottom && left <= w.right && w.left <= right && w.who != who)
                    return false;
            }
        return true;
    };
    int32_t lift = 0;
    while (!clear()) {
        lift += height;
        top -= height;
        bottom -= height;
    }
    const auto index = static_cast<uint32_t>(g_Written.size());
    g_Written.push_back({who, box.left(), top, box.right(), bottom});
    for (int32_t band = Band(top); band <= Band(bottom); ++band)
        g_Bands[static_cast<size_t>(band)].push_back(index);
    if (at)
        *at = index + 1;
    return lift;
}

} // namespace

void ForgetWrittenNames()
{
    g_Written.clear();
    for (auto &band : g_Bands)
        band.clear();
    g_WrittenAt.fill(0);
    g_PlayerLift.fill(0);
}

QRgb ConsoleRgb(int32_t code)
{
    return code >= 0 && code <= 15 ? kConsole[static_cast<size_t>(code)] : 0x000000;
}

std::optional<QRgb> PlayerNameColor(int32_t code)
{
    if (code >= 0 && code <= 15)
        return kConsole[static_cast<size_t>(code)];
    if (code == 17)
        return qRgb(160, 82, 45) & 0xFFFFFF;
    if (code == 18)
        return qRgb(255, 140, 0) & 0xFFFFFF;
    return std::nullopt;
}

std::optional<QRgb> NpcNameColor(int32_t code)
{
    if (code == 0)
        return QRgb(0xFFFFFF);
    if (code == 15)
        return QRgb(0x000000);
    return PlayerNameColor(code);
}

void ShowNameColorExample(QLabel *label, int32_t code, bool npc)
{
    if (code < 0 || code > 18)
        return;
    const std::optional<QRgb> color = npc ? NpcNameColor(code) : PlayerNameColor(code);
    label->setText(color ? QStringLiteral("Example Name") : QStringLiteral("Invisible"));
    QPalette p = label->palette();
    const QColor text = color ? QColor::fromRgb(*color) : QApplication::palette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, text);
    // The name is drawn on the sample's own ground, black or white as the
    // colour reads best, never on whatever the window's ground happens to be.
    p.setColor(QPalette::Window, ReadableGround(text));
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

void BltMapNPCName(int32_t slot)
{
    const MapNpcRec *npc = MapNpc.Find(slot);
    if (!npc || npc->Num < 1 || !OnMapTile(npc->X, npc->Y, "BltMapNPCName"))
        return;
    const NpcRec *rec = Npc.Find(npc->Num);
    if (!rec)
        return;
    const auto color = NpcNameColor(rec->NameColor);
    const std::string_view name = TrimView(rec->Name.Raw());
    if (!color || !HasLetters(name))
        return;
    const int32_t px = npc->X * PIC_X + npc->XOffset;
    const int32_t py = npc->Y * PIC_Y + npc->YOffset;
    const int32_t x = Centred(px, name.size());
    const int32_t lift = LiftClear(-slot, NameBox(x, py - 20, name));
    DrawOutlinedText(TextDC, x, py - 20 - lift, name, *color);
}

void BltPlayerName(int32_t index, bool showPlayerNames, int32_t playerFormat)
{
    const PlayerRec *p = Player.Find(index);
    if (!p || !showPlayerNames || !OnMapTile(p->X, p->Y, "BltPlayerName"))
        return;
    const UserGroupRec *group = AccessGroup(p->Access);
    if (!group)
        return;
    auto color = PlayerNameColor(group->NameColor);
    if (!color)
        return; // an invisible access level hides player killers too
    if (p->PK > 0)
        color = kConsole[kPkColor];
    const auto smallBar = FormatIsOne(HPFormat, kGameLogicModule, "BltPlayerName");
    const auto tagAbove = FormatIsOne(GuildFormat, kGameLogicModule, "BltPlayerName");
    if (!smallBar || !tagAbove)
        return;

    const int32_t px = p->X * PIC_X + p->XOffset;
    const int32_t py = p->Y * PIC_Y + p->YOffset;
    int32_t y = playerFormat == 0 ? py - 20 : playerFormat == 2 ? py - 31 : 0;
    if (*smallBar)
        y -= 5;
    // Views of the records' texts: a frame of names makes no strings for them.
    const std::string_view name = TrimView(p->Name.Raw());
    const std::string_view tag = TrimView(p->GuildTag.Raw());
    const int32_t x = Centred(px, name.size());
    const int32_t tagSize = static_cast<int32_t>(tag.size());
    if (!tag.empty() && p->GuildAccess > 0 && !*tagAbove) {
        // The tag goes in front: the pair " name" and the tag are centred together.
        const std::string text = " " + std::string(name);
        const QRect pair = NameBox(x + 4 * tagSize, y, text) | NameBox(x - 4 * tagSize, y, tag);
        g_PlayerLift[static_cast<size_t>(index)] = LiftClear(index, pair);
        DrawOutlinedText(TextDC, x + 4 * tagSize, y - g_PlayerLift[static_cast<size_t>(index)], text, *color);
    } else {
        g_PlayerLift[static_cast<size_t>(index)] = LiftClear(index, NameBox(x, y, name));
        DrawOutlinedText(TextDC, x, y - g_PlayerLift[static_cast<size_t>(index)], name, *color);
    }
}

void BltGuildName(int32_t index, bool showPlayerNames, int32_t playerFormat)
{
    const PlayerRec *p = Player.Find(index);
    if (!p || !showPlayerNames || !OnMapTile(p->X, p->Y, "BltGuildName"))
        return;
    const GuildRankRec *rank = GuildRank.Find(p->GuildAccess);
    if (!rank)
        return;
    const auto color = PlayerNameColor(rank->NameColor);
    if (!color)
        return;
    const auto smallBar = FormatIsOne(HPFormat, kGameLogicModule, "BltGuildName");
    const auto tagAbove = FormatIsOne(GuildFormat, kGameLogicModule, "BltGuildName");
    if (!smallBar || !tagAbove)
        return;

    const int32_t px = p->X * PIC_X + p->XOffset;
    const int32_t py = p->Y * PIC_Y + p->YOffset;
    const std::string_view tag = TrimView(p->GuildTag.Raw());
    const bool sprites = playerFormat == 0 || playerFormat == 2;
    int32_t x = 0;
    int32_t y = 0;
    if (*tagAbove) {
        x = Centred(px, tag.size());
        y = sprites ? (*smallBar ? py - 40 : py - 34) : playerFormat == 1 ? py - 31 : 0;
    } else {
        const std::string_view name = TrimView(p->Name.Raw());
        x = Centred(px, name.size()) - 4 * static_cast<int32_t>(tag.size());
        y = playerFormat == 0 ? py - 20 : (playerFormat == 1 || playerFormat == 2) ? py - 31 : 0;
        if (sprites && *smallBar)
            y -= 5;
    }
    DrawOutlinedText(TextDC, x, y - g_PlayerLift[static_cast<size_t>(index)], tag, *color);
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
    DrawOutlinedText(TextDC, 256 - static_cast<int32_t>(text.size() / 2) * 8, 1, text, *color);
}

} // namespace ov
