// The staff window for one player's statistics. The statistics message fills
// it; its search and save buttons come with the administration tools. The
// password box holds the account password for the save request and never
// shows it.
#pragma once

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace ov {

class FrmPlayerStats : public PictureForm {
    Q_OBJECT
public:
    FrmPlayerStats();

    ClickLabel *lblName, *lblIP;
    QLineEdit *txtName, *txtLevel, *txtExp, *txtPK, *txtSTR, *txtDEF, *txtSPEED, *txtMAGI, *txtPOINTS, *txtGuild,
        *txtGuildAccess, *txtPass, *txtSerial, *txtGuildAcronym;
    QComboBox *cmbClass;
};

FrmPlayerStats *frmPlayerStats();
bool frmPlayerStatsLoaded();

// Fills the window from the record the statistics message stored
// (core/panel_state.h): the class list from the class table (names with
// letters), the texts and numbers, the chosen class. A class row the list
// does not have is refused (the boxes after it keep theirs).
void RefreshPlayerStatsWindow();

} // namespace ov
