// The user-group editor: its boxes come from the rights table, frame by frame.
#include "admin/rights_editors.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/font_families.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "render/names.h"

#include <QFont>

namespace ov {
namespace {

// Edits the rights and name colour of one user group with tick boxes laid out from the rights
// table. UserGroupEditorInit opens the editor on EditorIndex; Fill puts the record into the
// controls and Collect reads them back into a record. Both, like the layout and the "All" boxes,
// walk Rights(), so a right listed there gets its box, its loading and its saving together. The
// name-colour frame and the notice about newer server records also serve the guild permissions
// editor.
FormSlot<FrmUserGroup> g_Form;
constexpr const char *kForm = "frmUserGroup";

constexpr const char *kFrameCaptions[kRightFrames] = {"Moderator", "Mapper", "Developer", "Lead Developer",
                                                      "Server Owner"};
// Where each frame stands: column (0 left, 1 right) and top, in twips.
constexpr struct {
    double left, top;
} kFramePlaces[kRightFrames] = {{120, 840}, {120, 2760}, {3240, 120}, {3240, 3600}, {120, 6960}};
constexpr double kFrameWidth = 3000, kRowStep = 240;

} // namespace

FrmUserGroup::FrmUserGroup() : RecordEditor(EditorKind::UserGroup, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 6360, Scale::Twips);
    SetHeight(this, 9900, Scale::Twips);
    auto *fraName = MakeControl<QGroupBox>(this, "fraGroupName", 120, 120, kFrameWidth, 615,
                                           QStringLiteral("Group Name"));
    txtGroupName = MakeControl<QLineEdit>(fraName, "txtGroupName", 120, 240, kFrameWidth - 240, 285);

    // Two passes over the table: the frames must exist, with their heights, before boxes can go in
    // them, so the rights are counted first. Four rights make a frame 360 + 4 * 240 = 1320 high.
    std::array<int, kRightFrames> rows{};
    for (const RightInfo &r : Rights())
        ++rows[static_cast<size_t>(r.frame)];
    for (int f = 0; f < kRightFrames; ++f) {
        fraRights[f] = MakeControl<QGroupBox>(this, "fraRights", kFramePlaces[f].left, kFramePlaces[f].top,
                                              kFrameWidth, 360 + rows[f] * kRowStep,
                                              QString::fromLatin1(kFrameCaptions[f]));
        fraRights[f]->setProperty("index", f);
        chkAll[f] = MakeControl<QCheckBox>(fraRights[f], "chkAll", kFrameWidth - 840, 0, 720, 255,
                                           QStringLiteral("All"));
        chkAll[f]->setProperty("index", f);
        // clicked fires for the user's clicks, not for setChecked, and f is captured by value
        // because the loop variable is gone by then.
        connect(chkAll[f], &QCheckBox::clicked, this,
                [this, f] { Guard(kForm, "chkAll_Click", [this, f] { AllClicked(f); }); });
    }
    // Reused as the next free row of each frame: with two boxes placed, the third goes to 240 + 2
    // * 240 = 720.
    rows.fill(0);
    for (const RightInfo &r : Rights()) {
        const auto f = static_cast<size_t>(r.frame);
        // chkAbility is indexed by right number, so the table's order decides only where a box
        // stands.
        const auto i = static_cast<size_t>(r.right);
        chkAbility[i] = MakeControl<QCheckBox>(fraRights[f], "chkAbility", 120, 240 + rows[f]++ * kRowStep,
                                               kFrameWidth - 240, 255, QString::fromLatin1(r.caption));
        chkAbility[i]->setProperty("index", static_cast<int>(i));
        if (r.italic) {
            QFont font = chkAbility[i]->font();
            font.setItalic(true);
            chkAbility[i]->setFont(font);
        }
    }
    // Stores the new label and scroll bar in the two members, which Fill and Collect use.
    MakeNameColorFrame(this, kForm, 3240, 5760, lblExampleName, scrlNameColor);
    PlaceNotice(3240, 7080, kFrameWidth, 1560);
    cmdSave = MakeControl<QPushButton>(this, "cmdSave", 3240, 8760, 1440, 375, QStringLiteral("Save"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 4800, 8760, 1440, 375, QStringLiteral("Cancel"));
    WireSave(cmdSave, "cmdSave_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
}

void FrmUserGroup::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Usergroup Manager)"));
}

void FrmUserGroup::AllClicked(int frame)
{
    // The box has already toggled when clicked arrives, so this is the new state.
    const bool on = chkAll[static_cast<size_t>(frame)]->isChecked();
    // allBoxes has one bit per frame, so a box may answer to several "All" boxes: a mask of 6
    // answers to frames 1 and 2.
    for (const RightInfo &r : Rights())
        if (r.allBoxes & (1u << frame))
            chkAbility[static_cast<size_t>(r.right)]->setChecked(on);
}

void FrmUserGroup::Fill()
{
    txtGroupName->setText(FromAnsi(Edit.Name.Trimmed()));
    for (const RightInfo &r : Rights()) {
        const uint8_t v = RightByte(Edit, r.right);
        // A right holds 0 or 1; any other value counts as granted and is saved as 1.
        if (v > 1)
            Notice(std::string("\"") + r.caption + "\" holds " + std::to_string(v) + ": shown ticked, and saved as 1.");
        chkAbility[static_cast<size_t>(r.right)]->setChecked(v != 0);
    }
    SetScrollValue(scrlNameColor, Fit("Name colour", Edit.NameColor, 0, 18));
    // Painted directly because valueChanged stays silent when the value does not change, as when a
    // fresh bar at 0 gets colour 0.
    ShowNameColorExample(lblExampleName, scrlNameColor->value());
}

void FrmUserGroup::Collect(Rec &r)
{
    r.Name = ToAnsi(txtGroupName->text());
    for (const RightInfo &right : Rights())
        SetRightByte(r, right.right, chkAbility[static_cast<size_t>(right.right)]->isChecked() ? 1 : 0);
    // The bar's range of 0 to 18 fits a byte.
    r.NameColor = static_cast<uint8_t>(scrlNameColor->value());
}

FrmUserGroup *frmUserGroup() { return g_Form.Get(); }
bool frmUserGroupLoaded() { return g_Form.Loaded(); }

void UserGroupEditorInit()
{
    frmUserGroup()->Open(EditorIndex);
}

void MakeNameColorFrame(EditorFrame *form, const char *formName, double left, double top, ClickLabel *&sample,
                        QScrollBar *&bar)
{
    auto *frame = MakeControl<QGroupBox>(form, "fraNameColor", left, top, 3000, 1095, QStringLiteral("Name Color"));
    sample = MakeControl<ClickLabel>(frame, "lblExampleName", 120, 240, 2760, 375, QStringLiteral("Example Name"));
    sample->setFont(FaceFont("Fixedsys", 9));
    sample->setAlignment(Qt::AlignCenter);
    bar = MakeControl<QScrollBar>(frame, "scrlNameColor", 120, 720, 2760, 255, Qt::Horizontal);
    bar->setRange(0, 18);
    ClickLabel *label = sample;
    // form is the context object, so the connection ends with it; formName is kept as a bare
    // pointer and must outlive the form.
    QObject::connect(bar, &QScrollBar::valueChanged, form, [formName, label](int code) {
        Guard(formName, "scrlNameColor_Change", [label, code] { ShowNameColorExample(label, code); });
    });
}

void RecordChangedUnderEditor(EditorKind kind, int32_t n)
{
    EditorFrame *open = nullptr;
    if (kind == EditorKind::UserGroup && frmUserGroupLoaded())
        open = frmUserGroup();
    else if (kind == EditorKind::GuildPermissions && frmGuildPermissionsLoaded())
        open = frmGuildPermissions();
    // Only an editor showing this very record is told: record 3 arriving while group 2 is open
    // changes nothing.
    if (!open || !open->isVisible() || open->Index() != n)
        return;
    const QString line = QStringLiteral("The server has sent a newer record of this entry. Save replaces it "
                                         "with what this window shows; Cancel keeps the server's.");
    const QString before = open->lblNotice->text();
    // A second newer record adds no second line.
    if (before.contains(line))
        return;
    open->lblNotice->setText(before.isEmpty() ? line : before + "\n" + line);
    open->lblNotice->show();
}

} // namespace ov
