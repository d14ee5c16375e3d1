// The table of rights and the questions asked of the own group.
#include "core/user_rights.h"

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"

namespace ov {
namespace {

using enum Right;
using F = RightFrame;

// Gives each frame its own bit, so the boxes of one right can be combined with |. Moderator is 1,
// Mapper 2 and LeadDeveloper 8, which makes the mask of CanMuteUnmute 2 | 8 = 10.
constexpr uint8_t Box(F f)
{
    return static_cast<uint8_t>(1u << static_cast<unsigned>(f));
}

// The place of a right: the rights up to "Edit Stats" come first, then the
// name colour, then the rest.
constexpr uint8_t Place(Right r)
{
    // The enum skips the name colour but the record does not, so the rights behind it move one
    // place further. CanEditStats is number 38 and gets place 39; CanEditClasses is number 39 and
    // gets place 41, leaving 40 to the colour.
    const auto i = static_cast<uint8_t>(r);
    return i < USER_GROUP_COLOR_BYTE ? i + 1 : i + 2;
}

// The field name is made from the enumerator and the place from its number, so a row cannot
// disagree with the enum on either.
#define OV_RIGHT(r, caption, frame, boxes, italic) {r, Place(r), #r, caption, frame, boxes, italic}

// Rows stand in display order, which differs from the right numbers: CanAttackOnSight is number 46
// but sits in row 2. Rows may be moved to change the display, because lookups by number go through
// kRowOf.
constexpr RightInfo kRights[] = {
    OV_RIGHT(CanKick, "Kick", F::Moderator, Box(F::Moderator), false),
    OV_RIGHT(CanWarn, "Warn", F::Moderator, Box(F::Moderator), false),
    OV_RIGHT(CanAttackOnSight, "Attack On Sight", F::Moderator, Box(F::Moderator), false),
    OV_RIGHT(CanJoinParties, "Join Parties", F::Moderator, Box(F::Moderator), false),
    OV_RIGHT(CanAdminChat, "Admin Chat", F::Moderator, Box(F::Moderator), false),
    OV_RIGHT(CanGlobalMessage, "Global Message", F::Moderator, Box(F::Moderator), false),

    OV_RIGHT(CanLocation, "Location", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanMapEditor, "Mapeditor", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanWarpTo, "Warpto", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanWarpMeTo, "WarpMeTo", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanWarpToMe, "WarpToMe", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanWarpPlayer, "WarpPlayer", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanSetSprite, "Setsprite", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanPlayerSprite, "Playersprite", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanMapReport, "Map Report", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanRespawn, "Respawn", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanBan, "Ban", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanMuteUnmute, "Mute / Unmute", F::Mapper, Box(F::Mapper) | Box(F::LeadDeveloper), false),
    OV_RIGHT(CanViewBanlist, "View Banlist", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanViewStats, "View Stats", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanChangeWeather, "Change Weather", F::Mapper, Box(F::Mapper), false),
    OV_RIGHT(CanChangeTime, "Change Time", F::Mapper, Box(F::Mapper), false),

    OV_RIGHT(CanJail, "Jail", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditItems, "Edit Items", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditNpcs, "Edit Npcs", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditShops, "Edit Shops", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditSpells, "Edit Spells", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditBooks, "Edit Books", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditArrows, "Edit Arrows", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditSigns, "Edit Signs", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditQuests, "Edit Quests", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanEditScripts, "Edit Scripts", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanSpawnItems, "Spawn Items", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanSearch, "Search", F::Developer, Box(F::Developer), false),
    OV_RIGHT(CanDisableGlobal, "Disable Global", F::Developer, Box(F::Developer), false),

    // "Rename" and "Edit Classes" are shown here but set by the server owner's "All".
    OV_RIGHT(CanKill, "Kill", F::LeadDeveloper, Box(F::LeadDeveloper), false),
    OV_RIGHT(CanRename, "Rename", F::LeadDeveloper, Box(F::ServerOwner), false),
    OV_RIGHT(CanUnban, "Unban", F::LeadDeveloper, Box(F::LeadDeveloper), false),
    OV_RIGHT(CanCreateGuild, "Create Guild", F::LeadDeveloper, Box(F::LeadDeveloper), false),
    OV_RIGHT(CanEditMOTD, "Edit MOTD", F::LeadDeveloper, Box(F::LeadDeveloper), false),
    OV_RIGHT(CanEditSMOTD, "Edit SMOTD", F::LeadDeveloper, Box(F::LeadDeveloper), false),
    OV_RIGHT(CanEditClasses, "Edit Classes", F::LeadDeveloper, Box(F::ServerOwner), false),
    OV_RIGHT(CanEditMapMorals, "Edit Map Morals", F::LeadDeveloper, Box(F::LeadDeveloper), false),

    OV_RIGHT(CanSetAccess, "Set Access", F::ServerOwner, Box(F::ServerOwner), true),
    OV_RIGHT(CanEditRestrictions, "Edit Restrictions", F::ServerOwner, Box(F::ServerOwner), true),
    OV_RIGHT(CanEditScripting, "Edit Scripting", F::ServerOwner, Box(F::ServerOwner), true),
    OV_RIGHT(CanPasswords, "Passwords", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanShutdown, "Shutdown", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanEditStats, "Edit Stats", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanRestart, "Restart", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanEditGuildPerm, "Edit Guild Perm", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanAccessLogs, "Access Logs", F::ServerOwner, Box(F::ServerOwner), false),
    OV_RIGHT(CanAccessInvBank, "Access Inv/Bank", F::ServerOwner, Box(F::ServerOwner), false),
};

#undef OV_RIGHT

// Stops the build when a right is added without its row. Only the number of rows is compared, so
// each right must still be listed exactly once.
static_assert(std::size(kRights) == USER_GROUP_RIGHTS);

// Row of each right number.
constexpr std::array<uint8_t, USER_GROUP_RIGHTS> kRowOf = [] {
    // Inverts the table at compile time: CanLocation is number 2 and stands in row 6, so rows[2]
    // becomes 6. An entry that no row fills would stay 0 and point at the row of CanKick.
    std::array<uint8_t, USER_GROUP_RIGHTS> rows{};
    for (size_t i = 0; i < std::size(kRights); ++i)
        rows[static_cast<size_t>(kRights[i].right)] = static_cast<uint8_t>(i);
    return rows;
}();

} // namespace

// The span views a constant table with static lifetime, so callers may keep it and the rows it
// refers to.
std::span<const RightInfo> Rights()
{
    return kRights;
}

// Goes from number to row through kRowOf, without searching. The number is not range-checked, so r
// must be one of the declared rights.
const RightInfo &RightRow(Right r)
{
    return kRights[kRowOf[static_cast<size_t>(r)]];
}

// The array is indexed by the right's number, not by its place in the record: CanEditClasses is
// read at index 39 although its place is 41.
uint8_t RightByte(const UserGroupRec &group, Right r)
{
    return group.Right[static_cast<size_t>(r)];
}

// Stores the byte as given, without reducing it to 0 or 1. The difference matters to
// HasRightExactly, which accepts no value but 1.
void SetRightByte(UserGroupRec &group, Right r, uint8_t value)
{
    group.Right[static_cast<size_t>(r)] = value;
}

// The access level is looked up again on each call, so a changed level counts from the next
// question on. Callers must test the result for nullptr before reading a byte.
const UserGroupRec *OwnGroup()
{
    return AccessGroup(GetPlayerAccess(MyIndex));
}

// A level without a group holds no rights, so the null test comes first and yields false.
bool HasRight(Right r)
{
    const UserGroupRec *g = OwnGroup();
    return g && RightByte(*g, r) != 0;
}

// Stricter than HasRight: a byte of 2 passes there but fails here.
bool HasRightExactly(Right r)
{
    const UserGroupRec *g = OwnGroup();
    return g && RightByte(*g, r) == 1;
}

// Compares the level itself and reads no group, so level 9 passes even if its group lacks the
// right or does not exist.
bool IsTopLevel()
{
    return GetPlayerAccess(MyIndex) == 9;
}

// A default-made gate has kind Always and is therefore open. A restricted button or command must
// set its kind explicitly.
bool RightGateOpen(const RightGate &gate)
{
    switch (gate.kind) {
    case RightGate::Always:
        return true;
    case RightGate::Rights:
        // The second right is tested only when one is set, and either right is enough. The other
        // kinds ignore orRight.
        return HasRight(gate.right) || (gate.orRight && HasRight(*gate.orRight));
    case RightGate::Level9:
        return IsTopLevel();
    case RightGate::Level9OrRight:
        return IsTopLevel() || HasRight(gate.right);
    }
    // Reached only by a kind outside the enumerators; such a gate stays closed.
    return false;
}

} // namespace ov
