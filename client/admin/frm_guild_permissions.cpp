// The guild rank editor: seven rights and the colour of the rank's guild tag.
#include "admin/rights_editors.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "render/names.h"

namespace ov {
namespace {

// One table, kRankRights, drives the whole set of boxes: the constructor makes a box for each row,
// Fill ticks them from the record and Collect writes them back. The index i joins a row to
// chkAbility[i] in all three places, so they must keep walking the table in the same order.
FormSlot<FrmGuildPermissions> g_Form;
constexpr const char *kForm = "frmGuildPermissions";

// The boxes in order; the name colour sits between "Change GMOTD" and "Invite Players" in the record.
constexpr struct {
    // A pointer to member, so the loops reach a right by its row and need not know where it lies
    // in the record. A new row needs the array size raised and a further place in chkAbility.
    uint8_t GuildRankRec::*field;
    const char *caption;
} kRankRights[7] = {
    {&GuildRankRec::Resign, "Resign"},        {&GuildRankRec::KickMembers, "Kick Members"},
    {&GuildRankRec::Promote, "Promote Members"}, {&GuildRankRec::Demote, "Demote Members"},
    {&GuildRankRec::ChangeGMOTD, "Change GMOTD"}, {&GuildRankRec::Invite, "Invite Players"},
    {&GuildRankRec::GuildChat, "Guild Chat"},
};

} // namespace

// The lambda gives the base class a way to unload this form through g_Form, which is visible only
// in this file.
FrmGuildPermissions::FrmGuildPermissions()
    : RecordEditor(EditorKind::GuildPermissions, kForm, [] { g_Form.Unload(); })
{
    setWindowTitle(FromAnsi(GameName + " (Guild Permissions)"));
    SetWidth(this, 3240, Scale::Twips);
    SetHeight(this, 6480, Scale::Twips);
    auto *fraName = MakeControl<QGroupBox>(this, "fraGroupName", 120, 120, 3000, 615, QStringLiteral("Group Name"));
    txtGroupName = MakeControl<QLineEdit>(fraName, "txtGroupName", 120, 240, 2760, 285);
    txtGroupName->setMaxLength(20);
    auto *fraPermissions =
        MakeControl<QGroupBox>(this, "fraPermissions", 120, 840, 3000, 2160, QStringLiteral("Permissions"));
    // Boxes are 255 units apart: the seventh (i = 6) starts at 240 + 1530 = 1770 and ends at 2025,
    // inside the frame's height of 2160.
    for (size_t i = 0; i < std::size(kRankRights); ++i) {
        chkAbility[i] = MakeControl<QCheckBox>(fraPermissions, "chkAbility", 120, 240 + i * 255.0, 2760, 255,
                                               QString::fromLatin1(kRankRights[i].caption));
        // The boxes share one object name, so this property is what tells them apart.
        chkAbility[i]->setProperty("index", static_cast<int>(i));
    }
    MakeNameColorFrame(this, kForm, 120, 3120, lblExampleName, scrlNameColor);
    PlaceNotice(120, 4320, 3000, 1200);
    cmdSave = MakeControl<QPushButton>(this, "cmdSave", 120, 5640, 1440, 375, QStringLiteral("Save"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 1680, 5640, 1440, 375, QStringLiteral("Cancel"));
    WireSave(cmdSave, "cmdSave_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
}

void FrmGuildPermissions::Fill()
{
    txtGroupName->setText(FromAnsi(Edit.Name.Trimmed()));
    for (size_t i = 0; i < std::size(kRankRights); ++i) {
        // A byte above 1 counts as ticked but does not survive a save: a stored 3 raises the
        // notice, and Collect turns it into 1.
        const uint8_t v = Edit.*kRankRights[i].field;
        if (v > 1)
            Notice(std::string("\"") + kRankRights[i].caption + "\" holds " + std::to_string(v) +
                   ": shown ticked, and saved as 1.");
        chkAbility[i]->setChecked(v != 0);
    }
    SetScrollValue(scrlNameColor, Fit("Name colour", Edit.NameColor, 0, 18));
    // Drawn from the bar's value and not from the record, because that is what Collect saves. The
    // direct call is needed since a scroll bar sends no change signal when it is set to the value
    // it already has.
    ShowNameColorExample(lblExampleName, scrlNameColor->value());
}

// Writes each right as 0 or 1 whether or not its box was touched.
void FrmGuildPermissions::Collect(Rec &r)
{
    r.Name = ToAnsi(txtGroupName->text());
    for (size_t i = 0; i < std::size(kRankRights); ++i)
        r.*kRankRights[i].field = chkAbility[i]->isChecked() ? 1 : 0;
    r.NameColor = static_cast<uint8_t>(scrlNameColor->value());
}

FrmGuildPermissions *frmGuildPermissions() { return g_Form.Get(); }
bool frmGuildPermissionsLoaded() { return g_Form.Loaded(); }

// EditorIndex is read at this moment, so it must be set before the call.
void GuildPermissionsEditorInit()
{
    frmGuildPermissions()->Open(EditorIndex);
}

} // namespace ov
