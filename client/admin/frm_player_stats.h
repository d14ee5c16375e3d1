// The staff statistics editor: looks a character up by name or by account,
// shows what the server's reply brought and sends the changed record back.
// The password box is masked and read-only: the save returns exactly the
// password the reply brought, and the window never shows or logs it.
#pragma once

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace ov {

class FrmPlayerStats : public PictureForm {
    Q_OBJECT
public:
    FrmPlayerStats();
    void Form_Load();

    ClickLabel *lblName, *lblIP;
    QLineEdit *txtSearchName, *txtAccount;
    QPushButton *cmdSearch, *cmdAcctSearch;
    QLineEdit *txtName, *txtPass, *txtSerial, *txtLevel, *txtExp, *txtPK, *txtSTR, *txtDEF, *txtSPEED, *txtMAGI,
        *txtPOINTS, *txtGuild, *txtGuildAcronym, *txtGuildAccess;
    QComboBox *cmbClass;
    QPushButton *cmdSave, *cmdCancel;
};

FrmPlayerStats *frmPlayerStats();
bool frmPlayerStatsLoaded();
void UnloadPlayerStats();

// Fills the window from the record the statistics message stored
// (core/panel_state.h): the class list from the class table (names with
// letters), the texts and numbers, the chosen class. A class row the list
// does not have is refused (the boxes after it keep theirs).
void RefreshPlayerStatsWindow();

// The search buttons: the trimmed box as the name to look up.
void SearchPlayerStats(const std::string &name);

// Save: the first check that fails says why and keeps the window open (empty:
// all is well); then the record is sent and the window closes.
std::string PlayerStatsProblem();
bool SavePlayerStats();

} // namespace ov
