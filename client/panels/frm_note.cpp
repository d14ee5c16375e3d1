// The notes window's controls and the routing of its events.
#include "panels/frm_note.h"

#include "core/globals.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "panels/notes_window.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTextCursor>

namespace ov {
namespace {

// Builds the notes window as two pages in one form: the list with its buttons, and picAddNote,
// which covers it while a note is written or read. Button clicks and the list's double click go
// through Guard to procedures of the notes window, so this code holds layout and routing but no
// note data. The body's length limit is handled here, in the text box's own change handler. Both
// the Close button and the title bar's close end in UnloadNoteWindow.
FormSlot<FrmNote> g_Form;

constexpr const char *kModule = "frmNote";
// The title's limit is set on the QLineEdit itself; QPlainTextEdit has no such setting, so the
// body's is enforced in textChanged.
constexpr int kTitleLength = 50, kBodyLength = 1000;

QLabel *Caption(QWidget *parent, const char *name, double left, double top, const char *text)
{
    return MakeControl<QLabel>(parent, name, left, top, 2400, 255, QString::fromLatin1(text));
}

// The form is the connection's context, so the connection ends with it. The handler keeps the bare
// procedure pointer, which therefore must be a string that outlives the form, such as a literal;
// the action is a plain function pointer, so lambdas passed here can not capture.
void OnClick(FrmNote *form, QPushButton *button, const char *procedure, void (*action)())
{
    QObject::connect(button, &QPushButton::clicked, form, [procedure, action] { Guard(kModule, procedure, action); });
}

} // namespace

FrmNote::FrmNote()
{
    setObjectName("frmNote");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetWidth(this, 5400, Scale::Twips);
    SetHeight(this, 4800, Scale::Twips);
    Caption(this, "lblList", 120, 60, "Double click to view:");
    lstNotes = MakeControl<QListWidget>(this, "lstNotes", 120, 360, 5040, 3360);
    // Rows are ordered by their text, so a row number does not tell in which order the notes were
    // added.
    lstNotes->setSortingEnabled(true);
    cmdAdd = MakeControl<QPushButton>(this, "cmdAdd", 120, 3960, 1335, 375, QStringLiteral("Add Note"));
    cmdClose = MakeControl<QPushButton>(this, "cmdClose", 3825, 3960, 1335, 375, QStringLiteral("Close"));
    fraNoteType = MakeControl<QGroupBox>(this, "fraNoteType", 1560, 3780, 2160, 900, QStringLiteral("Note Type"));
    // Both options are children of the frame, which makes them exclusive with each other.
    optPlayer = MakeControl<QRadioButton>(fraNoteType, "optPlayer", 120, 360, 960, 375, QStringLiteral("Player"));
    optAdmin = MakeControl<QRadioButton>(fraNoteType, "optAdmin", 1140, 360, 960, 375, QStringLiteral("Admin"));
    optPlayer->setChecked(true);

    // Created after the list's controls and as large as the window, so it lies above them and
    // covers them when shown.
    picAddNote = MakeControl<PictureForm>(this, "picAddNote", 0, 0, 5400, 4800);
    // A plain child widget may leave its background unpainted, and the list would then show
    // through.
    picAddNote->setAutoFillBackground(true);
    Caption(picAddNote, "lblTitle", 120, 60, "Title");
    txtTitle = MakeControl<QLineEdit>(picAddNote, "txtTitle", 120, 300, 5160, 315);
    txtTitle->setMaxLength(kTitleLength);
    Caption(picAddNote, "lblBody", 120, 660, "Body");
    txtBody = MakeControl<QPlainTextEdit>(picAddNote, "txtBody", 120, 900, 5160, 2580);
    Caption(picAddNote, "lblImportance", 120, 3600, "Importance:");
    cmbImportance = MakeControl<QComboBox>(picAddNote, "cmbImportance", 1200, 3555, 2040, 315);
    cmdSave = MakeControl<QPushButton>(picAddNote, "cmdSave", 120, 3960, 1335, 375, QStringLiteral("Save"));
    cmdBack = MakeControl<QPushButton>(picAddNote, "cmdBack", 1560, 3960, 1335, 375, QStringLiteral("Back"));
    cmdDelete = MakeControl<QPushButton>(picAddNote, "cmdDelete", 4680, 3960, 480, 375, QStringLiteral("X"));
    picAddNote->hide();
    // Hidden in its own right, so showing picAddNote does not bring it back; it needs a show of
    // its own.
    cmdDelete->hide();
    CloseOnEscape(this);

    OnClick(this, cmdAdd, "cmdAdd_Click", [] { AddNote(); });
    OnClick(this, cmdClose, "cmdClose_Click", [] { UnloadNoteWindow(); });
    OnClick(this, cmdSave, "cmdSave_Click", [] { SaveNote(); });
    OnClick(this, cmdBack, "cmdBack_Click", [] { LeaveNote(); });
    OnClick(this, cmdDelete, "cmdDelete_Click", [] { DeleteChosenNote(); });
    connect(lstNotes, &QListWidget::itemDoubleClicked, this,
            [] { Guard(kModule, "lstNotes_DblClick", [] { OpenChosenNote(); }); });
    // The body holds at most as much as a note keeps.
    connect(txtBody, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtBody->toPlainText();
        if (text.size() <= kBodyLength)
            return;
        // setPlainText raises textChanged again, but the text is then at most 1000 long and the
        // nested call returns at the test. A paste that makes 1200 characters keeps the first
        // 1000.
        txtBody->setPlainText(text.left(kBodyLength));
        // Replacing the text puts the cursor at the start, where further typing would go in front.
        txtBody->moveCursor(QTextCursor::End);
    });
}

// Meant to run once for each form: the importance entries are appended, so a second run would list
// them twice.
void FrmNote::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Note)"));
    setWindowIcon(ProgramIcon());
    // The captions count from 1 but the box's indexes from 0, which matches the importance
    // SendSaveNote takes: "2 - Important" is index 1.
    for (const char *line : {"1 - Regular", "2 - Important", "3 - Critical"})
        cmbImportance->addItem(QString::fromLatin1(line));
    cmbImportance->setCurrentIndex(0);
    // It stays above the game window, in the middle of the screen.
    OwnWindow(this, frmOV(), OwnedPlace::OwnPlace);
    CentreWindow(this);
}

// The close is accepted before the guarded unload, so the window's closing does not depend on how
// the unload ends.
void FrmNote::closeEvent(QCloseEvent *e)
{
    e->accept();
    Guard(kModule, "Form_Unload", [] { UnloadNoteWindow(); });
}

FrmNote *frmNote() { return g_Form.Get(); }
bool frmNoteLoaded() { return g_Form.Loaded(); }
void UnloadNoteWindow() { g_Form.Unload(); }

} // namespace ov
