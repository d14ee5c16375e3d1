// The rights of the access levels: one table that names every right of a
// user group once (its place in the record, its field name, the caption of its
// box in the user-group editor, the frame that shows it and the "All" boxes
// that set it). The record's bytes, the editor's boxes, the staff panel's
// buttons and the chat commands' gates all go through it.
#pragma once

#include "core/list_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ov {

// A right by its number (the user-group editor's box number, 0 to 52).
enum class Right : uint8_t {
    CanKick, CanWarn, CanLocation, CanMapEditor, CanWarpTo, CanWarpMeTo, CanWarpToMe, CanWarpPlayer,
    CanSetSprite, CanPlayerSprite, CanMapReport, CanRespawn, CanBan, CanJail, CanEditItems, CanEditNpcs,
    CanEditShops, CanEditSpells, CanEditBooks, CanEditArrows, CanEditSigns, CanEditQuests, CanEditScripts,
    CanSearch, CanKill, CanMuteUnmute, CanUnban, CanCreateGuild, CanEditMOTD, CanEditSMOTD, CanSetAccess,
    CanRestart, CanEditRestrictions, CanRename, CanPasswords, CanDisableGlobal, CanEditScripting, CanShutdown,
    CanEditStats,
    // NameColor lies here in the record
    CanEditClasses, CanEditGuildPerm, CanSpawnItems, CanAccessLogs, CanAccessInvBank, CanViewBanlist,
    CanViewStats, CanAttackOnSight, CanJoinParties, CanChangeWeather, CanChangeTime, CanEditMapMorals,
    CanAdminChat, CanGlobalMessage,
};

// The frames of the user-group editor, in the order of its "All" boxes.
enum class RightFrame : uint8_t { Moderator, Mapper, Developer, LeadDeveloper, ServerOwner };
inline constexpr int kRightFrames = 5;

struct RightInfo {
    Right right;
    uint8_t place;        // 1 to 54 after the name (NameColor holds place 40)
    const char *field;    // the record's field name
    const char *caption;  // its box in the user-group editor
    RightFrame frame;     // the frame that shows the box
    uint8_t allBoxes;     // bit f set: the "All" box of frame f sets and clears it
    bool italic;          // the caption is shown in italics
};

// Every right, frame by frame in the order the editor shows their boxes.
std::span<const RightInfo> Rights();
// The row of one right.
const RightInfo &RightRow(Right r);
// The name colour's place in the record.
inline constexpr int kNameColorPlace = USER_GROUP_COLOR_BYTE + 1;

// The byte of a right in a group.
uint8_t RightByte(const UserGroupRec &group, Right r);
void SetRightByte(UserGroupRec &group, Right r, uint8_t value);

// The own access level's group (nullptr for a level without one).
const UserGroupRec *OwnGroup();
// Whether the own group grants the right: any byte but 0 (the panel, the
// chat line), or exactly 1 (the manage dialog, the ban and mute editor).
bool HasRight(Right r);
bool HasRightExactly(Right r);
// The own access level is the top one.
bool IsTopLevel();

// Who may use a staff button or command: anyone, the holder of a right (or
// of a second one), the top level only, or the top level and a right's holder.
struct RightGate {
    enum Kind : uint8_t { Always, Rights, Level9, Level9OrRight } kind = Always;
    Right right{};
    std::optional<Right> orRight; // a second right that also opens it
};
// Whether the own player passes the gate now (rights are read afresh).
bool RightGateOpen(const RightGate &gate);

} // namespace ov
