// The staff chat viewer: every chat line the server mirrors to the top staff
// level, each in its colour, and a pause during which new lines wait in a
// queue and are written out in order when it ends. The box keeps the newest
// kViewerLines lines and the queue the newest kViewerQueue; a queued line
// keeps its text and its colour code apart.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"

#include <QCheckBox>
#include <QListWidget>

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
    QCheckBox *chkPause;  // drawn as a toggle button
};

FrmChatViewer *frmChatViewer();
bool frmChatViewerLoaded();

// Writes the queued lines out in order and empties the queue.
void ReplayViewerQueue();

} // namespace ov
