// The main game window. Its client area measures in pixels; the side panels
// inside it measure in twips, the shop window in pixels. The controls carry the
// names the skin loader and the game code use.
#pragma once

#include "platform/ui/color_button.h"
#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <array>

namespace ov {

class FrmOV : public PictureForm {
    Q_OBJECT
public:
    FrmOV();
    void Form_Load();

    // ---- The view and the pop-ups over it ----
    PictureForm *picScreen;
    PictureForm *picMapEditor;
    PictureForm *picBook;
    ClickLabel *lblHeader, *lblPage1, *lblPage2, *lblBookNumber, *lblBack, *lblClose;
    PictureForm *picSign;
    ClickLabel *lblNameTop, *lblNameBtm, *lblLine1Top, *lblLine1Btm, *lblLine2Top, *lblLine2Btm, *lblLine3Top,
        *lblLine3Btm;
    ImageBox *imgExit;
    PictureForm *picNpcConvo;
    PictureForm *picNpcConvoSprite;
    ClickLabel *lblNpcMsg, *lblCloseNpcConvo;
    std::array<ClickLabel *, 5> lblYourMsg;
    QTimer *tmrBlt;
    PictureForm *picLogout;
    ClickLabel *lblEdited;

    // ---- Side panels (twips inside) ----
    PictureForm *picPlayerGuild;
    ColorButton *cmdQuitGuild, *cmdInvite, *cmdPromote, *cmdDemote, *cmdDisgrace;
    PictureForm *picPlayerSpells;
    QListWidget *lstSpells;
    ClickLabel *lblCast, *lblForget, *lblUp, *lblDown, *lblSpellsCancel;
    PictureForm *picOldInv;
    QListWidget *lstInv;
    PictureForm *picPlayerStats;
    ClickLabel *lblLvl, *lblSTR, *lblDEF, *lblSPEED, *lblMAGI, *lblBlock, *lblCrit, *lblPK, *lblPoints2;
    PictureForm *picOnline;
    QListWidget *lstPlayers;
    ClickLabel *lblOnline;
    PictureForm *picEquipment;
    std::array<PictureForm *, 6> picEquip;
    ClickLabel *lblWepDur, *lblArmorDur, *lblHelmDur, *lblShieldDur;
    PictureForm *picInv;
    std::array<PictureForm *, 100> picInvItem;

    // ---- The shop and bank window (pixels inside) ----
    PictureForm *picTradeWindow;
    ImageBox *imgFix;
    ClickLabel *lblStats, *lblTradeCancel, *lblShopName;

    // ---- Toolbar, vitals and status on the window itself (pixels) ----
    ImageBox *imgInventory, *imgWorn, *imgWeb, *imgOpenPM, *imgGuild, *imgOnlineList, *imgOptions, *imgQuit,
        *imgStats, *imgSecurity, *imgSpells, *imgTrain, *imgTrade, *imgPM;
    PictureForm *picHP, *picMP;
    ClickLabel *lblHP, *lblHPPercent, *lblMP, *lblMPPercent, *lblSP, *lblSPPercent, *lblExp, *lblTNL, *lblPoints;
    ClickLabel *lblGameName, *lblTarget, *lblTarget2;

    // ---- Chat ----
    QTextEdit *txtChat, *txtAdminChat, *txtGlobalChat, *txtGuildChat, *txtMapChat, *txtPMChat;
    QLineEdit *txtMSG;
    ImageBox *tabDefaultChat, *tabMapChat, *tabGlobalChat, *tabGuildChat, *tabAdminChat;

private:
    void BuildPopups();
    void BuildPanels();
    void BuildShop();
    void BuildToolbar();
    void BuildChat();
};

FrmOV *frmOV();
bool frmOVLoaded();

} // namespace ov
