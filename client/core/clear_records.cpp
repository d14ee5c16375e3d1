// ClearPlayer, ClearItem and ClearTempTile.
#include "core/clear_records.h"

#include "core/tables.h"

namespace ov {

// Records of the shared Player and Item tables, and the whole TempTile table, are put back to
// their blank state here. The two record functions first ask the table whether it has the index;
// if not, they report it with the table's bounds and change nothing. The reset works in place,
// field by field, so a new field in either record needs its own line here.
void ClearPlayer(int32_t index)
{
    if (!Player.Has(index)) {
        ReportOutOfRange("modTypes", "ClearPlayer", index, Player.First, Player.Last);
        return;
    }
    PlayerRec &p = Player[index];
    p.Name.Clear();
    p.Spare1 = 0;
    p.Spare3 = 0;
    p.Sprite = 0;
    p.Spare4 = 0;
    p.Access = 0;
    p.PK = 0;
    p.Guild.Clear();
    p.GuildAccess = 0;
    p.Spare2 = 0;
    p.HP = 0;
    p.MP = 0;
    p.SP = 0;
    p.STR = 0;
    p.DEF = 0;
    p.SPEED = 0;
    p.MAGI = 0;
    // Each slot is replaced whole by a fresh record, so a field added to PlayerInvRec is reset
    // without a change here.
    for (PlayerInvRec &slot : p.Inv)
        slot = PlayerInvRec{};
    p.Armor = 0;
    p.Weapon = 0;
    p.Helmet = 0;
    p.Shield = 0;
    p.Map = 0;
    p.X = 0;
    p.Y = 0;
    p.Dir = 0;
    p.MaxHP = 0;
    p.MaxMP = 0;
    p.MaxSP = 0;
    p.XOffset = 0;
    p.YOffset = 0;
    p.Moving = 0;
    p.Attacking = 0;
    p.AttackTimer = 0;
    p.MapGetTimer = 0;
    p.CastedSpell = 0;
    for (SpellAnimRec &anim : p.SpellAnim)
        anim = SpellAnimRec{};
    p.EmoticonNum = 0;
    p.EmoticonTime = 0;
    p.EmoticonFrame = 0;
    p.SpellNum = 0;
}

void ClearItem(int32_t index)
{
    if (!Item.Has(index)) {
        ReportOutOfRange("modTypes", "ClearItem", index, Item.First, Item.Last);
        return;
    }
    ItemRec &item = Item[index];
    item.Name.Clear();
    item.GuildReq.Clear();
    item.Desc.Clear();
    item.Type = 0;
    item.ClassReq = 0;
    item.AccessReq = 0;
    item.NotRepairable = 0;
    item.Rarity = 0;
    item.Element = 0;
    item.Data1 = 0;
    item.Data2 = 0;
    item.Data3 = 0;
    item.ArrowData = 0;
    item.LevelReq = 0;
    item.ShopValue = 0;
    item.StrReq = 0;
    item.DefReq = 0;
    item.SpeedReq = 0;
    item.MagiReq = 0;
    item.AddHP = 0;
    item.AddMP = 0;
    item.AddSP = 0;
    item.AddStr = 0;
    item.AddDef = 0;
    item.AddSpeed = 0;
    item.AddMagi = 0;
    item.AddEXP = 0;
    // The one number that does not go to 0: a blank item keeps an attack speed of 1000.
    item.AttackSpeed = 1000;
}

void ClearTempTile()
{
    TempTile.Fill(0);
}

} // namespace ov
