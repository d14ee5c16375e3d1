// The shared editor frame: open on a copy, save, save and return, cancel.
#include "editors/editor_frame.h"

#include "core/globals.h"
#include "core/guard.h"
#include "net/connection.h"
#include "platform/msgbox.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QCloseEvent>

namespace ov {

// Runs one editor window from opening to unloading, around steps that a derived editor supplies.
// Open drives Load, Fill, Filled and Opened in that order, with index_ set first because Load and
// Store find the record by it. Save drives Stage, Keep and Store, then hands the record number to
// the kind's save. Save and Cancel both finish by clearing the kind's open flag and calling the
// unload function given here. Wired buttons, Escape and the window system's close all arrive at
// these same routines under Guard.
EditorFrame::EditorFrame(EditorKind kind, const char *formName, std::function<void()> unload)
    : kind_(kind), formName_(formName), unload_(std::move(unload))
{
    setObjectName(QString::fromLatin1(formName));
    // A fixed dialog without a close box: Save or Cancel end it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblNotice = new ClickLabel(this);
    lblNotice->setObjectName("lblNotice");
    lblNotice->setWordWrap(true);
    SetForeColor(lblNotice, QColor(128, 0, 0));
    lblNotice->hide();
}

void EditorFrame::Open(int32_t n, bool modal)
{
    // Leaving before index_ changes matters: otherwise the edits on screen would later be stored
    // under another record's number.
    if (modal && isVisible())
        return;
    index_ = n;
    // Fill adds to this list, so lines from an earlier Open would otherwise show again.
    notices_.clear();
    Load();
    Fill();
    // Must follow Fill, because it collects the starting state from the controls. A value Fill had
    // to fit therefore does not count as a change by the user.
    Filled();
    std::string text;
    for (const std::string &line : notices_)
        text += (text.empty() ? "" : "\n") + line;
    lblNotice->setText(FromAnsi(text));
    lblNotice->setVisible(!text.empty());
    Opened();
    if (!isVisible())
        CentreWindow(this);
    if (modal) {
        setModal(true);
        exec();
        return;
    }
    show();
    raise();
    activateWindow();
}

bool EditorFrame::Save()
{
    if (!IsConnected()) {
        MsgBox(kNotConnectedSaveText, vbOKOnly | vbExclamation, GameName);
        return false;
    }
    const Refusal problem = Stage();
    if (!problem.empty()) {
        MsgBox(problem.text, vbOKOnly | vbExclamation, problem.title.empty() ? GameName : problem.title);
        return false;
    }
    // Keep comes before Store, since Store writes the editor's copy; the other way round the table
    // would receive the previous copy. The save request gets only the record number, so the table
    // is brought up to date first.
    Keep();
    Store();
    const EditorKindInfo &k = KindInfo(kind_);
    k.save(index_);
    *k.flag = false;
    Unload();
    return true;
}

void EditorFrame::SaveAndReturn()
{
    const EditorKind kind = kind_; // the window is on its way out after the save
    if (Save())
        KindInfo(kind).openRequest();
}

bool EditorFrame::Cancel()
{
    // Changed is tested first, so an untouched record closes without a question.
    if (Changed() && MsgBox("Throw away the changes you made to this record?", vbYesNo | vbQuestion, GameName) != vbYes)
        return false;
    *KindInfo(kind_).flag = false;
    Unload();
    return true;
}

void EditorFrame::Notice(const std::string &line)
{
    notices_.push_back(line);
}

int32_t EditorFrame::Fit(const char *what, int64_t value, int32_t lo, int32_t hi)
{
    if (value >= lo && value <= hi)
        return static_cast<int32_t>(value);
    // With limits 0 to 999, a stored 1200 becomes 999 and a stored -5 becomes 0, each with a
    // notice. The value arrives as 64 bits, so it is compared before it is narrowed.
    const int32_t fitted = value < lo ? lo : hi;
    Notice(std::string(what) + " " + std::to_string(value) + " lies outside " + std::to_string(lo) + " to " +
           std::to_string(hi) + ": shown as " + std::to_string(fitted) + ", and saved so.");
    return fitted;
}

void EditorFrame::WireSave(QAbstractButton *button, const char *procedure)
{
    Wire(button, procedure, &EditorFrame::SaveClicked);
}

void EditorFrame::WireSaveAndReturn(QAbstractButton *button, const char *procedure)
{
    Wire(button, procedure, &EditorFrame::SaveAndReturn);
}

void EditorFrame::WireCancel(QAbstractButton *button, const char *procedure)
{
    Wire(button, procedure, &EditorFrame::CancelClicked);
}

void EditorFrame::Wire(QAbstractButton *button, const char *procedure, void (EditorFrame::*action)())
{
    // Only the pointer to the procedure name is captured, not its text, so callers must pass a
    // string that outlives the button, such as a literal.
    connect(button, &QAbstractButton::clicked, this,
            [this, procedure, action] { Guard(formName_, procedure, [this, action] { (this->*action)(); }); });
}

void EditorFrame::PlaceNotice(double left, double top, double width, double height)
{
    SetLeft(lblNotice, left, Scale::Twips);
    SetTop(lblNotice, top, Scale::Twips);
    SetWidth(lblNotice, width, Scale::Twips);
    SetHeight(lblNotice, height, Scale::Twips);
}

void EditorFrame::reject()
{
    Guard(formName_, "cmdCancel_Click", [this] { Cancel(); });
}

void EditorFrame::closeEvent(QCloseEvent *e)
{
    // Ignoring the event keeps Qt from closing the window by itself; whether it goes is left to
    // Cancel, where the user may answer No.
    e->ignore();
    reject();
}

void EditorFrame::Unload()
{
    Closing();
    if (unload_)
        unload_();
}

} // namespace ov
