// The sign editor's window: four boxes, the preview and its buttons.
#include "editors/frm_sign_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/font_families.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QFrame>

namespace ov {
namespace {

// Edits a sign's four texts and shows them on a preview picture. Fill loads the boxes from Edit
// and refreshes the preview; after that, cmdPreview copies the boxes into the labels through
// ShowPreview. Collect reads the boxes rather than the labels, so the preview has no effect on
// what is stored. Each preview text is a pair of labels, text and shadow, that must always carry
// the same words.
FormSlot<FrmSignEditor> g_Form;

constexpr const char *kForm = "frmSignEditor";
constexpr int kSignWidth = 25; // every text of a sign

// Rows lie 480 twips apart, counted from 0. Row 2 puts its box at 240 + 960 = 1200 and its caption
// at 1260, 60 lower to line up with the text in the box.
QLineEdit *Box(QWidget *parent, const char *name, const char *caption, int row)
{
    auto *label = MakeControl<QLabel>(parent, "", 120, 300 + row * 480, 840, 285, QString::fromLatin1(caption));
    label->setObjectName(QString());
    auto *box = MakeControl<QLineEdit>(parent, name, 960, 240 + row * 480, 2880, 345);
    box->setMaxLength(kSignWidth);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// One text of the preview: the light orange text over its shadow, which sits
// 45 twips lower and 45 twips to the left.
void PreviewPair(QWidget *parent, const char *top, const char *bottom, ClickLabel *&topLabel,
                 ClickLabel *&bottomLabel, double y, const QColor &shadow)
{
    const QFont font = FaceFont("Arial", 14.25);
    // The shadow is created first because Qt stacks later siblings on top; swapping these two
    // lines would draw the shadow over the text.
    bottomLabel = MakeControl<ClickLabel>(parent, bottom, 75, y + 45, 5400, 420);
    topLabel = MakeControl<ClickLabel>(parent, top, 120, y, 5400, 420);
    for (ClickLabel *l : {bottomLabel, topLabel}) {
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        // Lets the sign picture show through behind the letters.
        l->setAttribute(Qt::WA_TranslucentBackground);
    }
    SetForeColor(topLabel, QColor(255, 192, 128));
    SetForeColor(bottomLabel, shadow);
}

} // namespace

// The function given to the base class unloads the window's slot, g_Form.
FrmSignEditor::FrmSignEditor() : RecordEditor(EditorKind::Sign, kForm, [] { g_Form.Unload(); })
{
    setWindowTitle(FromAnsi(GameName + " (Sign Editor)"));
    SetWidth(this, 9840, Scale::Twips);
    SetHeight(this, 5760, Scale::Twips);
    txtHeader = Box(this, "txtHeader", "Header :", 0);
    txtLine1 = Box(this, "txtLine1", "Line 1 :", 1);
    txtLine2 = Box(this, "txtLine2", "Line 2 :", 2);
    txtLine3 = Box(this, "txtLine3", "Line 3 :", 3);

    fraPreview = MakeControl<QGroupBox>(this, "fraPreview", 4080, 120, 5640, 4680, QStringLiteral("Preview"));
    // The picture is made before the labels and the rule so that they lie above it.
    Image1 = MakeControl<ImageBox>(fraPreview, "Image1", 120, 360, 5400, 4200);
    Image1->stretch = true;
    PreviewPair(fraPreview, "lblNameTop", "lblNameBtm", lblNameTop, lblNameBtm, 840, QColor(64, 64, 64));
    // The rule at 1320 falls between the header, which ends at 840 + 420 = 1260, and the first
    // line at 1680.
    auto *rule = MakeControl<QFrame>(fraPreview, "", 720, 1320, 4200, 30);
    rule->setObjectName(QString());
    rule->setFrameShape(QFrame::HLine);
    SetForeColor(rule, QColor(128, 0, 0));
    rule->setStyleSheet(QStringLiteral("background-color: rgb(128, 0, 0);"));
    PreviewPair(fraPreview, "lblLine1Top", "lblLine1Btm", lblLine1Top, lblLine1Btm, 1680, Qt::black);
    PreviewPair(fraPreview, "lblLine2Top", "lblLine2Btm", lblLine2Top, lblLine2Btm, 2280, Qt::black);
    PreviewPair(fraPreview, "lblLine3Top", "lblLine3Btm", lblLine3Top, lblLine3Btm, 2880, Qt::black);

    PlaceNotice(120, 2280, 3720, 2400);
    cmdSubmit = MakeControl<QPushButton>(this, "cmdSubmit", 4080, 4980, 1815, 495, QStringLiteral("Submit"));
    cmdPreview = MakeControl<QPushButton>(this, "cmdPreview", 5985, 4980, 1815, 495, QStringLiteral("Preview"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 7890, 4980, 1815, 495, QStringLiteral("Cancel"));
    WireSave(cmdSubmit, "cmdSubmit_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
    connect(cmdPreview, &QPushButton::clicked, this,
            [this] { Guard(kForm, "cmdPreview_Click", [this] { ShowPreview(); }); });
}

void FrmSignEditor::Form_Load()
{
    // A skin without a sign picture still lets the sign be edited.
    try {
        Image1->SetPicture(SkinPicture("\\Sign"));
    } catch (const SkinFailure &) {
        // An empty pixmap replaces the picture, and the failure goes no further, so loading the
        // form carries on.
        Image1->SetPicture(QPixmap());
    }
}

// Typing alone isn't connected to this method here, so the labels keep the earlier texts until
// cmdPreview is clicked or Fill runs.
void FrmSignEditor::ShowPreview()
{
    // Each box is tied to its text label first and its shadow label second. A new line on the sign
    // needs an entry here as well as in Fill and Collect.
    const std::pair<QLineEdit *, std::pair<ClickLabel *, ClickLabel *>> pairs[] = {
        {txtHeader, {lblNameTop, lblNameBtm}},
        {txtLine1, {lblLine1Top, lblLine1Btm}},
        {txtLine2, {lblLine2Top, lblLine2Btm}},
        {txtLine3, {lblLine3Top, lblLine3Btm}},
    };
    for (const auto &[box, labels] : pairs) {
        labels.first->setText(box->text());
        labels.second->setText(box->text());
    }
}

void FrmSignEditor::Fill()
{
    txtHeader->setText(FromAnsi(Edit.Header.Trimmed()));
    txtLine1->setText(FromAnsi(Edit.Line1.Trimmed()));
    txtLine2->setText(FromAnsi(Edit.Line2.Trimmed()));
    txtLine3->setText(FromAnsi(Edit.Line3.Trimmed()));
    // Must follow the four setText calls, as it reads the boxes; run earlier, it would show the
    // texts of the sign edited before.
    ShowPreview();
}

// Texts typed after the last preview are included, and an empty box gives an empty text.
void FrmSignEditor::Collect(Rec &r)
{
    r.Header = ToAnsi(txtHeader->text());
    r.Line1 = ToAnsi(txtLine1->text());
    r.Line2 = ToAnsi(txtLine2->text());
    r.Line3 = ToAnsi(txtLine3->text());
}

FrmSignEditor *frmSignEditor() { return g_Form.Get(); }
bool frmSignEditorLoaded() { return g_Form.Loaded(); }

void SignEditorInit()
{
    // The sign is picked by EditorIndex, which must be set before the call.
    frmSignEditor()->Open(EditorIndex);
}

} // namespace ov
