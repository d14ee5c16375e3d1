// The arrow editor's window and its preview.
#include "editors/frm_edit_arrows.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "render/surfaces.h"

namespace ov {
namespace {

// Builds the arrow editor window and moves one arrow record between the edit copy and the
// controls. ArrowEditorInit opens the window kept in this slot on EditorIndex. Fill puts Edit into
// the name box and the two bars, and Collect writes them back into a record. Between those two,
// the bars' handlers keep the labels in step, and a timer redraws the preview from Opened until
// Closing.
FormSlot<FrmEditArrows> g_Form;

constexpr const char *kForm = "frmEditArrows";
constexpr int kNameWidth = 20;
constexpr int kMaxRange = 30;
constexpr int kPreviewMs = 50;

} // namespace

FrmEditArrows::FrmEditArrows() : RecordEditor(EditorKind::Arrow, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 5160, Scale::Twips);
    SetHeight(this, 3960, Scale::Twips);
    auto *nameLabel = MakeControl<QLabel>(this, "", 120, 180, 720, 255, QStringLiteral("Name:"));
    nameLabel->setObjectName(QString());
    txtName = MakeControl<QLineEdit>(this, "txtName", 840, 120, 4080, 315);
    txtName->setMaxLength(kNameWidth);
    auto *frame = MakeControl<QFrame>(this, "", 120, 600, 600, 600);
    frame->setObjectName(QString());
    frame->setFrameShape(QFrame::Box);
    picArrows = MakeControl<PictureForm>(frame, "picArrows", 60, 60, 480, 480);
    SetBackColor(picArrows, Qt::black);
    lblArrow = MakeControl<ClickLabel>(this, "lblArrow", 840, 600, 4080, 255, QStringLiteral("Arrow: 0"));
    scrlArrow = MakeControl<QScrollBar>(this, "scrlArrow", 840, 900, 4080, 255, Qt::Horizontal);
    lblRange = MakeControl<ClickLabel>(this, "lblRange", 840, 1260, 4080, 255, QStringLiteral("Range: 1"));
    scrlRange = MakeControl<QScrollBar>(this, "scrlRange", 840, 1560, 4080, 255, Qt::Horizontal);
    // The bar cannot go below 1, and its top of 30 fits the uint8_t that Collect stores.
    scrlRange->setRange(1, kMaxRange);
    PlaceNotice(120, 1920, 4800, 1080);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 120, 3120, 1455, 405, QStringLiteral("Save"));
    cmdReturn = MakeControl<QPushButton>(this, "cmdReturn", 1800, 3120, 1575, 405, QStringLiteral("Save and Return"));
    Command1 = MakeControl<QPushButton>(this, "Command1", 3600, 3120, 1335, 405, QStringLiteral("Cancel"));
    WireSave(cmdOk, "cmdOk_Click");
    WireSaveAndReturn(cmdReturn, "cmdReturn_Click");
    WireCancel(Command1, "Command1_Click");
    connect(scrlArrow, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "scrlArrow_Change", [this, v] { lblArrow->setText(QStringLiteral("Arrow: %1").arg(v)); });
    });
    connect(scrlRange, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "scrlRange_Change", [this, v] { lblRange->setText(QStringLiteral("Range: %1").arg(v)); });
    });
    tmrArrows = new QTimer(this);
    tmrArrows->setObjectName("tmrArrows");
    tmrArrows->setInterval(kPreviewMs);
    connect(tmrArrows, &QTimer::timeout, this, [this] { Guard(kForm, "tmrArrows_Timer", [this] { DrawPreview(); }); });
}

void FrmEditArrows::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Arrow Editor)"));
}

void FrmEditArrows::DrawPreview()
{
    // The row is tested against the sheet because the bar's range follows the arrow table, not the
    // picture's height. Row 5 needs pixels 160 to 191, and nothing is drawn when the sheet ends
    // before that.
    if (!ArrowSheet.IsNull()) {
        const QRect row(0, 32 * scrlArrow->value(), 32, 32);
        if (ArrowSheet.Rect().contains(row))
            picArrows->DrawOnBox(ArrowSheet.Image(), row, QRect(0, 0, 32, 32));
    }
    picArrows->update();
}

void FrmEditArrows::Fill()
{
    if (!Edit.Known)
        Notice("The server has not told this client the arrow's picture and range yet: "
               "saving sends the ones shown here.");
    // The range must be set before the value: Fit takes its upper limit from the bar, and a scroll
    // bar clamps its value to its range.
    scrlArrow->setRange(0, Arrow.Last > 0 ? Arrow.Last : 0); // a row for each arrow kind
    SetScrollValue(scrlArrow, Fit("Picture", Edit.Pic, 0, scrlArrow->maximum()));
    // Set here as well as in the handler, since a bar already at this value sends no valueChanged.
    lblArrow->setText(QStringLiteral("Arrow: %1").arg(scrlArrow->value()));
    // The length is counted in Windows-1252 bytes, one for each character, so the cut at 20 cannot
    // split a character.
    if (Edit.Name.size() > kNameWidth)
        Notice("The name is longer than " + std::to_string(kNameWidth) + " characters: shown and saved cut.");
    txtName->setText(FromAnsi(Edit.Name.substr(0, kNameWidth)));
    SetScrollValue(scrlRange, Fit("Range", Edit.Range, 1, kMaxRange));
    lblRange->setText(QStringLiteral("Range: %1").arg(scrlRange->value()));
}

void FrmEditArrows::Collect(Rec &r)
{
    r.Pic = scrlArrow->value();
    r.Range = static_cast<uint8_t>(scrlRange->value());
    r.Name = ToAnsi(txtName->text());
    // Fill shows its notice about untold values while this is false. A saved record counts as
    // known, because its picture and range were chosen here.
    r.Known = true;
}

void FrmEditArrows::Opened()
{
    DrawPreview();
    tmrArrows->start();
}

void FrmEditArrows::Closing()
{
    tmrArrows->stop();
}

FrmEditArrows *frmEditArrows() { return g_Form.Get(); }
bool frmEditArrowsLoaded() { return g_Form.Loaded(); }

void ArrowEditorInit()
{
    frmEditArrows()->Open(EditorIndex);
}

} // namespace ov
