// The chat viewer and its writer.
#include "admin/frm_chat_viewer.h"

#include "core/error_report.h"
#include "core/globals.h"
#include "core/guard.h"
#include "gameplay/chat_output.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QCloseEvent>

namespace ov {
namespace {

// While chkPause is up, AddViewerText writes a line straight to txtChat; while it is down, the
// line waits in lstChat. Releasing the button runs ReplayViewerQueue, which sends the queue
// through the same WriteLine, so a delayed line is written just as a direct one is.
FormSlot<FrmChatViewer> g_Form;
constexpr const char *kForm = "frmChatViewer";
constexpr int kCodeRole = Qt::UserRole;

// The line break goes in front of the text, so no break trails the newest line.
void WriteLine(FrmChatViewer *viewer, std::string_view text, int32_t code)
{
    // A code without a colour keeps the box's current one.
    AppendChatLine(viewer->txtChat, "\r\n" + std::string(text), code);
}

} // namespace

FrmChatViewer::FrmChatViewer()
{
    setObjectName(kForm);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    SetWidth(this, 5385, Scale::Twips);
    SetHeight(this, 5400, Scale::Twips);
    txtChat = MakeControl<LineBox>(this, "txtChat", 120, 120, 5175, 4695);
    txtChat->SetMaximumLines(kViewerLines);
    lstChat = MakeControl<QListWidget>(this, "lstChat", 0, 0, 600, 600);
    lstChat->hide();
    chkPause = MakeControl<QPushButton>(this, "chkPause", 120, 4920, 5175, 375, QStringLiteral("Pause"));
    chkPause->setCheckable(true);
    // toggled fires after the state has changed, in both directions. Going down needs no work
    // here, since AddViewerText asks isChecked for each line.
    connect(chkPause, &QPushButton::toggled, this, [](bool paused) {
        if (!paused)
            Guard(kForm, "chkPause_Click", [] { ReplayViewerQueue(); });
    });
}

void FrmChatViewer::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Chat Viewer)"));
    setWindowIcon(ProgramIcon());
    CentreWindow(this);
}

void FrmChatViewer::closeEvent(QCloseEvent *e)
{
    // Accepted before the unload; after Unload nothing here touches the event or a member.
    e->accept();
    Guard(kForm, "Form_Unload", [] { g_Form.Unload(); });
}

FrmChatViewer *frmChatViewer() { return g_Form.Get(); }
bool frmChatViewerLoaded() { return g_Form.Loaded(); }

void AddViewerText(std::string_view text, int32_t code)
{
    // Tested before the slot is asked for the form, so a dropped line does not open the viewer.
    if (code < 0) {
        // No colour code is negative: the line is dropped, reported once.
        static bool reported = false;
        if (!reported)
            ReportError("modText", "AddViewerText", errInternal,
                        "Invalid procedure call or argument: colour " + std::to_string(code));
        reported = true;
        return;
    }
    FrmChatViewer *viewer = frmChatViewer();
    if (!viewer->chkPause->isChecked()) {
        WriteLine(viewer, text, code);
        return;
    }
    // The newest lines are the ones worth reading when the pause ends.
    while (viewer->lstChat->count() >= kViewerQueue)
        delete viewer->lstChat->takeItem(0);
    // The trim above leaves at most 999 entries, so this one makes 1000 at most. takeItem hands
    // the entry's ownership over, hence the delete there.
    auto *entry = new QListWidgetItem(FromAnsi(text));
    entry->setData(kCodeRole, code);
    viewer->lstChat->addItem(entry);
}

void ReplayViewerQueue()
{
    FrmChatViewer *viewer = frmChatViewer();
    for (int i = 0; i < viewer->lstChat->count(); ++i) {
        const QListWidgetItem *entry = viewer->lstChat->item(i);
        WriteLine(viewer, ToAnsi(entry->text()), entry->data(kCodeRole).toInt());
    }
    // Cleared only after the loop, so the indexes stay valid while entries are read.
    viewer->lstChat->clear();
}

} // namespace ov
