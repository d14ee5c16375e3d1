// Content records that the server sends and the editors change: items, NPCs,
// shops, spells, quests, books, NPC dialogues, signs and arrow kinds.
#pragma once

#include "core/fixed_text.h"
#include "core/slots.h"

#include <cstdint>
#include <string>

namespace ov {

inline constexpr int32_t MAX_NPC_DROPS = 10;
inline constexpr int32_t MAX_SHOP_TRADES = 45;

// Item types (ItemRec::Type).
inline constexpr uint8_t ITEM_TYPE_NONE = 0;
inline constexpr uint8_t ITEM_TYPE_WEAPON = 1;
inline constexpr uint8_t ITEM_TYPE_ARMOR = 2;
inline constexpr uint8_t ITEM_TYPE_HELMET = 3;
inline constexpr uint8_t ITEM_TYPE_SHIELD = 4;
inline constexpr uint8_t ITEM_TYPE_POTIONADDHP = 5;
inline constexpr uint8_t ITEM_TYPE_POTIONADDMP = 6;
inline constexpr uint8_t ITEM_TYPE_POTIONADDSP = 7;
inline constexpr uint8_t ITEM_TYPE_POTIONSUBHP = 8;
inline constexpr uint8_t ITEM_TYPE_POTIONSUBMP = 9;
inline constexpr uint8_t ITEM_TYPE_POTIONSUBSP = 10;
inline constexpr uint8_t ITEM_TYPE_KEY = 11;
inline constexpr uint8_t ITEM_TYPE_CURRENCY = 12;
inline constexpr uint8_t ITEM_TYPE_SPELL = 13;
inline constexpr uint8_t ITEM_TYPE_ACCESSORY1 = 14;
inline constexpr uint8_t ITEM_TYPE_ACCESSORY2 = 15;
inline constexpr uint8_t ITEM_TYPE_WARP = 16;
inline constexpr uint8_t ITEM_TYPE_BOOK = 17;

// The six potion types, which add to or take from HP, MP or SP.
constexpr bool IsPotion(uint8_t type)
{
    return type >= ITEM_TYPE_POTIONADDHP && type <= ITEM_TYPE_POTIONSUBSP;
}

// One kind of item. The meaning of Data1 to Data3 and ArrowData depends on Type.
struct ItemRec {
    FixedText<25> Name;
    FixedText<20> GuildReq; // guild tag the user must carry; blank: none
    uint8_t ClassReq = 0;   // 0 = all classes; n = class n - 1
    int32_t LevelReq = 0;
    int32_t ShopValue = 0;  // what a shop pays for it
    uint8_t AccessReq = 0;
    int16_t Book = 0;       // book a book item opens; 0 = none
    int16_t Pic = 0;        // cell in Items.bmp, row by row from 0
    uint8_t Type = 0;       // ITEM_TYPE_*
    int16_t LimitOne = 0;
    int16_t Data1 = 0;
    int16_t Data2 = 0;
    int16_t Data3 = 0;
    int16_t ArrowData = 0;  // weapon: arrow kind fired (0 = not a bow); shield: 1 = counts as arrows
    FixedText<100> Desc;
    int32_t StrReq = 0;
    int32_t DefReq = 0;
    int32_t SpeedReq = 0;
    int32_t MagiReq = 0;
    int32_t AddHP = 0;
    int32_t AddMP = 0;
    int32_t AddSP = 0;
    int32_t AddStr = 0;
    int32_t AddDef = 0;
    int32_t AddSpeed = 0;
    int32_t AddMagi = 0;
    int32_t AddEXP = 0;      // percent
    int32_t AttackSpeed = 0; // milliseconds between attacks
    uint8_t NotRepairable = 0;
    uint8_t Rarity = 0;      // 0 to 14, colour of the name
    uint8_t Element = 0;     // 0 None, 1 Earth, 2 Water, 3 Fire, 4 Wind, 5 Void
    uint8_t Bound = 0;
    int16_t HPRegen = 0;
    int16_t MPRegen = 0;
    uint8_t AttackSFX = 0;
    uint8_t CriticalSFX = 0;
    int32_t MaxDamage = 0;
    uint8_t StackLimit = 0;
    int32_t StackLots = 0;

    bool operator==(const ItemRec &) const = default;
};

// One drop of an NPC: Value of Item, one time in Chance.
struct NpcDropRec {
    int32_t Item = 0;
    int32_t Value = 0;
    int32_t Chance = 0;

    bool operator==(const NpcDropRec &) const = default;
};

// One kind of NPC.
struct NpcRec {
    FixedText<20> Name;
    FixedText<100> AttackSay;
    int32_t Sprite = 0;
    int32_t StartHP = 0;
    int32_t ExpGiven = 0;
    int32_t SpawnSecs = 0;
    uint8_t Behavior = 0;  // 0 attack on sight, 1 when attacked, 2 friendly, 3 shop keeper, 4 guard
    int32_t Range = 0;     // reach; for a shop keeper the direction it faces
    int32_t CriticalHit = 0;
    int32_t STR = 0;
    int32_t DEF = 0;
    int32_t Level = 0;
    int32_t Reserved1 = 0; // the server's; never interpreted here
    uint8_t Script = 0;    // NPC dialogue; 0 = none
    uint8_t Element = 0;
    uint8_t SpawnTime = 0; // 0 always, 1 day, 2 night
    uint8_t Quest = 0;     // 0 = none
    uint8_t Reserved2 = 0; // the server's; kept and sent back unchanged
    Slots<NpcDropRec, 1, MAX_NPC_DROPS, "NpcRec.Drop"> Drop;
    uint8_t NameColor = 0; // colour code 0 to 18; 16 = invisible
    int16_t Bubble = 0;    // Boolean: AttackSay shown as a speech bubble

    bool operator==(const NpcRec &) const = default;
};

// One trade slot of a shop: give GiveValue of GiveItem (and GiveValue2 of
// GiveItem2), get GetValue of GetItem.
struct TradeItemRec {
    int32_t GiveItem = 0;
    int32_t GiveValue = 0;
    int32_t GiveItem2 = 0;
    int32_t GiveValue2 = 0;
    int32_t GetItem = 0;
    int32_t GetValue = 0;
    int32_t ClassReq = 0; // 0 = all classes; n = class n - 1
    int32_t LevelReq = 0;

    bool operator==(const TradeItemRec &) const = default;
};

// One shop.
struct ShopRec {
    FixedText<20> Name;
    FixedText<255> JoinSay;
    FixedText<255> LeaveSay;
    uint8_t FixesItems = 0;
    Slots<TradeItemRec, 1, MAX_SHOP_TRADES, "ShopRec.TradeSlot"> TradeSlot;
    Slots<int16_t, 1, MAX_SHOP_TRADES, "ShopRec.ItemValue"> ItemValue; // 1 = price follows ShopValue
    uint8_t Bank = 0;
    uint8_t BuyRate = 0;  // percent paid when buying from players
    uint8_t SellRate = 0; // percent charged when selling to players
    uint8_t Type = 0;     // which items the shop buys, 0 to 11

    bool operator==(const ShopRec &) const = default;
};

// One spell. The meaning of Data1 to Data3 depends on Type.
struct SpellRec {
    FixedText<20> Name;
    FixedText<20> GuildReq;
    uint8_t ClassReq = 0;
    int32_t LevelReq = 0;
    uint8_t Type = 0;
    int32_t Range = 0;
    int32_t SpellAnim = 0; // animation number; 0 = none
    int32_t SpellTime = 0; // milliseconds per frame
    int32_t SpellDone = 0; // cycles of the animation
    int16_t MPUsed = 0;
    int16_t Data1 = 0;
    int16_t Data2 = 0;
    int16_t Data3 = 0;
    int16_t SpellSFX = 0;
    int32_t MagiReq = 0;
    int32_t MPPercent = 0; // 1 = MPUsed is a percentage
    int32_t CastTime = 0;
    int32_t BuffSTR = 0;
    int32_t BuffDEF = 0;
    int32_t BuffSPEED = 0;
    int32_t BuffMAGI = 0;
    int32_t BuffTime = 0; // seconds
    int32_t BuffSprite = 0;
    int16_t HPUsed = 0;
    uint8_t HPPercent = 0;
    uint8_t BuffStrPercent = 0;
    uint8_t BuffDefPercent = 0;
    uint8_t BuffSpeedPercent = 0;
    uint8_t BuffMagiPercent = 0;

    bool operator==(const SpellRec &) const = default;
};

// One quest.
struct QuestRec {
    FixedText<20> Name;
    int32_t ItemHas1 = 0;
    int32_t ItemHasValue1 = 0;
    int32_t ItemGet = 0;
    int32_t ItemGetValue = 0;
    int32_t StatGet = 0;
    int32_t ExpGet = 0;
    FixedText<20> QuestNpc; // decimal text of k: NPC k + 1
    FixedText<255> NpcSay;
    FixedText<255> HadItem;
    FixedText<255> Completed;
    FixedText<255> NotHadItem;
    FixedText<255> NotReady;
    uint8_t Take1 = 0;
    uint8_t FullHealth = 0;
    uint8_t FullMagic = 0;
    uint8_t FullStamina = 0;
    uint8_t StatStr = 0;
    uint8_t StatDef = 0;
    uint8_t StatSpeed = 0;
    uint8_t StatMagi = 0;
    int32_t Sprite = 0;
    int32_t LevelReq = 0;
    int16_t Once = 0; // Boolean: done once only
    uint8_t ClassReq = 0;
    int32_t ItemHas2 = 0;
    int32_t ItemHasValue2 = 0;
    int32_t ItemHas3 = 0;
    int32_t ItemHasValue3 = 0;
    int32_t ItemHas4 = 0;
    int32_t ItemHasValue4 = 0;
    int32_t ItemHas5 = 0;
    int32_t ItemHasValue5 = 0;
    uint8_t Take2 = 0;
    uint8_t Take3 = 0;
    uint8_t Take4 = 0;
    uint8_t Take5 = 0;
    int16_t NextQuest = 0;

    bool operator==(const QuestRec &) const = default;
};

// One book.
struct BookRec {
    FixedText<20> Title;
    FixedText<20> Header;
    FixedText<500> Page1;
    FixedText<500> Page2;
    int16_t NextBook = 0; // 0 = none
    int16_t Quest = 0;    // 0 = none

    bool operator==(const BookRec &) const = default;
};

// One NPC dialogue: what the NPC says, five answers and the reply to each.
struct ScriptRec {
    FixedText<25> Name;
    FixedText<255> Say;
    FixedText<255> Question1;
    FixedText<255> Question2;
    FixedText<255> Question3;
    FixedText<255> Question4;
    FixedText<255> Question5;
    FixedText<255> Response1;
    FixedText<255> Response2;
    FixedText<255> Response3;
    FixedText<255> Response4;
    FixedText<255> Response5;

    bool operator==(const ScriptRec &) const = default;
};

// One sign: a title and three lines.
struct SignRec {
    FixedText<25> Header;
    FixedText<25> Line1;
    FixedText<25> Line2;
    FixedText<25> Line3;

    bool operator==(const SignRec &) const = default;
};

// One kind of arrow.
struct ArrowRec {
    std::string Name;
    int32_t Pic = 0;   // row of Arrows.bmp
    uint8_t Range = 0; // tiles
    bool Known = false; // the server has sent its picture and range (or this client saved them)

    bool operator==(const ArrowRec &) const = default;
};

} // namespace ov
