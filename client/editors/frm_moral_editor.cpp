// The moral editor's window.
#include "editors/frm_moral_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/ui/window_utils.h"
#include "platform/font_families.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"
#include "render/names.h"

namespace ov {
namespace {

// Moves one moral between the record copy Edit and a handful of controls. Fill puts the record
// into the controls and gives a notice where saving would change something, and Collect reads the
// controls back for the save. The colour bar redraws the example name as it moves. Places here are
// plain twips, 15 to a pixel.
FormSlot<FrmMoralEditor> g_Form;

constexpr const char *kForm = "frmMoralEditor";
// Limits both the name box and the cut in Fill; the two must agree, or the box would cut a name
// without a notice.
constexpr int kNameWidth = 20;

} // namespace

FrmMoralEditor::FrmMoralEditor() : RecordEditor(EditorKind::Moral, kForm, [] { g_Form.Unload(); })
{
    setWindowTitle(FromAnsi(GameName + " (Moral Editor)"));
    setWindowIcon(ProgramIcon());
    SetWidth(this, 4680, Scale::Twips);
    SetHeight(this, 4200, Scale::Twips);
    MakeCaption(this, QStringLiteral("Name"), 120, 180, 720);
    txtName = MakeControl<QLineEdit>(this, "txtName", 840, 120, 3600, 315);
    txtName->setMaxLength(kNameWidth);
    lblExampleName = MakeControl<ClickLabel>(this, "lblExampleName", 120, 600, 4320, 375,
                                             QStringLiteral("Example Name"));
    lblExampleName->setFont(FaceFont("Fixedsys", 9));
    lblExampleName->setAlignment(Qt::AlignCenter);
    scrlNameColor = MakeControl<QScrollBar>(this, "scrlNameColor", 120, 1020, 4320, 255, Qt::Horizontal);
    scrlNameColor->setRange(0, 18);
    chkAttackPlayers = MakeControl<QCheckBox>(this, "chkAttackPlayers", 120, 1440, 4320, 255,
                                              QStringLiteral("Can't Attack Players"));
    chkCastSpells = MakeControl<QCheckBox>(this, "chkCastSpells", 120, 1800, 4320, 255,
                                           QStringLiteral("Can't Cast Spells"));
    PlaceNotice(120, 2160, 4320, 1080);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 120, 3360, 2040, 375, QStringLiteral("Save"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 2400, 3360, 2040, 375, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
    // Also runs when code moves the bar, not just the user.
    connect(scrlNameColor, &QScrollBar::valueChanged, this, [this](int code) {
        Guard(kForm, "scrlNameColor_Change", [this, code] { ShowNameColorExample(lblExampleName, code); });
    });
}

void FrmMoralEditor::Fill()
{
    // An unknown moral is still filled in and can be saved, hence the warning.
    if (!Edit.Known)
        Notice("The server has not sent this moral yet: saving replaces it with what is shown here.");
    SetScrollValue(scrlNameColor, Fit("Name colour", Edit.NameColor, 0, 18));
    // Called directly because the bar sends no signal when its value stays the same, as on
    // reopening a moral of the same colour.
    ShowNameColorExample(lblExampleName, scrlNameColor->value());
    // A name of 23 characters gives the notice and loses its last three.
    if (Edit.Name.size() > kNameWidth)
        Notice("The name is longer than " + std::to_string(kNameWidth) + " characters: shown and saved cut.");
    txtName->setText(FromAnsi(Edit.Name.substr(0, kNameWidth)));
    SetCheckValue(chkAttackPlayers, Fit("Can't Attack Players", Edit.CantAttackPlayers, 0, 1));
    SetCheckValue(chkCastSpells, Fit("Can't Cast Spells", Edit.CantCastSpells, 0, 1));
}

void FrmMoralEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    // The cast loses nothing: the bar stops at 18.
    r.NameColor = static_cast<uint8_t>(scrlNameColor->value());
    r.CantAttackPlayers = static_cast<uint8_t>(CheckValue(chkAttackPlayers));
    r.CantCastSpells = static_cast<uint8_t>(CheckValue(chkCastSpells));
    // A saved moral counts as received, so the next Fill gives no warning for it.
    r.Known = true;
}

FrmMoralEditor *frmMoralEditor() { return g_Form.Get(); }
bool frmMoralEditorLoaded() { return g_Form.Loaded(); }

void MoralEditorShow()
{
    // EditorIndex must be set before the call. The false opens the window without blocking the
    // others.
    frmMoralEditor()->Open(EditorIndex, false);
}

} // namespace ov
