// The attribute dialog frmMapStuff: a borderless window over the main window
// that shows the one panel of the attribute being chosen, asks for its values
// and stores them for the painter on OK. It exists only while it is open:
// every opening builds it anew, so it always starts from its design values.
#pragma once

#include "mapeditor/editor_tool.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <vector>

namespace ov {

class FrmMapStuff : public QWidget {
    Q_OBJECT
public:
    FrmMapStuff();

    // ---- Warp and door ----
    PictureForm *picMapWarp;
    QLineEdit *txtMap;
    QScrollBar *scrlX, *scrlY;
    ClickLabel *lblX, *lblY;
    QPushButton *cmdMapWarpOk, *cmdMapWarpCancel;
    // ---- Item ----
    PictureForm *picMapItem;
    QComboBox *cmbItem;
    QLineEdit *txtItemSearch, *txtValue;
    QPushButton *cmdItemSearch, *cmdMapItemOk, *cmdMapItemCancel;
    // ---- Key ----
    PictureForm *picMapKey;
    QComboBox *cmbKey, *cmbKey2, *cmbKeyUN;
    QLineEdit *txtSearch;
    QCheckBox *chkTake;
    QPushButton *cmdSearch, *cmdMapKeyOk, *cmdMapKeyCancel;
    // ---- Heal ----
    PictureForm *picHeal;
    QCheckBox *chkHealsHP, *chkHealsMP, *chkHealsSP;
    QPushButton *cmdHealOK, *cmdHealCancel;
    // ---- Damage ----
    PictureForm *picTileDamage;
    QScrollBar *scrlDamage, *scrlArmorNum;
    ClickLabel *lblDamage, *lblArmorItem, *lblArmorNum;
    QPushButton *cmdTileDmgOk, *cmdTileDmgCancel;
    // ---- Sign ----
    PictureForm *picMapSign;
    QComboBox *cmbSign;
    QLineEdit *txtSignSearch;
    QPushButton *cmdSignSearch, *cmdMapSignOk, *cmdMapSignCancel;
    // ---- Shop ----
    PictureForm *picMapShop;
    QComboBox *cmbShop;
    QLineEdit *txtShopSearch;
    QCheckBox *chkOpenShop;
    QPushButton *cmdShopSearch, *cmdShopOK, *cmdShopCancel;
    // ---- NPC spawn ----
    PictureForm *picNpcSpawn;
    QRadioButton *Option1, *Option2;
    QComboBox *cmbNpcNum, *cmbMapNpcNum;
    std::vector<int32_t> MapNpcSlot; // the slot number of each cmbMapNpcNum entry
    QPushButton *cmdSaveNpc, *cmdCloseNpc;
    // ---- Direction block: Check1..4 players, Check5..8 arrows (Up, Down, Left, Right) ----
    PictureForm *picDirBlock;
    std::array<QCheckBox *, 8> Check{};
    QPushButton *cmdDirBlockOk, *cmdDirBlockCancel;
    // ---- Key open ----
    PictureForm *picKeyOpen;
    QScrollBar *scrlKeyOpenX, *scrlKeyOpenY;
    ClickLabel *lblKeyOpenX, *lblKeyOpenY;
    QComboBox *cmbKeyOpenTime;
    QPushButton *cmdKeyOpenOk, *cmdKeyOpenCancel;

    // The panel of each kind, and its window height in twips.
    PictureForm *Panel(AttributePanel panel) const;

private:
    void BuildWarp();
    void BuildItem();
    void BuildKey();
    void BuildHeal();
    void BuildDamage();
    void BuildSign();
    void BuildShop();
    void BuildNpcSpawn();
    void BuildDirBlock();
    void BuildKeyOpen();
    void ConnectEvents();
};

// The open dialog (made when missing), whether one is open, and closing it.
FrmMapStuff *frmMapStuff();
bool frmMapStuffLoaded();
void UnloadMapStuff();

// Opens the dialog anew on the panel, its lists filled and their first entry chosen.
void OpenAttributePanel(AttributePanel panel);

// The Key Open panel, when open, shows the door last picked on the map.
void SyncKeyOpenPanel();

// The panels' window heights in twips.
int AttributePanelHeight(AttributePanel panel);

} // namespace ov
