// The private-message window: recipient list, conversation and entry line.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace ov {

class FrmPM : public PictureForm {
    Q_OBJECT
public:
    FrmPM();
    void Form_Load();

    QComboBox *cmbPlayerTo; // the recipient, from the players online
    LineBox *txtMSG;
    QLineEdit *txtSay;
    ImageBox *picOK, *picCancel; // send; close (hides)
    QLabel *lblPlayerName;       // hidden: the chosen recipient's name

protected:
    void closeEvent(QCloseEvent *e) override;
};

FrmPM *frmPM();
bool frmPMLoaded();

} // namespace ov
