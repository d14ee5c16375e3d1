// The staff dialog that warns, kicks or bans a player with a reason. The staff
// panel's buttons and the chat commands "/warn", "/kick" and "/ban" open it
// with the action chosen and the name filled in (OpenManageDialog).
#pragma once

#include "platform/ui/controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace ov {

class FrmManage : public PictureForm {
    Q_OBJECT
public:
    FrmManage();
    void Form_Load();

    QRadioButton *optBan, *optKick, *optWarn;
    QGroupBox *fraManage;
    QLabel *lblName, *lblReason;
    QLineEdit *txtName; // 20 characters at most
    QLineEdit *txtReason;
    QPushButton *cmdManage, *cmdCancel;

    // The frame's and the button's captions for the chosen action.
    void Retitle();
};

FrmManage *frmManage();
bool frmManageLoaded();
void UnloadManage();

enum class ManageAction { Ban, Kick, Warn };

// Shows the dialog (set up when it was not loaded), chooses the action and
// puts the name in; with a name the reason box takes the focus, else the name box.
void OpenManageDialog(ManageAction action, std::string_view name);

// The Manage button: refuses without a player or a connection; a ban asks
// first. Sends the chosen request with the trimmed name and reason and
// closes the dialog; answers whether it sent.
bool ManageOk();

} // namespace ov
