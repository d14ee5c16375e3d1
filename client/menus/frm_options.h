// The options window. Start-up loads it unshown; its boxes are the live
// settings that the rest of the client reads.
#pragma once

#include "platform/ui/control_values.h"

#include <QCheckBox>
#include <QScrollBar>

namespace ov {

class FrmOptions : public PictureForm {
    Q_OBJECT
public:
    FrmOptions();

    QCheckBox *chkDisableNight, *chkDisableAutorun, *chkMusic, *chkSFX, *chkChatBubble, *chkNpcName, *chkHPBar,
        *chkShowFps, *chkVisualInv, *chkWinMax, *chkPMWindow, *chkPlayerNames, *chkLogChat, *chkTimestamps,
        *chkWASD, *chkItemDescriptions, *chkBlockPMs;
    QScrollBar *scrlVolume; // 1..255
    ClickLabel *lblVolume;
    ImageBox *imgRenderValue; // marker over the frame-rate bar
};

FrmOptions *frmOptions();

} // namespace ov
