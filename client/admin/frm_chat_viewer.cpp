// The chat viewer's controls; unticking the pause lets the queued lines in.
#include "admin/frm_chat_viewer.h"

#include "core/globals.h"
#include "gameplay/chat_output.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmChatViewer> g_Form;

} // namespace

FrmChatViewer::FrmChatViewer()
{
    setObjectName("frmChatViewer");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Chat Viewer)"));
    SetWidth(this, 7800, Scale::Twips);
    SetHeight(this, 5400, Scale::Twips);
    txtChat = MakeControl<QTextEdit>(this, "txtChat", 120, 120, 7440, 4440);
    txtChat->setReadOnly(true);
    lstChat = MakeControl<QListWidget>(this, "lstChat", 0, 0, 600, 600);
    lstChat->hide();
    chkPause = MakeControl<QCheckBox>(this, "chkPause", 120, 4680, 1800, 255, QStringLiteral("Pause"));
    connect(chkPause, &QCheckBox::toggled, this, [](bool paused) {
        if (!paused)
            ReplayViewerQueue();
    });
}

FrmChatViewer *frmChatViewer() { return g_Form.Get(); }
bool frmChatViewerLoaded() { return g_Form.Loaded(); }

} // namespace ov
