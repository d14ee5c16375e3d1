// The frame every content editor window is built on. The window edits a copy
// of one record, never the table entry itself: Open fills the copy and the
// controls anew from the table each time, Cancel throws the copy away, and
// only Save writes it back and sends it. Save is refused, with a message and
// the window left open, while the connection is down or the record has a
// problem; a stored value that a control cannot show is fitted into its range
// and the window says so in its notice line.
//
// An editor on the frame (the sign editor is the smallest example):
//   class FrmSignEditor : public RecordEditor<Sign> {
//       FrmSignEditor();         // controls by MakeControl, PlaceNotice(...),
//                                // WireSave(cmdSubmit, "cmdSubmit_Click"), WireCancel(cmdCancel, ...)
//       void Fill() override;    // Edit -> controls (Fit() for values a control cannot hold)
//       void Collect() override; // controls -> Edit
//       std::string Problem() const override; // optional: why Edit cannot be saved
//   };
//   void SignEditorInit() { frmSignEditor()->Open(EditorIndex); }
// Its record message handler stores the record and calls the Init routine when
// TakeAskedRecord says the record was asked for (editor_flow.h).
#pragma once

#include "editors/editor_flow.h"
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace ov {

class EditorFrame : public QDialog {
public:
    // `unload` drops the window from its form slot (the next use makes it anew).
    EditorFrame(EditorKind kind, const char *formName, std::function<void()> unload);

    ClickLabel *lblNotice; // what the window changed or does not know about the record; hidden when nothing

    EditorKind Kind() const { return kind_; }
    const char *FormName() const { return formName_; }
    // The number of the record the window edits.
    int32_t Index() const { return index_; }

    // Fills the window from record n and shows it. Modal, it returns when the
    // window closes; a modal editor already showing is left as it is.
    void Open(int32_t n, bool modal = true);
    // Ok: the controls into the copy, the copy into the table, the save
    // request, the flag cleared, the window unloaded. False, with a message and
    // the window still open, when the connection is down or Problem() objects.
    bool Save();
    // Save, then the kind's open request, so the picker comes back.
    void SaveAndReturn();
    // Clears the flag and unloads the window; nothing is sent or stored.
    void Cancel();

    // A line for the notice (Fill adds them; Open shows them).
    void Notice(const std::string &line);
    // The value, fitted into lo..hi; a value outside is noticed as `what` and its value.
    int32_t Fit(const char *what, int64_t value, int32_t lo, int32_t hi);
    const std::vector<std::string> &Notices() const { return notices_; }

protected:
    virtual void Load() = 0;    // table entry -> copy
    virtual void Store() = 0;   // copy -> table entry
    virtual void Fill() = 0;    // copy -> controls
    virtual void Collect() = 0; // controls -> copy
    virtual std::string Problem() const { return {}; }
    virtual void Opened() {}  // after Fill, before showing: timers start
    virtual void Closing() {} // before the unload: timers stop

    // Buttons: each click runs under the guard with the window's and the procedure's names.
    void WireSave(QAbstractButton *button, const char *procedure);
    void WireSaveAndReturn(QAbstractButton *button, const char *procedure);
    void WireCancel(QAbstractButton *button, const char *procedure);
    // Where the notice line goes, in twips.
    void PlaceNotice(double left, double top, double width, double height);

    void reject() override;               // Escape: Cancel
    void closeEvent(QCloseEvent *e) override; // the window system's close: Cancel

private:
    void Wire(QAbstractButton *button, const char *procedure, void (EditorFrame::*action)());
    void SaveClicked() { Save(); }
    void Unload();

    EditorKind kind_;
    const char *formName_;
    std::function<void()> unload_;
    int32_t index_ = 0;
    std::vector<std::string> notices_;
};

// An editor of one table: `Edit` is its copy of the record at Index().
template <auto &Table>
class RecordEditor : public EditorFrame {
public:
    using Rec = std::remove_cvref_t<decltype(Table[0])>;
    using EditorFrame::EditorFrame;

    Rec Edit;

protected:
    void Load() override { Edit = Table[Index()]; }
    void Store() override { Table[Index()] = Edit; }
};

} // namespace ov
