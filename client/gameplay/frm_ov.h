// The main game window. Its client area measures in pixels; the side panels
// inside it measure in twips, the shop window in pixels. The controls carry the
// names the skin loader and the game code use.
#pragma once

#include "mapeditor/map_editor_panel.h"
#include "platform/ui/color_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <cstdint>

namespace ov {

class FrmOV : public PictureForm {
    Q_OBJECT
public:
    FrmOV();

    // ---- Events (their logic lives in the gameplay modules) ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp(int keyCode, int shift);
    void Form_KeyPress(int keyAscii);
    void picScreen_GotFocus();
    void picScreen_MouseDown(int button, int shift, float x, float y);
    void picScreen_MouseMove(int button, int shift, float x, float y);
    // Static: data may arrive before the window is made.
    static void Socket_DataArrival(int64_t bytesTotal);
    void tmrRequest_Timer();
    void Logout_Click();
    void NotLogout_Click();
    // The chat area (frm_ov_chat_events.cpp)
    void tabDefaultChat_Click();
    void tabMapChat_Click();
    void tabGlobalChat_Click();
    void tabGuildChat_Click();
    void tabAdminChat_Click();
    void ChatBox_GotFocus(); // any chat box but txtPMChat
    void txtChat_MouseDown(int button, int shift, float x, float y);
    void txtMSG_Click();

    // ---- Window state ----
    int32_t ItemSelected = 0;  // shop or bank slot last pressed, from 0
    int32_t InvNum = 0;        // the inventory list's slot last pressed, from 1

    // ---- The view and the pop-ups over it ----
    PictureForm *picScreen;
    MapEditorPanel *picMapEditor; // the map editor's palette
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
    ClickLabel *SureLeave, *Logout, *NotLogout;
    PictureForm *ScreenShot; // holds a screenshot on its way to the file; never shown
    QTimer *tmrRequest;      // asks once for statistics and spells when the window is first shown

    // ---- The staff panel's frames read by the keys and the player handler ----
    QGroupBox *fraPlayerName, *fraSpriteNum, *fraMapNum;
    QComboBox *cmbPlayer;
    QLineEdit *txtSpriteNum, *txtMapNum;

    // ---- The guild panel's texts and player box (inside picPlayerGuild) ----
    ClickLabel *lblGuildName, *lblGuildStatus, *lblGuildLevel, *lblPlayerName;
    QLineEdit *txtPlayerNameGuild;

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
    ShapeBox *SelectedItem; // the red frame round the grid box last pressed

    // ---- The shop and bank window (pixels inside) ----
    PictureForm *picTradeWindow;
    QTimer *tmrTrade, *tmrBank; // one runs while the window shows a shop, the other the bank
    ImageBox *imgFix;
    ClickLabel *lblStats, *lblTradeCancel, *lblShopName, *lblShopInstructions;
    std::array<PictureForm *, 45> picTradeItem; // slot i: row i / 9, column i % 9

    // ---- The shop's option popup, over the shop window (twips inside) ----
    PictureForm *picTradeOptions;
    ClickLabel *lblOptions, *lblValue, *lblBuy1, *lblBuy10, *lblBuyX, *lblExamine, *lblCancel;

    // ---- Toolbar, vitals and status on the window itself (pixels) ----
    ImageBox *imgInventory, *imgWorn, *imgWeb, *imgOpenPM, *imgGuild, *imgOnlineList, *imgOptions, *imgQuit,
        *imgStats, *imgSecurity, *imgSpells, *imgTrain, *imgTrade, *imgPM;
    PictureForm *picHP, *picMP;
    ClickLabel *lblHP, *lblHPPercent, *lblMP, *lblMPPercent, *lblSP, *lblSPPercent, *lblExp, *lblTNL, *lblPoints;
    ClickLabel *lblGameName, *lblTarget, *lblTarget2;

    // ---- Chat ----
    LineBox *txtChat, *txtAdminChat, *txtGlobalChat, *txtGuildChat, *txtMapChat, *txtPMChat;
    QLineEdit *txtMSG;
    ImageBox *tabDefaultChat, *tabMapChat, *tabGlobalChat, *tabGuildChat, *tabAdminChat;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildPopups();
    void BuildStaffFrames();
    void ConnectEvents();
    void ConnectChatEvents();
    void FilterChatEvent(QObject *watched, QEvent *event);
    void BuildPanels();
    void BuildShop();
    void BuildToolbar();
    void BuildChat();
};

FrmOV *frmOV();
bool frmOVLoaded();

} // namespace ov
