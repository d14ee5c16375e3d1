// The ban and mute editor.
#include "admin/frm_ban_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/tables.h"
#include "core/user_rights.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Edits one ban or one mute in a single window class, whose mode is settled when the window is
// built. Both modes work on Edit, a ban record: Load copies the table entry into it, Fill shows it
// in the boxes, Collect reads the boxes into a record and Store writes Edit back to the table of
// the current mode. Unbanning takes the same way, as a save of emptied boxes.
FormSlot<FrmBanEditor> g_Form;
constexpr const char *kForm = "frmBanEditor";

// A ban entry's texts and their boxes, top to bottom; the mute entry has all but Unban.
struct TextRow {
    const char *label;
    // A pointer to member, so the constructor can both create the box and store it in the form
    // from one table row.
    QLineEdit *FrmBanEditor::*box;
    const char *name;
    int limit; // 0: none
};
const TextRow kRows[] = {
    {nullptr, &FrmBanEditor::txtName, "txtName", 0},       {"Login", &FrmBanEditor::txtLogin, "txtLogin", 20},
    {"IP", &FrmBanEditor::txtIP, "txtIP", 20},             {"Serial", &FrmBanEditor::txtSerial, "txtSerial", 20},
    {"Reason", &FrmBanEditor::txtReason, "txtReason", 255}, {"Date", &FrmBanEditor::txtDate, "txtDate", 20},
    {"Unban On", &FrmBanEditor::txtUnban, "txtUnban", 20}, {"Time", &FrmBanEditor::txtTime, "txtTime", 20},
    {nullptr, &FrmBanEditor::txtBannedBy, "txtBannedBy", 20},
};

// Box and field, for the texts both entries share.
template <typename Entry>
struct Shared {
    QLineEdit *FrmBanEditor::*box;
    // The type is taken from Name, so a field listed in kShared must have that same type; Reason
    // and Unban are handled apart.
    decltype(&Entry::Name) field;
};
template <typename Entry>
constexpr Shared<Entry> kShared[] = {
    {&FrmBanEditor::txtName, &Entry::Name},     {&FrmBanEditor::txtLogin, &Entry::Login},
    {&FrmBanEditor::txtIP, &Entry::IP},         {&FrmBanEditor::txtSerial, &Entry::Serial},
    {&FrmBanEditor::txtDate, &Entry::Date},     {&FrmBanEditor::txtTime, &Entry::Time},
    {&FrmBanEditor::txtBannedBy, &Entry::BannedBy},
};

// Works in both directions because the two record types name these fields alike. Unban is not
// copied, since mute entries lack it.
template <typename From, typename To>
void CopyTexts(const From &from, To &to)
{
    to.Date = from.Date.Raw();
    to.Time = from.Time.Raw();
    to.Name = from.Name.Raw();
    to.Login = from.Login.Raw();
    to.IP = from.IP.Raw();
    to.Serial = from.Serial.Raw();
    to.Reason = from.Reason.Raw();
    to.BannedBy = from.BannedBy.Raw();
}

} // namespace

// MuteEditorOpen is read only here, so it must be set before the window is built; changing it
// later does not turn an existing window.
FrmBanEditor::FrmBanEditor()
    : CopyEditor(MuteEditorOpen ? EditorKind::Mute : EditorKind::Ban, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 5640, Scale::Twips);
    SetHeight(this, 5280, Scale::Twips);
    int row = 0;
    for (const TextRow &r : kRows) {
        // Rows are 360 twips apart: the last, row 8, has its box at 120 + 8 * 360 = 3000, ending
        // at 3315, just above the notice at 3480.
        auto *label = MakeControl<ClickLabel>(this, "", 120, 150 + row * 360, 1200, 255,
                                              r.label ? QString::fromLatin1(r.label) : QString());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (r.box == &FrmBanEditor::txtName) {
            lblName = label;
            label->setObjectName("lblName");
        } else if (r.box == &FrmBanEditor::txtBannedBy) {
            lblBannedBy = label;
            label->setObjectName("lblBannedBy");
        } else {
            label->setObjectName(QString());
        }
        QLineEdit *box = MakeControl<QLineEdit>(this, r.name, 1440, 120 + row * 360, 4080, 315);
        if (r.limit)
            box->setMaxLength(r.limit);
        this->*r.box = box;
        ++row;
    }
    // Shown but not typed in; Collect still reads it, so a ban keeps its date on saving.
    txtUnban->setEnabled(false);
    PlaceNotice(120, 3480, 5400, 840);
    cmdSave = MakeControl<QPushButton>(this, "cmdSave", 120, 4440, 1680, 375, QStringLiteral("Save"));
    cmdUnban = MakeControl<QPushButton>(this, "cmdUnban", 1920, 4440, 1680, 375);
    imgCancel = MakeControl<QPushButton>(this, "imgCancel", 3720, 4440, 1680, 375, QStringLiteral("Cancel"));
    WireSave(cmdSave, "cmdSave_Click");
    WireCancel(imgCancel, "imgCancel_Click");
    connect(cmdUnban, &QPushButton::clicked, this, [this] { Guard(kForm, "cmdUnban_Click", [this] { Unban(); }); });
}

void FrmBanEditor::Form_Load()
{
    const bool mute = MuteMode();
    cmdUnban->setText(mute ? QStringLiteral("Unmute") : QStringLiteral("Unban"));
    setWindowTitle(FromAnsi(GameName + (mute ? " (Mute Editor)" : " (Ban Editor)")));
    lblBannedBy->setText(mute ? QStringLiteral("Muted By") : QStringLiteral("Banned By"));
    lblName->setText(mute ? QStringLiteral("Mute Name") : QStringLiteral("Ban Name"));
    // One right governs both buttons, because unbanning is itself a save.
    const bool may = HasRightExactly(mute ? Right::CanMuteUnmute : Right::CanUnban);
    cmdSave->setEnabled(may);
    cmdUnban->setEnabled(may);
}

bool FrmBanEditor::Unban()
{
    // The entry is blanked rather than removed from its table, so the other entries keep their
    // indexes. The Unban On text stays as it was.
    for (const TextRow &r : kRows)
        if (r.box != &FrmBanEditor::txtUnban)
            (this->*r.box)->clear();
    return Save();
}

void FrmBanEditor::Load()
{
    // The reset leaves Unban empty in mute mode, where CopyTexts does not set it.
    Edit = BanRec{};
    if (MuteMode())
        CopyTexts(Mutes[Index()], Edit);
    else
        Edit = Bans[Index()];
}

void FrmBanEditor::Store()
{
    if (MuteMode())
        CopyTexts(Edit, Mutes[Index()]);
    else
        Bans[Index()] = Edit;
}

void FrmBanEditor::Fill()
{
    for (const auto &s : kShared<BanRec>)
        (this->*s.box)->setText(FromAnsi((Edit.*s.field).Trimmed()));
    txtReason->setText(FromAnsi(Edit.Reason.Trimmed()));
    txtUnban->setText(MuteMode() ? QString() : FromAnsi(Edit.Unban.Trimmed()));
}

void FrmBanEditor::Collect(BanRec &r)
{
    for (const auto &s : kShared<BanRec>)
        r.*s.field = ToAnsi((this->*s.box)->text());
    r.Reason = ToAnsi(txtReason->text());
    // In mute mode the record's Unban is left untouched.
    if (!MuteMode())
        r.Unban = ToAnsi(txtUnban->text());
}

FrmBanEditor *frmBanEditor() { return g_Form.Get(); }
bool frmBanEditorLoaded() { return g_Form.Loaded(); }

namespace {

// A hidden window left in the other mode is made anew in the wanted one.
void OpenEntry(bool mute)
{
    // A visible window is kept even if its mode differs. The argument only decides whether to
    // discard a hidden one; a new window takes its mode from MuteEditorOpen.
    if (frmBanEditorLoaded() && !frmBanEditor()->isVisible() && frmBanEditor()->MuteMode() != mute)
        g_Form.Unload();
    frmBanEditor()->Open(EditorIndex);
}

} // namespace

void BanEditorInit()
{
    OpenEntry(false);
}

void MuteEditorInit()
{
    OpenEntry(true);
}

} // namespace ov
