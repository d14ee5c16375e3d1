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

#include <array>
#include <string>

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

} // namespace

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
    DrawOutlinedText(TextDC, Centred(px, name.size()), py - 20, name, *color);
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
    // Views of the records' texts: a frame of names makes no strings.
    const std::string_view name = TrimView(p->Name.Raw());
    const std::string_view tag = TrimView(p->GuildTag.Raw());
    if (!tag.empty() && p->GuildAccess > 0 && !*tagAbove) {
        // The tag goes in front: the pair " name" and the tag are centred together.
        DrawOutlinedText(TextDC, Centred(px, name.size()) + 4 * static_cast<int32_t>(tag.size()), y,
                         " " + std::string(name), *color);
    } else {
        DrawOutlinedText(TextDC, Centred(px, name.size()), y, name, *color);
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
    DrawOutlinedText(TextDC, x, y, tag, *color);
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
