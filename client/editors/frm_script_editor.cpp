// The NPC dialogue editor's window.
#include "editors/frm_script_editor.h"

#include "core/editor_flags.h"
#include "core/globals.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Shows one NPC dialogue in a fixed grid of text boxes and writes the boxes back into a record.
// Fill and Collect both reach the eleven texts through one ordered table of pointers, so reading
// and writing can not disagree about which box belongs to which field. The name stands outside
// that table because its field is shorter. As in the other record editors, the base class drives
// the opening, saving and closing, and the window is held in a form slot.
FormSlot<FrmScriptEditor> g_Form;

constexpr const char *kForm = "frmScriptEditor";
constexpr int kNameWidth = 25;
constexpr int kTextWidth = 255;

// The length limit is counted in characters and is set before any text arrives, so it holds for
// what Fill puts in as well as for typing.
QLineEdit *Box(QWidget *parent, const std::string &name, double left, double top, double width, int length)
{
    auto *box = MakeControl<QLineEdit>(parent, name.c_str(), left, top, width, 315);
    box->setMaxLength(length);
    return box;
}

// The eleven texts after the name, in record order.
std::array<FixedText<kTextWidth> *, 11> Texts(ScriptRec &r)
{
    // Position 0 is what the NPC says, 1 to 5 are the questions and 6 to 10 the responses; the
    // offsets in Fill and Collect depend on this order. The pointers lead into r itself, so they
    // may not be used after r is gone.
    return {&r.Say,       &r.Question1, &r.Question2, &r.Question3, &r.Question4, &r.Question5,
            &r.Response1, &r.Response2, &r.Response3, &r.Response4, &r.Response5};
}

} // namespace

FrmScriptEditor::FrmScriptEditor() : RecordEditor(EditorKind::Script, kForm, [] { g_Form.Unload(); })
{
    setWindowTitle(FromAnsi(GameName + " (Dialogue Editor)"));
    SetWidth(this, 9000, Scale::Twips);
    SetHeight(this, 4920, Scale::Twips);
    MakeCaption(this, QStringLiteral("Name"), 120, 180, 720);
    txtName = Box(this, "txtName", 840, 120, 3000, kNameWidth);
    MakeCaption(this, QStringLiteral("Say"), 120, 600, 720);
    txtSay = Box(this, "txtSay", 840, 540, 7920, kTextWidth);
    MakeCaption(this, QStringLiteral("Question"), 840, 1020, 3000);
    MakeCaption(this, QStringLiteral("Response"), 4800, 1020, 3000);
    // Builds question and response i + 1 side by side. The rows are 420 twips apart, so the fifth
    // starts at 3000 and ends at 3315, just above the notice at 3480.
    for (int i = 0; i < 5; ++i) {
        const double top = 1320 + i * 420;
        MakeCaption(this, QString::number(i + 1), 480, top + 60, 300);
        txtQuestion[size_t(i)] = Box(this, "txtQuestion" + std::to_string(i + 1), 840, top, 3840, kTextWidth);
        txtResponse[size_t(i)] = Box(this, "txtResponse" + std::to_string(i + 1), 4800, top, 3960, kTextWidth);
    }
    PlaceNotice(120, 3480, 5400, 720);
    cmdSave = MakeControl<QPushButton>(this, "cmdSave", 5880, 4260, 1335, 405, QStringLiteral("Ok"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 7425, 4260, 1335, 405, QStringLiteral("Cancel"));
    WireSave(cmdSave, "cmdSave_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");
}

void FrmScriptEditor::Fill()
{
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    const auto texts = Texts(Edit);
    txtSay->setText(FromAnsi(texts[0]->Trimmed()));
    // For i = 2 this reads positions 3 and 8, which are Question3 and Response3.
    for (size_t i = 0; i < 5; ++i) {
        txtQuestion[i]->setText(FromAnsi(texts[1 + i]->Trimmed()));
        txtResponse[i]->setText(FromAnsi(texts[6 + i]->Trimmed()));
    }
}

// Writes into the r it is given and not into Edit.
void FrmScriptEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    // The array is const but the pointers in it are not to const, so the assignments below change
    // the fields of r.
    const auto texts = Texts(r);
    *texts[0] = ToAnsi(txtSay->text());
    for (size_t i = 0; i < 5; ++i) {
        *texts[1 + i] = ToAnsi(txtQuestion[i]->text());
        *texts[6 + i] = ToAnsi(txtResponse[i]->text());
    }
}

FrmScriptEditor *frmScriptEditor() { return g_Form.Get(); }
bool frmScriptEditorLoaded() { return g_Form.Loaded(); }

void ScriptEditorInit()
{
    frmScriptEditor()->Open(EditorIndex);
}

} // namespace ov
