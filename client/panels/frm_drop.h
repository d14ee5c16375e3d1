// The drop dialog frmDrop: how many of a stack to drop, chosen with eight step
// buttons or typed. Modal; OK sends one drop, Cancel nothing. Its rules are
// the DropChoice ones (panels/amounts.h); the window shows the choice.
#pragma once

#include "panels/amounts.h"
#include "platform/ui/controls.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

namespace ov {

class FrmDrop : public QDialog {
    Q_OBJECT
public:
    FrmDrop();

    void Form_Load();
    void Step_Click(int32_t delta); // cmdPlus1_Click ... cmdMinus1000_Click
    void OptAdd_Click();
    void optText_Click();
    void RefreshAmount();
    void cmdOk_Click();
    void cmdCancel_Click();

    int32_t InvNum; // the slot the dialog drops from, fixed while it is open
    DropChoice choice;

    ClickLabel *lblName, *lblAmount, *lblStatus;
    QRadioButton *OptAdd, *optText;
    std::array<QPushButton *, 4> cmdPlus;  // + 1, + 10, + 100, + 1000
    std::array<QPushButton *, 4> cmdMinus; // - 1, - 10, - 100, - 1000
    QLineEdit *txtAmount;
    QPushButton *cmdOK, *cmdCancel;

private:
    int32_t Held() const;
    void ShowMode();
};

FrmDrop *frmDrop();
bool frmDropLoaded();

// Loads the dialog for inventory slot `slot` (its load takes the slot), and
// unloads it; a new load starts afresh.
FrmDrop *LoadDropDialog(int32_t slot);
void UnloadDropDialog();

// Shows the dialog for inventory slot `slot` and waits until it closes; it is
// unloaded then.
void OpenDropDialog(int32_t slot);

} // namespace ov
