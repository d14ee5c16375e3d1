// The map properties dialog frmMapProperties: the header of the map being
// edited (name, neighbours, moral, shop, music with a test button, weather,
// boot point, indoors and respawn) on its "General" tab and the NPC of each
// of the 14 map slots on its "Npcs" tab. It is filled from the live map when
// it opens and writes into it on OK; nothing is sent until the map is saved.
#pragma once

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <array>

namespace ov {

class FrmMapProperties : public QDialog {
    Q_OBJECT
public:
    FrmMapProperties();

    QTabWidget *tabMapProperties;
    QPushButton *cmdOk, *cmdCancel;
    // ---- General ----
    QLineEdit *txtName, *txtUp, *txtDown, *txtLeft, *txtRight;
    QComboBox *cmbMoral, *cmbShop, *cmbWeather;
    QLineEdit *txtSearch;
    QPushButton *cmdSearch;
    QScrollBar *scrlMusic;
    ClickLabel *lblMusic;
    QPushButton *cmdTest;
    QLineEdit *txtBootMap, *txtBootX, *txtBootY;
    QCheckBox *chkIndoors, *chkMapRespawn;
    // ---- Npcs ----
    std::array<QComboBox *, 14> cmbNpc{};
    std::array<QPushButton *, 14> cmbCopy{};
    int32_t CopiedNpc = 0; // the NPC number a Copy keeps for the next Paste

    // Fills the General tab from the live map (the window's load).
    void Form_Load();
    // The first switch from "General" to "Npcs" fills the NPC lists.
    void tabMapProperties_Click(int previousTab);
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdTest_Click();
    void cmdSearch_Click();
    void cmbCopy_Click(int index);

private:
    QWidget *BuildGeneral();
    QWidget *BuildNpcs();
    void ConnectEvents();
    int shownTab_ = 0;
};

FrmMapProperties *frmMapProperties();
bool frmMapPropertiesLoaded();
// Shows the dialog (filled from the map), or brings it to the front.
void ShowMapProperties();
// Closes it without writing anything.
void UnloadMapProperties();

} // namespace ov
