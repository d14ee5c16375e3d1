// The staff chat viewer: every chat line the server mirrors to the top staff
// level, each in its colour, and a pause during which new lines wait in a
// queue and are written out in order when it ends. The box keeps the newest
// kViewerLines lines and the queue the newest kViewerQueue; a queued line
// keeps its text and its colour code apart. The close box unloads the window
// with its lines, queue and pause; the next line makes a new one, running.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"

#include <QListWidget>
#include <QPushButton>

namespace ov {

inline constexpr int kViewerLines = 1000;
inline constexpr int kViewerQueue = 1000;

class FrmChatViewer : public PictureForm {
    Q_OBJECT
public:
    FrmChatViewer();
    void Form_Load();

    LineBox *txtChat;
    QListWidget *lstChat; // the pause queue; never shown
    QPushButton *chkPause; // the pause switch, drawn as a toggle button: down while paused

protected:
    void closeEvent(QCloseEvent *e) override;
};

FrmChatViewer *frmChatViewer();
bool frmChatViewerLoaded();

// Writes the queued lines out in order and empties the queue.
void ReplayViewerQueue();

} // namespace ov
