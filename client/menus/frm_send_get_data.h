// The connecting window ("Sending Data"): a status line over the skin's picture.
#pragma once

#include "platform/ui/controls.h"

#include <QTimer>

#include <string>

namespace ov {

class FrmSendGetData : public PictureForm {
    Q_OBJECT
public:
    FrmSendGetData();
    void Form_Load();

    ClickLabel *lblStatus;
    ClickLabel *lblEsc;
    PictureForm *imgResize; // hidden; takes the picture's size
    QTimer *tmrResend;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

FrmSendGetData *frmSendGetData();
bool frmSendGetDataLoaded();

// Sets the status line from a status word ("gui", "connecting", ...) and lets
// pending events run so the caption is painted.
void SetStatus(const std::string &word);

} // namespace ov
