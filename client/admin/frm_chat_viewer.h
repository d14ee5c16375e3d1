// The staff chat viewer: a box of the chat lines the server mirrors to staff,
// and its pause, during which the lines wait in a hidden list. Its other
// controls come with the administration tools.
#pragma once

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTextEdit>

namespace ov {

class FrmChatViewer : public PictureForm {
    Q_OBJECT
public:
    FrmChatViewer();

    QTextEdit *txtChat;
    QListWidget *lstChat; // the pause queue; never shown
    QCheckBox *chkPause;
};

FrmChatViewer *frmChatViewer();
bool frmChatViewerLoaded();

} // namespace ov
