// The kinds of records on the editor road: for each its flag, its requests,
// the numbers its list runs over and the name each line shows.
#include "editors/editor_flow.h"

#include "core/editor_flags.h"
#include "core/tables.h"
#include "net/requests_records.h"
#include "net/requests_staff.h"
#include "platform/text.h"

#include <algorithm>
#include <array>

namespace ov {
namespace {

// What an item is, as its list line shows it in brackets after the name.
std::string ItemKindText(const ItemRec &it)
{
    // The item type is the index, so the order has to follow the type numbers. The potion texts
    // end in an open bracket with a sign, which the switch below completes.
    static constexpr std::array<const char *, 18> kKinds = {
        "None",         "Weapon",        "Armor",         "Helmet",        "Shield",        "HP Potion (+",
        "MP Potion (+", "SP Potion (+",  "HP Potion (-",  "MP Potion (-",  "SP Potion (-",  "Key",
        "Currency",     "Spell",         "Accessory (1)", "Accessory (2)", "Warp",          "Book"};
    // The size test comes before the lookup, so a type past the last entry reads "Other" instead
    // of running off the array.
    std::string kind = it.Type < kKinds.size() ? kKinds[it.Type] : "Other";
    switch (it.Type) {
    case ITEM_TYPE_WEAPON:
        // Data2 of 5 with MaxDamage of 9 gives "Weapon (5/9)"; with MaxDamage of 0 it gives
        // "Weapon (5)".
        kind += " (" + std::to_string(it.Data2);
        if (it.MaxDamage > 0)
            kind += "/" + std::to_string(it.MaxDamage);
        kind += ")";
        break;
    case ITEM_TYPE_ARMOR:
    case ITEM_TYPE_HELMET:
        kind += " (" + std::to_string(it.Data2) + ")";
        break;
    case ITEM_TYPE_POTIONADDHP:
    case ITEM_TYPE_POTIONADDMP:
    case ITEM_TYPE_POTIONADDSP:
    case ITEM_TYPE_POTIONSUBHP:
    case ITEM_TYPE_POTIONSUBMP:
    case ITEM_TYPE_POTIONSUBSP:
        // Supplies the number and the missing bracket: "HP Potion (+" with Data1 of 50 becomes "HP
        // Potion (+50)".
        kind += std::to_string(it.Data1) + ")";
        break;
    default:
        break;
    }
    // Outside the switch, so the mark can follow any type, for example "Helmet (3) **".
    if (it.AddHP > 0)
        kind += " **";
    return kind;
}

// The last number of a table the server sized.
template <auto &T>
int32_t LastOf()
{
    // Read at each call rather than stored in the kinds table, so a table sized again later is
    // counted correctly.
    return T.Last;
}

// The trimmed name field of a record.
template <auto &T, auto Field>
std::string NameOf(int32_t n)
{
    // The field is a template argument, which lets one function serve every table whose name field
    // offers Raw().
    return TrimText(std::string_view((T[n].*Field).Raw()));
}

std::string ItemName(int32_t n)
{
    const ItemRec &it = Item[n];
    return it.Name.Trimmed() + " (" + ItemKindText(it) + ")";
}

std::string QuestName(int32_t n)
{
    const QuestRec &q = Quest[n];
    return q.Name.Trimmed() + (q.Once ? " (Once)" : " (Repeatable)");
}

std::string MoralName(int32_t n)
{
    return TrimText(Moral[n].Name);
}

std::string ArrowName(int32_t n)
{
    return TrimText(Arrow[n].Name);
}

int32_t Fifteen()
{
    // A fixed last number, wrapped in a function because the kinds table expects something it can
    // call. Morals start at 0, so their list has 16 lines.
    return 15;
}
int32_t Nine()
{
    // Shared by two kinds with different first numbers: guild permissions run from 1 and give 9
    // lines, user groups run from 0 and give 10.
    return 9;
}

// Each row holds the kind, its open flag, a packet code, the open request, the save request, the
// first record number, a function for the last number and a function for the name. KindInfo uses
// the enum value as the row index, so the rows must stand in the order of EditorKind; a row out of
// place would make one editor save through another kind's request. A new kind needs its row at the
// matching position and a larger array size.
const std::array<EditorKindInfo, 15> kKinds = {{
    {EditorKind::Item, &ItemEditorOpen, PacketCode::RequestItem, SendRequestEditItem, SendSaveItem, 1,
     LastOf<Item>, ItemName},
    {EditorKind::Moral, &MoralEditorOpen, PacketCode::RequestEditMoral, SendRequestEditMoral, SendSaveMoral, 0,
     Fifteen, MoralName},
    {EditorKind::Npc, &NpcEditorOpen, PacketCode::RequestNpc, SendRequestEditNpc, SendSaveNpc, 1, LastOf<Npc>,
     NameOf<Npc, &NpcRec::Name>},
    {EditorKind::Shop, &ShopEditorOpen, PacketCode::RequestShop, SendRequestEditShop, SendSaveShop, 1,
     LastOf<Shop>, NameOf<Shop, &ShopRec::Name>},
    {EditorKind::Spell, &SpellEditorOpen, PacketCode::RequestSpell, SendRequestEditSpell, SendSaveSpell, 1,
     LastOf<Spell>, NameOf<Spell, &SpellRec::Name>},
    {EditorKind::Arrow, &ArrowEditorOpen, PacketCode::RequestArrow, SendRequestEditArrow, SendSaveArrow, 1,
     LastOf<Arrow>, ArrowName},
    {EditorKind::Sign, &SignEditorOpen, PacketCode::RequestSign, SendRequestEditSign, SendSaveSign, 1,
     LastOf<Sign>, NameOf<Sign, &SignRec::Header>},
    {EditorKind::Quest, &QuestEditorOpen, PacketCode::RequestQuest, SendRequestEditQuest, SendSaveQuest, 1,
     LastOf<Quest>, QuestName},
    {EditorKind::Book, &BookEditorOpen, PacketCode::RequestBook, SendRequestEditBook, SendSaveBook, 1,
     LastOf<Books>, NameOf<Books, &BookRec::Title>},
    {EditorKind::Script, &ScriptEditorOpen, PacketCode::RequestScript, SendRequestEditScript, SendSaveScript, 1,
     LastOf<Script>, NameOf<Script, &ScriptRec::Name>},
    {EditorKind::Ban, &BanEditorOpen, PacketCode::RequestBan, SendRequestBanList, SendSaveBanEntry, 1,
     LastOf<Bans>, NameOf<Bans, &BanRec::Name>},
    {EditorKind::Mute, &MuteEditorOpen, PacketCode::RequestMute, SendRequestMuteList, SendSaveMuteEntry, 1,
     LastOf<Mutes>, NameOf<Mutes, &MuteRec::Name>},
    {EditorKind::GuildPermissions, &GuildPermissionsEditorOpen, PacketCode::RequestGuildPermissions,
     SendRequestEditGuildPermissions, SendSaveGuildPermissions, 1, Nine, NameOf<GuildRank, &GuildRankRec::Name>},
    {EditorKind::Class, &ClassEditorOpen, PacketCode::RequestClass, SendRequestEditClass, SendSaveClass, 0,
     LastOf<Class>, NameOf<Class, &ClassRec::Name>},
    {EditorKind::UserGroup, &UserGroupEditorOpen, PacketCode::RequestUserGroup, SendRequestEditRestrictions,
     SendSaveUserGroup, 0, Nine, NameOf<UserGroup, &UserGroupRec::Name>},
}};

} // namespace

const EditorKindInfo &KindInfo(EditorKind kind)
{
    // There is no range check, so the kind must be one that has a row.
    return kKinds[static_cast<size_t>(kind)];
}

std::optional<EditorKind> OpenEditorKind()
{
    // If several flags are set, the kind that stands earliest in the table is reported; with none
    // set the result is empty.
    for (const EditorKindInfo &k : kKinds)
        if (*k.flag)
            return k.kind;
    return std::nullopt;
}

int32_t EditorListCount(EditorKind kind)
{
    const EditorKindInfo &k = KindInfo(kind);
    // Both ends count: first 1 and last 20 give 20 lines, first 0 and last 20 give 21. An empty
    // table with first 1 and last 0 gives 0, and the lower bound keeps a smaller last number from
    // producing a negative count.
    return std::max(k.last() - k.first + 1, 0);
}

std::string EditorListLine(EditorKind kind, int32_t position)
{
    const EditorKindInfo &k = KindInfo(kind);
    // The table can have been sized again since the list was shown.
    if (position < 0 || position >= EditorListCount(kind))
        return {};
    // Turns a list position, which starts at 0, into a record number. Position 4 is record 5 for a
    // kind that starts at 1, but record 4 for one that starts at 0.
    const int32_t n = k.first + position;
    return std::to_string(n) + ": " + k.name(n);
}

} // namespace ov
