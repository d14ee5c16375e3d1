// The frame every content editor window is built on. The window edits a copy
// of one record, never the table entry itself: Open fills the copy and the
// controls anew from the table each time, Cancel throws the copy away (after
// asking, when the controls were changed), and only Save writes it back and
// sends it. Save collects the controls into a fresh copy and checks that: a
// refused save (the connection down, or the record has a problem) leaves the
// editor's copy as it was, so a field the window does not write goes back as
// received whatever was chosen in between. A stored value that a control
// cannot show is fitted into its range and the window says so in its notice
// line.
//
// An editor on the frame (the sign editor is the smallest example):
//   class FrmSignEditor : public RecordEditor<Sign> {
//       FrmSignEditor();         // controls by MakeControl, PlaceNotice(...),
//                                // WireSave(cmdSubmit, "cmdSubmit_Click"), WireCancel(cmdCancel, ...)
//       void Fill() override;    // Edit -> controls (Fit() for values a control cannot hold)
//       void Collect(SignRec &r) override; // controls -> r (a copy of Edit)
//       Refusal Problem(const SignRec &r) const override; // optional: why r cannot be saved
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
#include <utility>
#include <vector>

namespace ov {

// What a Save while disconnected says, in every editor (the script editor's too).
inline constexpr const char *kNotConnectedSaveText =
    "You are not connected to the server: the record was not saved. It is still open in the editor.";

// Why a record cannot be saved: the message, and its box's title when it is
// not the game name. Empty text: it can be saved.
struct Refusal {
    Refusal() = default;
    Refusal(std::string message, std::string boxTitle = {}) : text(std::move(message)), title(std::move(boxTitle)) {}
    Refusal(const char *message) : text(message) {}
    bool empty() const { return text.empty(); }

    std::string text;
    std::string title;
};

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
    // Ok: the controls into a fresh copy, which is checked; only a copy that
    // passes becomes the editor's copy and goes into the table, then the save
    // request, the flag cleared, the window unloaded. False, with a message and
    // the window still open and its copy untouched, when the connection is
    // down or the check objects.
    bool Save();
    // Save, then the kind's open request, so the picker comes back.
    void SaveAndReturn();
    // Clears the flag and unloads the window; nothing is sent or stored. When
    // the window holds changes (Changed), it first asks whether to throw them
    // away; No keeps the window open. True when the window was unloaded.
    bool Cancel();
    // Whether a save now would store something else than a save right after
    // opening would have (a number box holding no number changes nothing).
    virtual bool Changed() = 0;

    // A line for the notice (Fill adds them; Open shows them).
    void Notice(const std::string &line);
    // The value, fitted into lo..hi; a value outside is noticed as `what` and its value.
    int32_t Fit(const char *what, int64_t value, int32_t lo, int32_t hi);
    const std::vector<std::string> &Notices() const { return notices_; }

protected:
    virtual void Load() = 0;  // table entry -> copy
    virtual void Store() = 0; // copy -> table entry
    virtual void Fill() = 0;  // copy -> controls
    // The controls into a fresh copy of the editor's copy; why that cannot be
    // saved, or empty when it can (the fresh copy is then kept by Keep).
    virtual Refusal Stage() = 0;
    virtual void Keep() = 0; // the copy Stage made becomes the editor's copy
    virtual void Filled() = 0; // after Fill: what the controls say on opening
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
    void CancelClicked() { Cancel(); }
    void Unload();

    EditorKind kind_;
    const char *formName_;
    std::function<void()> unload_;
    int32_t index_ = 0;
    std::vector<std::string> notices_;
};

// An editor of one record: `Edit` is its copy. Collect fills a copy of Edit
// from the controls and Problem checks that copy; Edit changes only when the
// check passed.
template <typename Rec>
class CopyEditor : public EditorFrame {
public:
    using EditorFrame::EditorFrame;

    Rec Edit;

    bool Changed() override
    {
        Rec now = Edit;
        Collect(now);
        return !(now == opened_);
    }

protected:
    virtual void Collect(Rec &r) = 0; // controls -> r
    virtual Refusal Problem(const Rec &) const { return {}; }

    Refusal Stage() final
    {
        staged_ = Edit;
        Collect(staged_);
        return Problem(staged_);
    }
    void Keep() final { Edit = staged_; }
    void Filled() final
    {
        opened_ = Edit;
        Collect(opened_);
    }

private:
    Rec staged_{};
    Rec opened_{}; // what the controls said on opening, collected
};

// An editor of one table: `Edit` is its copy of the record at Index().
template <auto &Table>
class RecordEditor : public CopyEditor<std::remove_cvref_t<decltype(Table[0])>> {
public:
    using Rec = std::remove_cvref_t<decltype(Table[0])>;
    using CopyEditor<Rec>::CopyEditor;

protected:
    void Load() override { this->Edit = Table[this->Index()]; }
    void Store() override { Table[this->Index()] = this->Edit; }
};

} // namespace ov
