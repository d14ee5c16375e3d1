// The options window. Start-up loads it unshown; its boxes are the live
// settings that the rest of the client reads. Two pages (General, Graphics)
// share one place; Ok stores the settings, Cancel reads the stored ones back.
#pragma once

#include "platform/ui/control_values.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace ov {

class FrmOptions : public PictureForm {
    Q_OBJECT
public:
    FrmOptions();
    void Form_Load();

    ClickLabel *Label3;
    std::array<ClickLabel *, 2> lblOptions; // the page tabs: General, Graphics
    std::array<PictureForm *, 2> picOptions; // the pages
    QPushButton *cmdOptionsCancel, *cmdOptionsOk, *cmdClearChat;

    // General page
    QCheckBox *chkPlayerNames, *chkNpcName, *chkHPBar, *chkMusic, *chkChatBubble, *chkSFX, *chkVisualInv,
        *chkItemDescriptions, *chkBlockPMs, *chkPMWindow, *chkWinMax, *chkLogChat, *chkTimestamps, *chkWASD,
        *chkDisableNight, *chkDisableAutorun;
    QScrollBar *scrlVolume; // 1..255
    ClickLabel *lblVolume;

    // Graphics page
    QCheckBox *chkShowFps;
    QWidget *picRenderBorder;
    ImageBox *imgRenderBar;
    ImageBox *imgRenderValue; // the knob over the frame-rate bar
    ClickLabel *lblResetDefault;

protected:
    // The window has no close box; a close request from the window manager
    // hides it as Cancel does, since the window is never unloaded.
    void closeEvent(QCloseEvent *e) override;
};

FrmOptions *frmOptions();

} // namespace ov
