// Sprites of items, NPCs and players, emoticons and HP bars, drawn into the back buffer.
#include "render/sprites.h"

#include "core/globals.h"
#include "core/tables.h"
#include "render/draw_checks.h"
#include "render/surfaces.h"
#include "platform/tick.h"

#include <algorithm>

namespace ov {
namespace {

const QRect kCell(0, 0, PIC_X, PIC_Y);
constexpr int64_t kNpcAttackShown = 500;   // ms of the NPC attack picture
constexpr int64_t kNpcAttackTime = 1000;   // ms after which an NPC attack ends
constexpr int64_t kBareHandsSpeed = 1000;  // attack time without a weapon
constexpr int64_t kEmoticonTime = 2300;

// Walking phase by the step offset: phase 1 covers the second half of a step
// up or left and the first half of a step down or right. `half` is where the
// phase changes for up and left, `-down` for down and right.
int32_t WalkPhase(int32_t dir, double xOffset, double yOffset, double half, double down)
{
    switch (dir) {
    case DIR_UP: return yOffset < half ? STEP_WALK2 : STEP_WALK1;
    case DIR_DOWN: return yOffset < -down ? STEP_WALK2 : STEP_WALK1;
    case DIR_LEFT: return xOffset < half ? STEP_WALK2 : STEP_WALK1;
    case DIR_RIGHT: return xOffset < -down ? STEP_WALK2 : STEP_WALK1;
    default: return STEP_WALK1;
    }
}

// The weapon's attack time, or that of bare hands.
int64_t AttackSpeed(const PlayerRec &p)
{
    if (p.Weapon < 1)
        return kBareHandsSpeed;
    const ItemRec *item = Item.Find(p.Weapon);
    return item ? item->AttackSpeed : kBareHandsSpeed;
}

void ExpirePlayerAttack(PlayerRec &p, int64_t now)
{
    if (TicksSince(now, p.AttackTimer) > AttackSpeed(p)) {
        p.Attacking = 0;
        p.AttackTimer = 0;
    }
}

// The sprite frame to draw, or nothing (reported once) beyond the sprite files.
std::optional<int64_t> FrameFile(int64_t sprite, int64_t dir, int64_t step, const char *procedure)
{
    const int64_t n = GetSpriteFile(sprite, dir, step);
    if (n < 0 || n > NumSprites) {
        ReportOutOfRange(kDirectXModule, procedure, n, 0, NumSprites);
        return std::nullopt;
    }
    ReadySpriteSurface(n);
    return n;
}

void DrawFrame(int64_t n, int32_t x, int32_t y)
{
    if (static_cast<size_t>(n) < SpriteSheet.size())
        BackBuffer.BltFast(x, y, SpriteSheet[static_cast<size_t>(n)], kCell, true);
}

// The 32 x 32 cell of a paperdoll sheet: column by direction and step, rows from `top`.
void DrawPart(const Surface &sheet, int32_t dir, int32_t step, int32_t top, int32_t x, int32_t y)
{
    BackBuffer.BltFast(x, y, sheet, QRect((dir * 3 + step) * PIC_X, top, PIC_X, PIC_Y), true);
}

void FillBox(int32_t left, int32_t top, int32_t right, int32_t bottom, QRgb color)
{
    if (right > left && bottom > top)
        BackBuffer.Fill(QRect(left, top, right - left, bottom - top), color);
}

} // namespace

int64_t GetSpriteFile(int64_t sprite, int64_t direction, int64_t step)
{
    return sprite * 12 + direction * 3 + step;
}

const QImage *FrontSpriteFrame(int64_t sprite)
{
    const int64_t file = GetSpriteFile(sprite, 1, STEP_WALK1);
    if (file < 0 || file > NumSprites)
        return nullptr;
    ReadySpriteSurface(file);
    if (static_cast<size_t>(file) >= SpriteSheet.size() || SpriteSheet[size_t(file)].IsNull())
        return nullptr;
    return &SpriteSheet[size_t(file)].Image();
}

int32_t NpcStep(int32_t slot, int64_t now)
{
    const MapNpcRec *npc = MapNpc.Find(slot);
    if (!npc)
        return STEP_WALK1;
    if (npc->Attacking != 0)
        return TicksSince(now, npc->AttackTimer) < kNpcAttackShown ? STEP_ATTACK : STEP_WALK1;
    return WalkPhase(npc->Dir, npc->XOffset, npc->YOffset, PIC_Y / 3.0, 8);
}

int32_t PlayerStep(int32_t index, int64_t now)
{
    const PlayerRec *p = Player.Find(index);
    if (!p)
        return STEP_WALK1;
    if (p->Attacking != 0)
        return TicksSince(now, p->AttackTimer) < AttackSpeed(*p) / 2 ? STEP_ATTACK : STEP_WALK1;
    return WalkPhase(p->Dir, p->XOffset, p->YOffset, 16, 16);
}

void BltItem(int32_t slot)
{
    const MapItemRec *mi = MapItem.Find(slot);
    if (!mi || mi->Num < 1 || !OnMapTile(mi->X, mi->Y, "BltItem"))
        return;
    const ItemRec *item = Item.Find(mi->Num);
    if (!item)
        return;
    if (const auto src = ItemCell(item->Pic))
        BackBuffer.BltFast(mi->X * PIC_X, mi->Y * PIC_Y, ItemSheet, *src, true);
}

void BltNpc(int32_t slot, int64_t now)
{
    MapNpcRec *npc = MapNpc.Find(slot);
    if (!npc || npc->Num < 1)
        return;
    const int32_t step = NpcStep(slot, now);
    if (TicksSince(now, npc->AttackTimer) > kNpcAttackTime) {
        npc->Attacking = 0;
        npc->AttackTimer = 0;
    }
    if (!OnMapTile(npc->X, npc->Y, "BltNpc"))
        return;
    const NpcRec *rec = Npc.Find(npc->Num);
    if (!rec)
        return;
    const int32_t x = npc->X * PIC_X + npc->XOffset;
    const int32_t y = std::max(0, npc->Y * PIC_Y + npc->YOffset - 4); // stands 4 pixels above its tile
    if (const auto n = FrameFile(rec->Sprite, npc->Dir, step, "BltNpc"))
        DrawFrame(*n, x, y);
}

void BltPlayer(int32_t index, int32_t playerFormat, int64_t now)
{
    PlayerRec *p = Player.Find(index);
    if (!p)
        return;
    const int32_t step = PlayerStep(index, now);
    ExpirePlayerAttack(*p, now);
    if (!OnMapTile(p->X, p->Y, "BltPlayer"))
        return;
    const auto n = FrameFile(p->Sprite, p->Dir, step, "BltPlayer");
    if (!n)
        return;
    const int32_t x = p->X * PIC_X + p->XOffset;
    const int32_t y = p->Y * PIC_Y + p->YOffset;
    if (playerFormat == PLAYER_FORMAT_SINGLE) {
        DrawFrame(*n, x, std::max(0, y - 4));
    } else if (playerFormat == PLAYER_FORMAT_PAPERDOLL) {
        // The server sends no paperdoll parts: every player wears the same.
        p->Head = 2;
        p->Legs = 1;
        p->Body = 2;
        DrawPart(HeadSheet, p->Dir, step, 64 * p->Head + 32, x, y);
        DrawPart(BodySheet, p->Dir, step, 64 * p->Body + 32, x, y);
        DrawPart(LegSheet, p->Dir, step, 64 * p->Legs + 32, x, y);
    }
}

void BltPlayerHead(int32_t index, int64_t now)
{
    PlayerRec *p = Player.Find(index);
    if (!p)
        return;
    const int32_t step = PlayerStep(index, now);
    ExpirePlayerAttack(*p, now);
    if (!OnMapTile(p->X, p->Y, "BltPlayerHead"))
        return;
    p->Head = 3;
    p->Legs = 1;
    p->Body = 2;
    int32_t top = 64 * p->Head;
    const int32_t x = p->X * PIC_X + p->XOffset;
    int32_t y = p->Y * PIC_Y + p->YOffset - PIC_Y; // the tile above the player
    if (y < 0) {
        // Cut at the top edge: the height stays 32 rows, moving into the part's lower half.
        top -= y;
        y = 0;
    }
    DrawPart(HeadSheet, p->Dir, step, top, x, y);
}

void BltEmoticon(int32_t index, int64_t now)
{
    PlayerRec *p = Player.Find(index);
    if (!p || p->EmoticonNum < 1 || TicksSince(now, p->EmoticonTime) >= kEmoticonTime)
        return;
    if (!OnMapTile(p->X, p->Y, "BltEmoticon"))
        return;
    p->EmoticonFrame = 0;
    const auto src = SheetCell(EmoticonSheet, p->EmoticonFrame, int64_t{p->EmoticonNum} - 1);
    if (!src)
        return; // a number beyond the sheet shows nothing
    const int32_t x = p->X * PIC_X + p->XOffset + PIC_X / 2;
    const int32_t y = p->Y * PIC_Y + p->YOffset - PIC_Y;
    if (y < 0)
        return;
    BackBuffer.BltFast(x, y, EmoticonSheet, *src, true);
}

void BltPlayerBar(int32_t index)
{
    const PlayerRec *p = Player.Find(index);
    if (!p || p->HP == 0 || !OnMapTile(p->X, p->Y, "BltPlayerBar"))
        return;
    const auto small = FormatIsOne(HPFormat, kDirectXModule, "BltPlayerBar");
    if (!small)
        return;
    const int32_t x = p->X * PIC_X + p->XOffset;
    const int32_t y = p->Y * PIC_Y + p->YOffset;
    const int32_t left = *small ? x + 7 : x;
    const int32_t top = *small ? y - 9 : y + 32;
    const int32_t width = *small ? 16 : 32;
    FillBox(left, top, left + width, top + 4, qRgb(255, 0, 0));
    if (p->MaxHP == 0) {
        ReportOnce(kDirectXModule, "BltPlayerBar", {}, 11, "Division by zero: MaxHP is 0");
        return;
    }
    const double ratio = (p->HP / 100.0) / (p->MaxHP / 100.0);
    const auto green = RoundToFit<int32_t>(ratio * width);
    if (green)
        FillBox(left, top, left + std::clamp(*green, -VIEW_WIDTH, VIEW_WIDTH), top + 4, qRgb(0, 255, 0));
}

} // namespace ov
