// Classes, user groups (the rights of each access level), guild ranks, map
// morals, the ban and mute lists, and notes.
#pragma once

#include "core/fixed_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace ov {

// One character class.
struct ClassRec {
    FixedText<20> Name;
    int16_t Sprite = 0;
    int32_t STR = 0;
    int32_t DEF = 0;
    int32_t SPEED = 0;
    int32_t MAGI = 0;
    int32_t MaxHP = 0; // set by the server only
    int32_t MaxMP = 0;
    int32_t MaxSP = 0;
    uint8_t Hidden = 0;
    int32_t StartHP = 0;
    int32_t StartMP = 0;
    int32_t StartSP = 0;

    bool operator==(const ClassRec &) const = default;
};

inline constexpr int32_t USER_GROUP_RIGHTS = 53;      // rights 0 to 52
inline constexpr int32_t USER_GROUP_BYTES = 54;       // the rights with NameColor among them
inline constexpr int32_t USER_GROUP_COLOR_BYTE = 39;  // NameColor lies between rights 38 and 39

// The rights of one access level. In declaration order the 54 bytes after the
// name are rights 0 to 38, NameColor, rights 39 to 52: UserGroupByte walks them.
struct UserGroupRec {
    FixedText<20> Name;
    std::array<uint8_t, USER_GROUP_RIGHTS> Right{}; // indexed by right number; 1 = granted
    uint8_t NameColor = 0;                          // colour code 0 to 18 of the names

    bool operator==(const UserGroupRec &) const = default;
};

// Byte `position` (0 to 53) of the 54 in declaration order: rights 0 to 38,
// NameColor, rights 39 to 52. Outside 0 to 53 it answers nullptr.
inline uint8_t *UserGroupByte(UserGroupRec &group, int32_t position)
{
    if (position < 0 || position >= USER_GROUP_BYTES)
        return nullptr;
    if (position < USER_GROUP_COLOR_BYTE)
        return &group.Right[static_cast<size_t>(position)];
    if (position == USER_GROUP_COLOR_BYTE)
        return &group.NameColor;
    return &group.Right[static_cast<size_t>(position - 1)];
}

// The permissions of one rank in a guild.
struct GuildRankRec {
    FixedText<20> Name;
    uint8_t Resign = 0;
    uint8_t KickMembers = 0;
    uint8_t Promote = 0;
    uint8_t Demote = 0;
    uint8_t ChangeGMOTD = 0;
    uint8_t NameColor = 0; // colour code 0 to 18
    uint8_t Invite = 0;
    uint8_t GuildChat = 0;

    bool operator==(const GuildRankRec &) const = default;
};

// A map moral.
struct MoralRec {
    std::string Name;
    uint8_t NameColor = 0; // colour code of the map's name
    uint8_t CantAttackPlayers = 0;
    uint8_t CantCastSpells = 0;
    bool Known = false; // the server has sent it (or this client saved it): an editor shows what it holds

    bool operator==(const MoralRec &) const = default;
};

// An entry of the ban list. All texts blank except Unban: a lifted ban.
struct BanRec {
    FixedText<20> Date;
    FixedText<20> Time;
    FixedText<20> Name;
    FixedText<20> Login;
    FixedText<20> IP;
    FixedText<20> Serial;
    FixedText<255> Reason;
    FixedText<20> BannedBy;
    FixedText<20> Unban; // the date the ban ends

    bool operator==(const BanRec &) const = default;
};

// An entry of the mute list: a ban entry without its end date.
struct MuteRec {
    FixedText<20> Date;
    FixedText<20> Time;
    FixedText<20> Name;
    FixedText<20> Login;
    FixedText<20> IP;
    FixedText<20> Serial;
    FixedText<255> Reason;
    FixedText<20> BannedBy;

    bool operator==(const MuteRec &) const = default;
};

// One note of the note window.
struct NoteRec {
    FixedText<50> Title;
    FixedText<1000> Text;
    uint8_t Importance = 0; // 0 regular, 1 important, 2 critical
    FixedText<20> Author;

    bool operator==(const NoteRec &) const = default;
};

} // namespace ov
