// The staff dialog that warns, kicks or bans a player: the chat commands
// "/warn", "/kick" and "/ban" open it with its action chosen and the name
// filled in. Its Manage button comes with the staff tools.
#pragma once

#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ov {

class FrmManage : public PictureForm {
    Q_OBJECT
public:
    FrmManage();

    QRadioButton *optWarn, *optKick, *optBan;
    QLineEdit *txtName; // 20 characters at most
    QLineEdit *txtReason;
    QPushButton *cmdManage;
};

FrmManage *frmManage();
bool frmManageLoaded();

} // namespace ov
