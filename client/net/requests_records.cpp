// Builders of the record saves.
#include "net/requests_records.h"

#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"

namespace ov {
namespace {

// A fixed-width text exactly as stored, all its characters.
template <size_t N>
void AddFull(std::string &p, const FixedText<N> &text)
{
    AddFullText(p, text.Raw(), N);
}

template <size_t N>
void AddTrim(std::string &p, const FixedText<N> &text)
{
    AddTrimmed(p, text.Raw());
}

void AddTrim(std::string &p, const std::string &text)
{
    AddTrimmed(p, text);
}

void Finish(std::string &p, bool trailingSep = false)
{
    EndPacket(p, trailingSep);
    SendData(p);
}

} // namespace

void SendSaveArrow(int32_t index)
{
    const ArrowRec *r = Arrow.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveArrow);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    AddNumber(p, r->Pic);
    AddNumber(p, r->Range);
    Finish(p);
}

void SendSaveBook(int32_t index)
{
    const BookRec *r = Books.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveBook);
    AddNumber(p, index);
    AddTrim(p, r->Title);
    AddTrim(p, r->Header);
    AddTrim(p, r->Page1);
    AddTrim(p, r->Page2);
    AddNumber(p, r->NextBook);
    AddNumber(p, r->Quest);
    Finish(p);
}

void SendSaveItem(int32_t index)
{
    const ItemRec *r = Item.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveItem);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    for (int64_t v : {int64_t{r->Pic}, int64_t{r->Type}, int64_t{r->LimitOne}, int64_t{r->Data1},
                      int64_t{r->Data2}, int64_t{r->Data3}, int64_t{r->ArrowData}, int64_t{r->ClassReq}})
        AddNumber(p, v);
    AddTrim(p, r->GuildReq);
    for (int64_t v : {int64_t{r->LevelReq}, int64_t{r->ShopValue}, int64_t{r->AccessReq}, int64_t{r->Book}})
        AddNumber(p, v);
    AddFull(p, r->Desc);
    for (int64_t v :
         {int64_t{r->StrReq}, int64_t{r->DefReq}, int64_t{r->SpeedReq}, int64_t{r->MagiReq}, int64_t{r->AddHP},
          int64_t{r->AddMP}, int64_t{r->AddSP}, int64_t{r->AddStr}, int64_t{r->AddDef}, int64_t{r->AddSpeed},
          int64_t{r->AddMagi}, int64_t{r->AddEXP}, int64_t{r->AttackSpeed}, int64_t{r->NotRepairable},
          int64_t{r->Element}, int64_t{r->Rarity}, int64_t{r->Bound}, int64_t{r->HPRegen}, int64_t{r->MPRegen},
          int64_t{r->AttackSFX}, int64_t{r->CriticalSFX}, int64_t{r->MaxDamage}, int64_t{r->StackLimit},
          int64_t{r->StackLots}})
        AddNumber(p, v);
    Finish(p);
}

void SendSaveGuildPermissions(int32_t index)
{
    const GuildRankRec *r = GuildRank.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveGuildPermissions);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    for (uint8_t v : {r->Resign, r->KickMembers, r->Promote, r->Demote, r->ChangeGMOTD, r->NameColor, r->Invite,
                      r->GuildChat})
        AddNumber(p, v);
    Finish(p);
}

void SendSaveUserGroup(int32_t index)
{
    const UserGroupRec *found = UserGroup.Find(index);
    if (!found)
        return;
    UserGroupRec r = *found;
    std::string p = StartPacket(PacketCode::SaveUserGroup);
    AddNumber(p, index);
    AddTrim(p, r.Name);
    for (int32_t b = 0; b < USER_GROUP_BYTES; ++b)
        AddNumber(p, *UserGroupByte(r, b));
    Finish(p);
}

void SendSaveNpc(int32_t index)
{
    const NpcRec *r = Npc.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveNpc);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    AddTrim(p, r->AttackSay);
    for (int64_t v : {int64_t{r->Sprite}, int64_t{r->StartHP}, int64_t{r->ExpGiven}, int64_t{r->SpawnSecs},
                      int64_t{r->Behavior}, int64_t{r->Range}, int64_t{r->STR}, int64_t{r->DEF}, int64_t{r->Level},
                      int64_t{r->Reserved1}, int64_t{r->Script}, int64_t{r->Element}, int64_t{r->SpawnTime},
                      int64_t{r->Quest}, int64_t{r->Reserved2}, int64_t{r->CriticalHit}, int64_t{r->NameColor}})
        AddNumber(p, v);
    AddBool(p, r->Bubble != 0);
    // Each drop goes as chance, item, amount.
    for (const NpcDropRec &d : r->Drop) {
        AddNumber(p, d.Chance);
        AddNumber(p, d.Item);
        AddNumber(p, d.Value);
    }
    Finish(p, true);
}

namespace {

// The texts shared by ban and mute entries, in the order both saves send them.
template <typename Entry>
void AddListEntry(std::string &p, const Entry &e)
{
    AddFull(p, e.Name);
    AddFull(p, e.Login);
    AddFull(p, e.IP);
    AddFull(p, e.Serial);
    AddFull(p, e.Reason);
    AddFull(p, e.Date);
    AddFull(p, e.Time);
    AddFull(p, e.BannedBy);
}

} // namespace

void SendSaveBanEntry(int32_t index)
{
    const BanRec *r = Bans.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveBanEntry);
    AddNumber(p, index);
    AddListEntry(p, *r);
    AddFull(p, r->Unban);
    Finish(p);
}

void SendSaveMuteEntry(int32_t index)
{
    const MuteRec *r = Mutes.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveMuteEntry);
    AddNumber(p, index);
    AddListEntry(p, *r);
    Finish(p);
}

void SendSaveClass(int32_t index)
{
    const ClassRec *r = Class.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveClass);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    for (int64_t v : {int64_t{r->STR}, int64_t{r->DEF}, int64_t{r->SPEED}, int64_t{r->MAGI}, int64_t{r->Sprite},
                      int64_t{r->Hidden}, int64_t{r->StartHP}, int64_t{r->StartMP}, int64_t{r->StartSP}})
        AddNumber(p, v);
    Finish(p);
}

void SendSaveQuest(int32_t index)
{
    const QuestRec *r = Quest.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveQuest);
    AddNumber(p, index);
    AddFull(p, r->Name);
    for (int64_t v : {int64_t{r->ItemHas1}, int64_t{r->ItemHasValue1}, int64_t{r->ItemGet}, int64_t{r->ItemGetValue},
                      int64_t{r->StatGet}, int64_t{r->ExpGet}})
        AddNumber(p, v);
    AddFull(p, r->QuestNpc);
    // The long texts go in this order, not in the record's.
    AddFull(p, r->NpcSay);
    AddFull(p, r->HadItem);
    AddFull(p, r->NotHadItem);
    AddFull(p, r->NotReady);
    AddFull(p, r->Completed);
    for (int64_t v : {int64_t{r->Take1}, int64_t{r->FullHealth}, int64_t{r->FullMagic}, int64_t{r->FullStamina},
                      int64_t{r->StatStr}, int64_t{r->StatDef}, int64_t{r->StatSpeed}, int64_t{r->StatMagi},
                      int64_t{r->Sprite}, int64_t{r->LevelReq}})
        AddNumber(p, v);
    AddBool(p, r->Once != 0);
    for (int64_t v : {int64_t{r->ClassReq}, int64_t{r->ItemHas2}, int64_t{r->ItemHasValue2}, int64_t{r->ItemHas3},
                      int64_t{r->ItemHasValue3}, int64_t{r->ItemHas4}, int64_t{r->ItemHasValue4},
                      int64_t{r->ItemHas5}, int64_t{r->ItemHasValue5}, int64_t{r->Take2}, int64_t{r->Take3},
                      int64_t{r->Take4}, int64_t{r->Take5}, int64_t{r->NextQuest}})
        AddNumber(p, v);
    Finish(p);
}

void SendSaveScript(int32_t index)
{
    const ScriptRec *r = Script.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveScript);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    AddTrim(p, r->Say);
    for (const FixedText<255> *t : {&r->Question1, &r->Question2, &r->Question3, &r->Question4, &r->Question5,
                                    &r->Response1, &r->Response2, &r->Response3, &r->Response4, &r->Response5})
        AddTrim(p, *t);
    Finish(p);
}

void SendSaveShop(int32_t index)
{
    const ShopRec *r = Shop.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveShop);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    AddTrim(p, r->JoinSay);
    AddTrim(p, r->LeaveSay);
    for (uint8_t v : {r->FixesItems, r->Bank, r->BuyRate, r->SellRate, r->Type})
        AddNumber(p, v);
    for (int32_t s = 1; s <= MAX_SHOP_TRADES; ++s) {
        const TradeItemRec &t = r->TradeSlot[s];
        for (int64_t v : {int64_t{t.GiveItem}, int64_t{t.GiveValue}, int64_t{t.GiveItem2}, int64_t{t.GiveValue2},
                          int64_t{t.GetItem}, int64_t{t.GetValue}, int64_t{r->ItemValue[s]}, int64_t{t.LevelReq},
                          int64_t{t.ClassReq}})
            AddNumber(p, v);
    }
    Finish(p, true);
}

void SendSaveSign(int32_t index)
{
    const SignRec *r = Sign.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveSign);
    AddNumber(p, index);
    for (const FixedText<25> *t : {&r->Header, &r->Line1, &r->Line2, &r->Line3})
        AddTrim(p, *t);
    Finish(p);
}

void SendSaveMoral(int32_t index)
{
    const MoralRec *r = Moral.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveMoral);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    AddNumber(p, r->NameColor);
    AddNumber(p, r->CantAttackPlayers);
    AddNumber(p, r->CantCastSpells);
    Finish(p);
}

void SendSaveSpell(int32_t index)
{
    const SpellRec *r = Spell.Find(index);
    if (!r)
        return;
    std::string p = StartPacket(PacketCode::SaveSpell);
    AddNumber(p, index);
    AddTrim(p, r->Name);
    for (int64_t v : {int64_t{r->Type}, int64_t{r->Data1}, int64_t{r->Data2}, int64_t{r->Data3}, int64_t{r->SpellSFX},
                      int64_t{r->ClassReq}})
        AddNumber(p, v);
    AddTrim(p, r->GuildReq);
    for (int64_t v :
         {int64_t{r->LevelReq}, int64_t{r->Range}, int64_t{r->SpellAnim}, int64_t{r->SpellTime},
          int64_t{r->SpellDone}, int64_t{r->MPUsed}, int64_t{r->MPPercent}, int64_t{r->CastTime},
          int64_t{r->BuffSTR}, int64_t{r->BuffDEF}, int64_t{r->BuffSPEED}, int64_t{r->BuffMAGI},
          int64_t{r->BuffTime}, int64_t{r->BuffSprite}, int64_t{r->MagiReq}, int64_t{r->HPUsed},
          int64_t{r->HPPercent}, int64_t{r->BuffStrPercent}, int64_t{r->BuffDefPercent},
          int64_t{r->BuffSpeedPercent}, int64_t{r->BuffMagiPercent}})
        AddNumber(p, v);
    Finish(p);
}

} // namespace ov
