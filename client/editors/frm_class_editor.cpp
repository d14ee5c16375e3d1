// The class editor's window, its estimates and its sprite preview.
#include "editors/frm_class_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "editors/editor_controls.h"
#include "platform/ui/window_utils.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Edits one character class with a scroll bar per number, and shows estimated vitals and a sprite
// picture beside them. Moving a bar updates its label and, where the value counts, the estimates.
// Form_Load must set the sprite bar's range before Fill runs, because Fill fits stored values into
// the range each bar has at that moment. The preview timer runs only between Opened and Closing,
// and redraws from the sprite bar's current value. The slot holds the single window until the
// frame's unload function empties it.
FormSlot<FrmClassEditor> g_Form;

constexpr const char *kForm = "frmClassEditor";
constexpr int kNameWidth = 20;
constexpr int kMaxStat = 999;
constexpr int kPreviewMs = 50;

} // namespace

FrmClassEditor::FrmClassEditor() : RecordEditor(EditorKind::Class, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 6360, Scale::Twips);
    SetHeight(this, 6000, Scale::Twips);
    auto caption = [this](const char *text, double top) {
        auto *l = MakeControl<QLabel>(this, "", 120, top, 960, 255, QString::fromLatin1(text));
        l->setObjectName(QString());
    };
    caption("Name", 180);
    txtName = MakeControl<QLineEdit>(this, "txtName", 1080, 120, 3000, 315);
    txtName->setMaxLength(kNameWidth);

    struct Row {
        const char *caption, *bar, *label;
        QScrollBar **barMember;
        ClickLabel **labelMember;
    };
    // Each row carries the addresses of the member pointers, so the loop can create the controls
    // and assign the members in one place. The order here is the order on screen.
    const Row rows[] = {
        {"Sprite", "scrlSprite", "lblSprite", &scrlSprite, &lblSprite},
        {"STR", "scrlSTR", "lblSTR", &scrlSTR, &lblSTR},
        {"DEF", "scrlDEF", "lblDEF", &scrlDEF, &lblDEF},
        {"SPD", "scrlSPEED", "lblSPEED", &scrlSPEED, &lblSPEED},
        {"MAGI", "scrlMAGI", "lblMAGI", &scrlMAGI, &lblMAGI},
        {"Start HP", "scrlStartHP", "lblStartHP", &scrlStartHP, &lblStartHP},
        {"Start MP", "scrlStartMP", "lblStartMP", &scrlStartMP, &lblStartMP},
        {"Start SP", "scrlStartSP", "lblStartSP", &scrlStartSP, &lblStartSP},
    };
    double top = 600;
    for (const Row &r : rows) {
        // The ranges are set before the change handler is connected, so building the bars does not
        // trigger it.
        caption(r.caption, top);
        *r.barMember = MakeControl<QScrollBar>(this, r.bar, 1080, top, 3000, 255, Qt::Horizontal);
        (*r.barMember)->setRange(0, kMaxStat);
        *r.labelMember = MakeControl<ClickLabel>(this, r.label, 4200, top, 720, 255, QStringLiteral("0"));
        QScrollBar *bar = *r.barMember;
        ClickLabel *label = *r.labelMember;
        // Built per row and captured by value, since the handler runs long after this loop
        // variable is gone.
        const std::string procedure = std::string(r.bar) + "_Change";
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, label, procedure](int v) {
            Guard(kForm, procedure, [this, bar, label, v] {
                label->setText(BarText(v));
                // The sprite and DEF take no part in the estimates. ShowEstimates reads the other
                // bars and writes labels created after this loop, so no bar may change its value
                // until the constructor is done.
                if (bar != scrlSprite && bar != scrlDEF)
                    ShowEstimates();
            });
        });
        top += 360;
    }
    // After eight rows of 360 twips from 600, top is 3480; the notice line goes one row lower, at
    // 3840.
    chkHidden = MakeControl<QCheckBox>(this, "chkHidden", 1080, top, 1800, 255, QStringLiteral("Hidden"));
    lblHP = MakeControl<ClickLabel>(this, "lblHP", 5040, 2400, 1200, 255, QStringLiteral("HP: 0"));
    lblMP = MakeControl<ClickLabel>(this, "lblMP", 5040, 2760, 1200, 255, QStringLiteral("MP: 0"));
    lblSP = MakeControl<ClickLabel>(this, "lblSP", 5040, 3120, 1200, 255, QStringLiteral("SP: 0"));
    auto *frame = MakeControl<QFrame>(this, "", 5160, 600, 600, 600);
    frame->setObjectName(QString());
    frame->setFrameShape(QFrame::Box);
    // Placed relative to the frame, not the window: 60 + 480 + 60 fills the frame's 600 twips,
    // leaving an even border.
    picSprite = MakeControl<PictureForm>(frame, "picSprite", 60, 60, 480, 480);
    SetBackColor(picSprite, Qt::black);
    PlaceNotice(120, top + 360, 6120, 720);
    cmdEditClass = MakeControl<QPushButton>(this, "cmdEditClass", 120, 5400, 1815, 405, QStringLiteral("Save"));
    Command1 = MakeControl<QPushButton>(this, "Command1", 2160, 5400, 1935, 405, QStringLiteral("Save and Return"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 4320, 5400, 1815, 405, QStringLiteral("Cancel"));
    WireSave(cmdEditClass, "cmdEditClass_Click");
    WireSaveAndReturn(Command1, "Command1_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
    tmrSprite = new QTimer(this);
    tmrSprite->setObjectName("tmrSprite");
    tmrSprite->setInterval(kPreviewMs);
    // The timer is only prepared here; ticks begin in Opened, once the bars hold the record's
    // values.
    connect(tmrSprite, &QTimer::timeout, this, [this] { Guard(kForm, "tmrSprite_Timer", [this] { DrawPreview(); }); });
}

void FrmClassEditor::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Class Editor)"));
    setWindowIcon(ProgramIcon());
    // Replaces the general 0 to 999 range given in the constructor, so a sprite number above the
    // last one is fitted and noticed when the record is filled in.
    scrlSprite->setRange(0, LastSpriteOfBar());
}

void FrmClassEditor::ShowEstimates()
{
    // Each vital has its own stat: STR for HP, MAGI for MP and SPEED for SP.
    lblHP->setText(QStringLiteral("HP: %1").arg(EstimatedVital(scrlSTR->value(), scrlStartHP->value())));
    lblMP->setText(QStringLiteral("MP: %1").arg(EstimatedVital(scrlMAGI->value(), scrlStartMP->value())));
    lblSP->setText(QStringLiteral("SP: %1").arg(EstimatedVital(scrlSPEED->value(), scrlStartSP->value())));
}

void FrmClassEditor::DrawPreview()
{
    DrawSpritePreview(picSprite, scrlSprite->value());
}

void FrmClassEditor::Fill()
{
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    const std::pair<QScrollBar *, std::pair<const char *, int32_t>> bars[] = {
        {scrlSprite, {"Sprite", Edit.Sprite}},     {scrlSTR, {"STR", Edit.STR}},
        {scrlDEF, {"DEF", Edit.DEF}},              {scrlSPEED, {"SPEED", Edit.SPEED}},
        {scrlMAGI, {"MAGI", Edit.MAGI}},           {scrlStartHP, {"Start HP", Edit.StartHP}},
        {scrlStartMP, {"Start MP", Edit.StartMP}}, {scrlStartSP, {"Start SP", Edit.StartSP}},
    };
    // The limits come from the bar itself, so fitting and control cannot disagree. A stored STR of
    // 1200 shows as 999 with a notice.
    for (const auto &[bar, field] : bars)
        SetScrollValue(bar, Fit(field.first, field.second, bar->minimum(), bar->maximum()));
    SetCheckValue(chkHidden, Fit("Hidden", Edit.Hidden, 0, 1));
    // Needed even though the bars' handlers call it: a bar set to the value it already has sends
    // no change. With a record of all zeros the labels would keep their initial 0, while the
    // estimate is 2.
    ShowEstimates();
}

// Also called just to detect changes, so it may write only to r. The bars' ranges bound the
// numbers collected here.
void FrmClassEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    r.Sprite = static_cast<int16_t>(scrlSprite->value());
    r.STR = scrlSTR->value();
    r.DEF = scrlDEF->value();
    r.SPEED = scrlSPEED->value();
    r.MAGI = scrlMAGI->value();
    r.Hidden = static_cast<uint8_t>(CheckValue(chkHidden));
    r.StartHP = scrlStartHP->value();
    r.StartMP = scrlStartMP->value();
    r.StartSP = scrlStartSP->value();
}

void FrmClassEditor::Opened()
{
    // Draws once straight away; otherwise the picture would stay black until the first tick, 50 ms
    // later.
    DrawPreview();
    tmrSprite->start();
}

void FrmClassEditor::Closing()
{
    // Stops the ticks before the frame unloads the window, so no redraw is started on a window
    // that is going away.
    tmrSprite->stop();
}

FrmClassEditor *frmClassEditor() { return g_Form.Get(); }
bool frmClassEditorLoaded() { return g_Form.Loaded(); }

void ClassEditorInit()
{
    // The open is modal, so this call returns only after the editor has closed.
    frmClassEditor()->Open(EditorIndex);
}

int64_t EstimatedVital(int32_t stat, int32_t start)
{
    // A start value of 1 or more is the whole answer and the stat is ignored: a start of 30 gives
    // 30 for any stat.
    if (start >= 1)
        return start;
    // The halving drops the fraction: stat 15 gives 7 + 1 + 15 = 23, doubled to 46. Widening first
    // keeps the sum and the doubling from overflowing 32 bits for a very large stat.
    return (int64_t{stat} / 2 + 1 + stat) * 2;
}

} // namespace ov
