// The player record and the small tables kept beside it: chat bubbles and the
// two sides of a player-to-player trade.
#pragma once

#include "core/fixed_text.h"
#include "core/slots.h"

#include <array>
#include <cstdint>
#include <string>

namespace ov {

// ---- Fixed sizes of the player table and of the lists inside a player record ----
inline constexpr int32_t MAX_PLAYERS = 500;
inline constexpr int32_t MAX_INV = 100;
inline constexpr int32_t MAX_BANK = 45;
inline constexpr int32_t MAX_PLAYER_SPELLS = 40;
inline constexpr int32_t MAX_PLAYER_ARROWS = 100;
inline constexpr int32_t MAX_SPELL_ANIM = 165;
inline constexpr int32_t MAX_TRADES = 10;

// Player and NPC facing (not the arrows' own coding).
inline constexpr uint8_t DIR_UP = 0;
inline constexpr uint8_t DIR_DOWN = 1;
inline constexpr uint8_t DIR_LEFT = 2;
inline constexpr uint8_t DIR_RIGHT = 3;

// Booleans in records: 16-bit, -1 true and 0 false.
inline constexpr int16_t REC_TRUE = -1;
inline constexpr int16_t REC_FALSE = 0;

// One inventory or bank slot.
struct PlayerInvRec {
    int32_t Num = 0;   // item number; 0 = empty
    int32_t Value = 0; // amount of a stackable item
    int16_t Dur = 0;

    bool operator==(const PlayerInvRec &) const = default;
};

// One arrow in flight.
struct PlayerArrowRec {
    uint8_t InUse = 0;
    int32_t ArrowNum = 0;  // the arrow record fired
    int32_t ArrowPic = 0;  // row in the arrow sheet
    int32_t ArrowTime = 0; // tick of the last advance
    int32_t XOffset = 0;   // pixels flown
    int32_t YOffset = 0;
    int32_t X = 0;         // tile where the flight starts
    int32_t Y = 0;
    uint8_t Dir = 0;       // arrows' own coding: 0 down, 1 up, 2 right, 3 left

    bool operator==(const PlayerArrowRec &) const = default;
};

// One running spell animation.
struct SpellAnimRec {
    uint8_t Active = 0;
    int32_t FrameTime = 0;    // tick of the last frame change
    int32_t FramePointer = 0; // column in the spell sheet, 0 to 15
    int32_t Cycles = 0;
    int32_t TargetSlot = 0;   // player slot, or map NPC slot when TargetIsNpc
    int32_t TargetIsNpc = 0;

    bool operator==(const SpellAnimRec &) const = default;
};

// What the client knows of one player slot. A slot is in use while its
// trimmed name is not empty.
struct PlayerRec {
    FixedText<20> Name;
    uint8_t Spare1 = 0;
    uint8_t Spare2 = 0;
    int16_t Sprite = 0;
    int32_t Spare3 = 0;
    int32_t Spare4 = 0;
    uint8_t Access = 0; // 0 to 9, index into UserGroup
    uint8_t PK = 0;     // above 0: player killer
    FixedText<20> Guild;
    FixedText<7> GuildTag;
    uint8_t GuildAccess = 0; // index into GuildRank
    uint8_t Spare5 = 0;
    int32_t HP = 0;
    int32_t MP = 0;
    int32_t SP = 0;
    int32_t STR = 0; // kept, never read: the statistics panel uses its own numbers
    int32_t DEF = 0;
    int32_t SPEED = 0;
    int32_t MAGI = 0;
    int32_t Spare6 = 0;
    int16_t Head = 0; // rows of the three-part picture; only the renderer writes them
    int16_t Body = 0;
    int16_t Legs = 0;
    int32_t Armor = 0;
    int32_t Weapon = 0;
    int32_t Helmet = 0;
    int32_t Shield = 0;
    int32_t ArmorDur = 0;
    int32_t WeaponDur = 0;
    int32_t HelmetDur = 0;
    int32_t ShieldDur = 0;
    Slots<PlayerInvRec, 1, MAX_INV, "Inv"> Inv;
    Slots<PlayerInvRec, 1, MAX_BANK, "Bank"> Bank;
    Slots<int32_t, 1, MAX_PLAYER_SPELLS, "Spell"> Spell; // spell numbers; 0 = empty slot
    std::array<uint8_t, 100> Spare7{};
    int32_t Spare8 = 0;
    int16_t Map = 0;
    uint8_t X = 0;   // 0 to 15
    uint8_t Y = 0;   // 0 to 11
    uint8_t Dir = 0; // DIR_*
    std::array<int32_t, 10> Spare9{};
    int32_t Spare10 = 0;
    int32_t BuffSTR = 0; // added by temporary effects; read by the statistics panel
    int32_t BuffDEF = 0;
    int32_t BuffSPEED = 0;
    int32_t BuffMAGI = 0;
    int32_t Spare11 = 0;
    int32_t Equip4 = 0; // fifth equipment box
    int32_t Equip5 = 0; // sixth equipment box
    uint8_t Spare12 = 0;
    uint8_t Spare13 = 0;
    int32_t Spare14 = 0;
    uint8_t Spare15 = 0;
    uint8_t Spare16 = 0;
    int32_t Spare17 = 0;
    uint8_t Spare18 = 0;
    int32_t Spare19 = 0;
    int32_t MaxHP = 0;
    int32_t MaxMP = 0;
    int32_t MaxSP = 0;
    int32_t MoveTick = 0;  // tick at which the current step began
    int32_t XOffset = 0;   // pixel offset from the tile while a step is shown
    int32_t YOffset = 0;
    uint8_t Moving = 0;    // 0 standing, 1 walking, 2 running
    uint8_t Attacking = 0; // 1 while the attack picture is shown
    int32_t AttackTimer = 0;
    int32_t MapGetTimer = 0; // tick of the last pick-up request
    uint8_t CastedSpell = 0;
    int32_t SpellNum = 0;    // the spell whose animation SpellAnim shows
    int32_t EmoticonNum = 0; // row of the emoticon sheet, from 1
    int32_t EmoticonTime = 0;
    int32_t EmoticonFrame = 0;
    Slots<PlayerArrowRec, 1, MAX_PLAYER_ARROWS, "Arrow"> Arrow;
    Slots<SpellAnimRec, 1, MAX_SPELL_ANIM, "SpellAnim"> SpellAnim;
    int32_t ResyncTimer = 0; // own record: tick of the last resync request
    int32_t StunUntil = 0;   // own record: stunned until this tick
    int32_t TargetIndex = 0; // own record: player slot of the current target

    bool operator==(const PlayerRec &) const = default;
};

// A chat bubble over a player; empty Text = no bubble.
struct ChatBubbleRec {
    std::string Text;
    int32_t Time = 0; // tick when the text was set

    bool operator==(const ChatBubbleRec &) const = default;
};

// One entry of a trade offer.
struct TradeOfferRec {
    int32_t Num = 0;     // item number; 0 or less = empty
    int32_t Dur = 0;
    int32_t Value = 0;
    int32_t InvSlot = 0; // own offer only: the inventory slot (1 to 100) offered; 0 free

    bool operator==(const TradeOfferRec &) const = default;
};

} // namespace ov
