// The staff desk's records: the user groups' and guild ranks' rights and the
// ban and mute lists. The list messages open the record picker, the record
// messages store the entry (and open its editor when it was asked for), the
// updates store without opening anything. An editor open on the entry a
// message changes says so.
#include "handlers/handlers.h"

#include "admin/frm_ban_editor.h"
#include "admin/rights_editors.h"
#include "core/tables.h"
#include "editors/editor_flow.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"

namespace ov {
namespace {

// A record message of an editor kind: stored, then its editor opened when it was asked for.
template <typename Table, typename Rec>
void RecordMessage(const Fields &Parse, EditorKind kind, Table &table, const FieldList<Rec> &list, void (*init)())
{
    const int32_t n = ReadRecordMessage(Parse, table, list);
    RecordChangedUnderEditor(kind, n);
    if (TakeAskedRecord(kind, n))
        init();
}

// The name update of a ban or mute entry; the other texts stay.
template <typename Table>
void NameUpdate(const Fields &Parse, const char *procedure, Table &table)
{
    const int32_t n = Parse.Number<int32_t>(1);
    const std::string name = TrimText(Parse.Text(2));
    if (!InRange(procedure, "list entry", n, table.First, table.Last))
        return;
    table[n].Name = name;
}

} // namespace

// ---- User groups ----
void Data_EditRestrictions(const Fields &)
{
    ShowEditorList(EditorKind::UserGroup);
}

void Data_EditUserGroupData(const Fields &Parse)
{
    RecordMessage(Parse, EditorKind::UserGroup, UserGroup, UserGroupFields(), UserGroupEditorInit);
}

// ---- Guild ranks ----
void Data_EditGuildPermissions(const Fields &)
{
    ShowEditorList(EditorKind::GuildPermissions);
}

void Data_EditGuildPermissionsData(const Fields &Parse)
{
    RecordMessage(Parse, EditorKind::GuildPermissions, GuildRank, GuildRankFields(), GuildPermissionsEditorInit);
}

void Data_UpdateGuildPermissions(const Fields &Parse)
{
    RecordChangedUnderEditor(EditorKind::GuildPermissions, ReadRecordMessage(Parse, GuildRank, GuildRankFields()));
}

// ---- Ban and mute lists ----
void Data_BanList(const Fields &)
{
    ShowEditorList(EditorKind::Ban);
}

void Data_MuteList(const Fields &)
{
    ShowEditorList(EditorKind::Mute);
}

void Data_EditBanData(const Fields &Parse)
{
    RecordMessage(Parse, EditorKind::Ban, Bans, BanFields(), BanEditorInit);
}

void Data_EditMuteData(const Fields &Parse)
{
    RecordMessage(Parse, EditorKind::Mute, Mutes, MuteFields(), MuteEditorInit);
}

void Data_UpdateBan(const Fields &Parse)
{
    NameUpdate(Parse, "Data_UpdateBan", Bans);
}

void Data_UpdateMute(const Fields &Parse)
{
    NameUpdate(Parse, "Data_UpdateMute", Mutes);
}

} // namespace ov
