// The main window's controls at their design places (twips); the skin places
// them at start-up and the game code gives them their behaviour.
#include "gameplay/frm_ov.h"

#include "core/globals.h"
#include "gameplay/chat_output.h"
#include "gameplay/npc_convo.h"
#include "panels/inventory_grid.h"
#include "panels/shop_window.h"
#include "panels/side_panels.h"
#include "platform/font_families.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QImage>
#include <QPainter>

namespace ov {
namespace {

// Creates the main window's controls at fixed twip positions and keeps them in member pointers
// that the rest of the program works through. The constructor sizes the window, makes the game
// view, runs the builders in turn and calls ConnectEvents when those pointers are set. Box, Label,
// Image and ChatBox wrap MakeControl for the recurring kinds of control. Siblings made later lie
// above earlier ones, so the order of the builders also decides what covers what. The one window
// sits in g_Form and is reached through frmOV().
FormSlot<FrmOV> g_Form;

// Hiding is explicit because Qt then keeps the child hidden when its parent is shown; a panel made
// with hidden = true appears when it is shown itself.
PictureForm *Box(QWidget *parent, const char *name, double l, double t, double w, double h, bool hidden = false)
{
    auto *p = MakeControl<PictureForm>(parent, name, l, t, w, h);
    if (hidden)
        p->hide();
    return p;
}

// The leave dialog is a panel of its own over the game view: a dark ground
// with a light edge, so its text reads over any map.
const QColor kLeaveGround(28, 30, 48);
const QColor kLeaveText(240, 240, 240);

// drawRect with a one-pixel pen covers one pixel more than the width and height given, hence the
// minus 1. The leave dialog is 3000 x 1200 twips, 200 x 80 pixels at 15 twips each, so a rectangle
// of 199 x 79 puts the edge on the outermost pixels.
QPixmap LeavePanelPicture(const QSize &size)
{
    QPixmap p(size);
    p.fill(kLeaveGround);
    QPainter painter(&p);
    painter.setPen(QColor(200, 200, 220));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return p;
}

// The caption is read as Latin-1, so literals passed here must stay within that set. Labels made
// without one start empty and get their text at run time.
ClickLabel *Label(QWidget *parent, const char *name, double l, double t, double w, double h,
                  const char *caption = "")
{
    return MakeControl<ClickLabel>(parent, name, l, t, w, h, QString::fromLatin1(caption));
}

ImageBox *Image(QWidget *parent, const char *name, double l, double t, double w, double h)
{
    auto *img = MakeControl<ImageBox>(parent, name, l, t, w, h);
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// The chat boxes all take this one rectangle, so they cover each other and just one should be
// visible at a time. It ends at 6240 + 2040 = 8280, clear of the entry line at 8400.
LineBox *ChatBox(QWidget *parent, const char *name)
{
    auto *box = MakeControl<LineBox>(parent, name, 120, 6240, 7680, 2040);
    box->SetMaximumLines(kChatBoxLines);
    // The chat's console colours are made for a dark box.
    SetBackColor(box, Qt::black);
    SetForeColor(box, Qt::white);
    return box;
}

} // namespace

// picScreen is made first so that the pop-ups placed over the same area lie above it. A new
// builder belongs before ConnectEvents, so that its controls exist by then.
FrmOV::FrmOV()
{
    setObjectName("frmOV");
    // The game's name, until the server names its own.
    setWindowTitle(FromAnsi(GameName));
    // With the hints spelled out, the title bar gets the buttons named here, so dropping one
    // removes that button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // 12000 twips are 800 pixels. BuildPanels puts the inventory strip at left 12000, just past
    // this edge, so the two numbers must change together.
    SetWidth(this, 12000, Scale::Twips);
    SetHeight(this, 9390, Scale::Twips);
    setWindowIcon(ProgramIcon());
    picScreen = Box(this, "picScreen", 165, 240, 7665, 5760); // (11, 16) pixels, 511 x 384
    BuildPanels();
    BuildShop();
    BuildToolbar();
    BuildChat();
    BuildPopups();
    BuildStaffFrames();
    ConnectEvents();
}

// The pop-ups made with Box start hidden, and their children appear with them unless hidden
// separately. The two timers get a name and an interval but do not tick until something starts
// them.
void FrmOV::BuildPopups()
{
    // Spans 7920 to 11970, so it lies over the right-hand column with the toolbar and side panels.
    // It is made after them and therefore covers them while visible.
    picMapEditor = new MapEditorPanel(this);
    SetLeft(picMapEditor, 7920, Scale::Twips);
    SetTop(picMapEditor, 0, Scale::Twips);
    SetWidth(picMapEditor, 4050, Scale::Twips);
    SetHeight(picMapEditor, 9135, Scale::Twips);
    picBook = Box(this, "picBook", 1200, 600, 5400, 4200, true);
    lblHeader = Label(picBook, "lblHeader", 240, 120, 4920, 360);
    lblPage1 = Label(picBook, "lblPage1", 240, 600, 2400, 3000);
    lblPage1->setWordWrap(true);
    lblPage2 = Label(picBook, "lblPage2", 2760, 600, 2400, 3000);
    lblPage2->setWordWrap(true);
    lblBookNumber = Label(picBook, "lblBookNumber", 0, 0, 300, 240);
    // Hidden separately from the book, as is lblBack below: showing picBook does not bring either
    // of them up.
    lblBookNumber->hide();
    lblBack = Label(picBook, "lblBack", 240, 3720, 2400, 240, "Back to Book Editor");
    lblBack->hide();
    lblClose = Label(picBook, "lblClose", 2760, 3720, 2400, 240, "Close Book");

    picSign = Box(this, "picSign", 1200, 600, 5400, 4200, true);
    // Each shadow lies 45 twips left of and below its text, under it.
    auto signPair = [this](ClickLabel *&top, ClickLabel *&btm, const char *topName, const char *btmName, double t) {
        // The shadow must be made before the text, since the later sibling lies on top; the other
        // way round the shadow would cover the letters. For t = 240 it goes to (195, 285), three
        // pixels left and three down. Both pointers are references, so the call fills the members
        // themselves.
        btm = Label(picSign, btmName, 240 - 45, t + 45, 4920, 420);
        top = Label(picSign, topName, 240, t, 4920, 420);
        for (ClickLabel *l : {top, btm}) {
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setFont(FaceFont("Arial", 14.25));
        }
        SetForeColor(top, QColor(255, 192, 128));
        SetForeColor(btm, Qt::black);
    };
    signPair(lblNameTop, lblNameBtm, "lblNameTop", "lblNameBtm", 240);
    // Replaces the black that signPair has just set, so it has to follow that call. The name's
    // shadow is dark grey, the line shadows stay black.
    SetForeColor(lblNameBtm, QColor(64, 64, 64));
    signPair(lblLine1Top, lblLine1Btm, "lblLine1Top", "lblLine1Btm", 1080);
    signPair(lblLine2Top, lblLine2Btm, "lblLine2Top", "lblLine2Btm", 1680);
    signPair(lblLine3Top, lblLine3Btm, "lblLine3Top", "lblLine3Btm", 2280);
    imgExit = Image(picSign, "imgExit", 4920, 3720, 360, 360);

    picNpcConvo = Box(this, "picNpcConvo", 1200, 3600, 5400, 2160, true);
    picNpcConvo->autoSize = true;
    picNpcConvoSprite = Box(picNpcConvo, "picNpcConvoSprite", 120, 120, 480, 480);
    lblNpcMsg = Label(picNpcConvo, "lblNpcMsg", 720, 120, 4560, 720);
    lblNpcMsg->setWordWrap(true);
    // The five answer lines share one object name, so the index property is what tells a handler
    // which was clicked. Their tops run from 900 to 1860 and the last ends at 2100, inside the
    // 2160 of the panel.
    for (int i = 0; i < 5; ++i) {
        lblYourMsg[i] = Label(picNpcConvo, "lblYourMsg", 720, 900 + i * 240, 4560, 240);
        lblYourMsg[i]->setProperty("index", i);
    }
    // Shares some space with the right end of the fifth answer line. Being made later it lies on
    // top and gets the clicks there.
    lblCloseNpcConvo = Label(picNpcConvo, "lblCloseNpcConvo", 4440, 1920, 840, 240, "Goodbye");
    tmrBlt = new QTimer(this);
    tmrBlt->setObjectName("tmrBlt");
    tmrBlt->setInterval(kConvoSpriteMs);

    picLogout = Box(this, "picLogout", 2400, 2400, 3000, 1200, true);
    // The picture is painted to the panel's present size, so the panel must be sized before this
    // line and the picture made again if that size changes.
    picLogout->SetPicture(LeavePanelPicture(picLogout->size()));
    SureLeave = Label(picLogout, "SureLeave", 120, 180, 2760, 255, "Are you sure you want to leave?");
    SureLeave->setAlignment(Qt::AlignCenter);
    Logout = Label(picLogout, "Logout", 600, 720, 600, 255, "Yes");
    NotLogout = Label(picLogout, "NotLogout", 1800, 720, 600, 255, "No");
    // The ground is dark, so all three texts need the light colour to be readable. The two answers
    // are then centred and given the hand cursor, which the question does not get.
    for (ClickLabel *l : {SureLeave, Logout, NotLogout})
        SetForeColor(l, kLeaveText);
    for (ClickLabel *l : {Logout, NotLogout}) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
    }

    // A hidden holder for pictures: SaveScreenshot sets the captured image here and reads it back
    // before writing the file.
    ScreenShot = Box(this, "ScreenShot", 0, 0, 480, 480, true);
    tmrRequest = new QTimer(this);
    tmrRequest->setObjectName("tmrRequest");
    tmrRequest->setInterval(1000);
}

// The frames are 735 twips high but 720 apart, so each overlaps the next by 15 twips, one pixel,
// and their borders meet. Hiding a frame hides the box inside it, so showing the frame is enough
// to bring both back.
void FrmOV::BuildStaffFrames()
{
    auto frame = [this](const char *name, const char *caption, double top) {
        auto *f = MakeControl<QGroupBox>(this, name, 8520, top, 1575, 735, QString::fromLatin1(caption));
        f->hide();
        return f;
    };
    fraPlayerName = frame("fraPlayerName", "PlayerName", 240);
    cmbPlayer = MakeControl<QComboBox>(fraPlayerName, "cmbPlayer", 120, 240, 1335, 360);
    fraSpriteNum = frame("fraSpriteNum", "Sprite Number", 960);
    // HotkeysAct compares the focus with this box, txtMapNum and txtPlayerNameGuild so that typing
    // in them does not set off letter hotkeys. A new text box that takes letters needs adding
    // there too.
    txtSpriteNum = MakeControl<QLineEdit>(fraSpriteNum, "txtSpriteNum", 120, 240, 1335, 360);
    fraMapNum = frame("fraMapNum", "Map Number", 1680);
    txtMapNum = MakeControl<QLineEdit>(fraMapNum, "txtMapNum", 120, 240, 1335, 360);
}

void FrmOV::BuildPanels()
{
    // The six panels from picPlayerGuild to picEquipment share this rectangle and all start
    // hidden. Whoever shows one must hide the others, or the one made later covers it.
    const double menuLeft = 8160, menuTop = 3120, w = 3600, h = 3720;
    picPlayerGuild = Box(this, "picPlayerGuild", menuLeft, menuTop, w, h, true);
    // The three arrays are read with the same index and must keep the same order; moving an entry
    // in one of them would give a button another's name or caption. The third holds the addresses
    // of the members, so the loop stores each new button in its own field.
    const char *guildNames[5] = {"cmdQuitGuild", "cmdInvite", "cmdPromote", "cmdDemote", "cmdDisgrace"};
    const char *guildCaptions[5] = {"Quit Guild", "Invite", "Promote", "Demote", "Disgrace"};
    ColorButton **guildButtons[5] = {&cmdQuitGuild, &cmdInvite, &cmdPromote, &cmdDemote, &cmdDisgrace};
    for (int i = 0; i < 5; ++i) {
        *guildButtons[i] = MakeControl<ColorButton>(picPlayerGuild, guildNames[i], 600, 720 + i * 480, 2400, 375,
                                                    QString::fromLatin1(guildCaptions[i]));
        (*guildButtons[i])->setFlat(true);
    }
    // Three lines above the buttons.
    // "None" until the Guild button fills them.
    lblGuildName = Label(picPlayerGuild, "lblGuildName", 240, 105, 3120, 195, "None");
    lblGuildStatus = Label(picPlayerGuild, "lblGuildStatus", 240, 315, 3120, 195, "None");
    lblGuildLevel = Label(picPlayerGuild, "lblGuildLevel", 240, 510, 3120, 195, "None");
    lblPlayerName = Label(picPlayerGuild, "lblPlayerName", 240, 3120, 1200, 240, "Player Name:");
    txtPlayerNameGuild = MakeControl<QLineEdit>(picPlayerGuild, "txtPlayerNameGuild", 1440, 3090, 1920, 300);
    // The name label and its entry box are hidden on their own, so opening the guild panel leaves
    // them out until they are shown explicitly.
    lblPlayerName->hide();
    txtPlayerNameGuild->hide();

    picPlayerSpells = Box(this, "picPlayerSpells", menuLeft, menuTop, w, h, true);
    lstSpells = MakeControl<QListWidget>(picPlayerSpells, "lstSpells", 240, 240, 3120, 2640);
    lblCast = Label(picPlayerSpells, "lblCast", 240, 3000, 600, 240, "Cast");
    lblForget = Label(picPlayerSpells, "lblForget", 960, 3000, 720, 240, "Forget");
    lblUp = Label(picPlayerSpells, "lblUp", 240, 3300, 1500, 240, "Up");
    lblDown = Label(picPlayerSpells, "lblDown", 1815, 3300, 1500, 240, "Down");
    lblSpellsCancel = Label(picPlayerSpells, "lblSpellsCancel", 2640, 3000, 600, 240, "Close");

    picOldInv = Box(this, "picOldInv", menuLeft, menuTop, w, h, true);
    lstInv = MakeControl<QListWidget>(picOldInv, "lstInv", 240, 240, 3120, 3240);

    const double oseLeft = 8160, oseTop = 3120;
    picPlayerStats = Box(this, "picPlayerStats", oseLeft, oseTop, w, h, true);
    lblLvl = Label(picPlayerStats, "lblLvl", 1290, 720, 855, 240);
    lblSTR = Label(picPlayerStats, "lblSTR", 510, 1200, 855, 240);
    lblDEF = Label(picPlayerStats, "lblDEF", 2070, 1200, 855, 240);
    lblSPEED = Label(picPlayerStats, "lblSPEED", 510, 1620, 855, 240);
    lblMAGI = Label(picPlayerStats, "lblMAGI", 2070, 1620, 855, 240);
    lblBlock = Label(picPlayerStats, "lblBlock", 2070, 2070, 855, 240);
    lblCrit = Label(picPlayerStats, "lblCrit", 510, 2070, 855, 240);
    lblPK = Label(picPlayerStats, "lblPK", 480, 120, 615, 240);
    lblPK->hide();
    lblPoints2 = Label(picPlayerStats, "lblPoints2", 1920, 240, 615, 240);
    lblPoints2->hide();

    picOnline = Box(this, "picOnline", oseLeft, oseTop, w, h, true);
    lstPlayers = MakeControl<QListWidget>(picOnline, "lstPlayers", 1200, 120, 1935, 2460);
    lblOnline = Label(picOnline, "lblOnline", 240, 2700, 2400, 240);

    picEquipment = Box(this, "picEquipment", oseLeft, oseTop, w, h, true);
    // One left and top pair per equipment slot, in index order: slot 2 goes to (360, 1680). The
    // boxes share a name and carry their slot in the index property, so reordering the rows moves
    // slots on the screen.
    const double equipPlace[6][2] = {{1370, 590}, {1370, 1260}, {360, 1680}, {2390, 1650}, {360, 960}, {2400, 960}};
    for (int i = 0; i < 6; ++i) {
        picEquip[i] = Box(picEquipment, "picEquip", equipPlace[i][0], equipPlace[i][1], 495, 495);
        picEquip[i]->setProperty("index", i);
    }
    lblWepDur = Label(picEquipment, "lblWepDur", 240, 2205, 720, 195);
    lblArmorDur = Label(picEquipment, "lblArmorDur", 1260, 1800, 735, 195);
    lblHelmDur = Label(picEquipment, "lblHelmDur", 1260, 1080, 735, 195);
    lblShieldDur = Label(picEquipment, "lblShieldDur", 2340, 2175, 735, 195);

    // The grid lies in the strip beyond the window's normal width (800 pixels).
    picInv = Box(this, "picInv", 12000, 0, kInventoryStripTwips, 9390, true);
    SetBackColor(picInv, Qt::black);
    // The red selection frame, slightly larger than 480 twips and hidden until an item is
    // selected.
    SelectedItem = MakeControl<ShapeBox>(picInv, "SelectedItem", 30, 30, 500, 500);
    SelectedItem->borderColor = QColor(255, 0, 0);
    SelectedItem->borderWidth = 2;
    SelectedItem->hide();
    // Each box takes its place from InventoryBoxPlace and carries its number, 0 to 99, in the
    // index property, as the shared name cannot tell them apart.
    for (int i = 0; i < 100; ++i) {
        const TwipsPlace at = InventoryBoxPlace(i);
        picInvItem[i] = Box(picInv, "picInvItem", at.left, at.top, kInventoryBoxTwips, kInventoryBoxTwips);
        picInvItem[i]->setProperty("index", i);
    }
    // The frame was made before the hundred boxes, so they would lie over it; raising it once they
    // all exist puts it on top.
    SelectedItem->raise();
}

void FrmOV::BuildShop()
{
    picTradeWindow = Box(this, "picTradeWindow", 1200, 600, 5400, 4200, true);
    // The pairs hold the addresses of the two timer members, so the loop fills the members and not
    // copies. Once started, each would tick every 50 ms, up to 20 times a second.
    for (auto [timer, name] : {std::pair{&tmrTrade, "tmrTrade"}, std::pair{&tmrBank, "tmrBank"}}) {
        *timer = new QTimer(this);
        (*timer)->setObjectName(name);
        (*timer)->setInterval(50);
    }
    picTradeWindow->autoSize = true;
    imgFix = Image(picTradeWindow, "imgFix", 4200, 3600, 960, 420);
    // The shop window measures in pixels: these places are pixels written as twips.
    lblStats = Label(picTradeWindow, "lblStats", 495, 405, 4275, 210);
    // Same place as the twips above: 33 x 15 = 495 and 27 x 15 = 405. These later calls win, so a
    // move has to be made here.
    SetLeft(lblStats, 33, Scale::Pixels);
    SetTop(lblStats, 27, Scale::Pixels);
    lblTradeCancel = Label(picTradeWindow, "lblTradeCancel", 4920, 65, 255, 255, "X");
    lblShopName = Label(picTradeWindow, "lblShopName", 1440, 75, 2415, 255);
    lblShopName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblShopName->setFont(FaceFont("Verdana", 9.75));
    lblStats->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStats->setFont(FaceFont("Verdana", 9));
    // The whole width of the window, between the last row of slots and the
    // Fix button: the shop's hint is longer than the 3900 twips it was drawn with.
    lblShopInstructions = Label(picTradeWindow, "lblShopInstructions", 120, 3345, 5160, 240);
    lblShopInstructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblShopInstructions->setFont(FaceFont("Verdana", 6.75));
    for (ClickLabel *l : {lblShopName, lblStats, lblShopInstructions})
        SetForeColor(l, Qt::white);
    // The number of slots follows the size of the array, and TradeSlotPlace must have a place for
    // each index. A slot is 480 twips, or 32 pixels, square.
    for (int i = 0; i < static_cast<int>(picTradeItem.size()); ++i) {
        const TwipsPlace at = TradeSlotPlace(i);
        PictureForm *slot = Box(picTradeWindow, "picTradeItem", at.left, at.top, 480, 480);
        slot->setProperty("index", i);
        SetBackColor(slot, Qt::black);
        picTradeItem[static_cast<size_t>(i)] = slot;
    }

    // The option popup floats over the shop window; a white rule under its
    // header.
    picTradeOptions = Box(this, "picTradeOptions", 0, 0, 1095, 1755, true);
    // The popup is 1095 twips wide, 73 pixels, so the rule from x = 0 to 72 spans it fully. Its y
    // of 16 is 240 twips, right where the header label ends.
    QPixmap ground(picTradeOptions->size());
    ground.fill(Qt::black);
    QPainter rule(&ground);
    rule.setPen(Qt::white);
    rule.drawLine(0, 16, 72, 16);
    // Painting has to end before the pixmap is handed on, as Qt does not allow for a pixmap being
    // copied while a painter is active on it.
    rule.end();
    picTradeOptions->SetPicture(ground);
    lblOptions = Label(picTradeOptions, "lblOptions", 120, 0, 900, 240, "Options");
    struct Option {
        ClickLabel **label;
        const char *name, *caption;
        double top;
    };
    // One row per option: the member to fill, its name, caption and top. The tops are 210 to 240
    // twips apart and the labels 255 high, so neighbours overlap a little and the lower one, made
    // later, gets the shared strip.
    const Option options[] = {
        {&lblValue, "lblValue", "Value", 300},        {&lblBuy1, "lblBuy1", "Buy 1", 510},
        {&lblBuy10, "lblBuy10", "Buy 10", 750},       {&lblBuyX, "lblBuyX", "Buy X", 980},
        {&lblExamine, "lblExamine", "Examine", 1200}, {&lblCancel, "lblCancel", "Cancel", 1420},
    };
    // As wide as the popup lets them: "Examine" in 9.75-point Verdana is
    // wider than the 800 twips the options were drawn with.
    for (const Option &o : options)
        *o.label = Label(picTradeOptions, o.name, 120, o.top, 960, 255, o.caption);
    for (ClickLabel *l : {lblOptions, lblValue, lblBuy1, lblBuy10, lblBuyX, lblExamine, lblCancel}) {
        l->setFont(FaceFont("Verdana", 9.75));
        SetForeColor(l, Qt::white);
    }
}

void FrmOV::BuildToolbar()
{
    struct Tool {
        ImageBox **control;
        const char *name;
    };
    // The order here is the order on the screen, seven icons to a row, so inserting an entry
    // shifts all that follow it.
    const Tool tools[] = {
        {&imgInventory, "imgInventory"}, {&imgWorn, "imgWorn"},       {&imgWeb, "imgWeb"},
        {&imgOpenPM, "imgOpenPM"},       {&imgGuild, "imgGuild"},     {&imgOnlineList, "imgOnlineList"},
        {&imgOptions, "imgOptions"},     {&imgQuit, "imgQuit"},       {&imgStats, "imgStats"},
        {&imgSecurity, "imgSecurity"},   {&imgSpells, "imgSpells"},   {&imgTrain, "imgTrain"},
        {&imgTrade, "imgTrade"},         {&imgPM, "imgPM"},
    };
    int i = 0;
    // The remainder of i by 7 gives the column and the quotient the row. imgSecurity is entry 9:
    // column 2, row 1, so left 8160 + 1080 = 9240 and top 7080 + 540 = 7620.
    for (const Tool &t : tools) {
        *t.control = Image(this, t.name, 8160 + (i % 7) * 540, 7080 + (i / 7) * 540, 480, 480);
        ++i;
    }
    picHP = Box(this, "picHP", 8565, 690, 360, 360);
    picHP->autoSize = true;
    picMP = Box(this, "picMP", 8565, 1125, 360, 360);
    picMP->autoSize = true;
    lblHP = Label(this, "lblHP", 10020, 780, 345, 240);
    lblHPPercent = Label(this, "lblHPPercent", 11235, 780, 345, 240);
    lblMP = Label(this, "lblMP", 10020, 1215, 345, 240);
    lblMPPercent = Label(this, "lblMPPercent", 11235, 1215, 345, 240);
    lblSP = Label(this, "lblSP", 10020, 1680, 345, 240);
    lblSPPercent = Label(this, "lblSPPercent", 11235, 1680, 345, 240);
    lblExp = Label(this, "lblExp", 9540, 2130, 855, 240);
    lblTNL = Label(this, "lblTNL", 9900, 2550, 120, 240);
    lblPoints = Label(this, "lblPoints", 11220, 2550, 375, 240);
    lblGameName = Label(this, "lblGameName", 8160, 120, 3600, 360);
    lblTarget = Label(this, "lblTarget", 8160, 2880, 1800, 240);
    lblTarget2 = Label(this, "lblTarget2", 9960, 2880, 1800, 240);
}

// The tabs end at 6015 + 210 = 6225, just above the boxes at 6240. Six boxes lie on the same spot
// and five are hidden, which leaves txtChat showing at the start. txtPMChat has no tab among the
// five made here.
void FrmOV::BuildChat()
{
    tabDefaultChat = Image(this, "tabDefaultChat", 240, 6015, 1065, 210);
    tabMapChat = Image(this, "tabMapChat", 1320, 6015, 765, 210);
    tabGlobalChat = Image(this, "tabGlobalChat", 2055, 6015, 1110, 210);
    tabGuildChat = Image(this, "tabGuildChat", 3165, 6015, 975, 210);
    tabAdminChat = Image(this, "tabAdminChat", 4140, 6015, 1050, 210);
    txtChat = ChatBox(this, "txtChat");
    txtAdminChat = ChatBox(this, "txtAdminChat");
    txtGlobalChat = ChatBox(this, "txtGlobalChat");
    txtGuildChat = ChatBox(this, "txtGuildChat");
    txtMapChat = ChatBox(this, "txtMapChat");
    txtPMChat = ChatBox(this, "txtPMChat");
    for (LineBox *box : {txtAdminChat, txtGlobalChat, txtGuildChat, txtMapChat, txtPMChat})
        box->hide();
    // Whether this line is enabled also steers the keyboard: ChatLineOff reads it, and while it is
    // disabled W, A, S and D walk and letter hotkeys can act.
    txtMSG = MakeControl<QLineEdit>(this, "txtMSG", 120, 8400, 7680, 300);
    // Enabled by the options (WASD off) or by Enter (WASD on).
    txtMSG->setEnabled(false);
}

FrmOV *frmOV() { return g_Form.Get(); }
// Asks the slot without calling Get, so code that may run before the window exists can test for it
// first.
bool frmOVLoaded() { return g_Form.Loaded(); }

} // namespace ov
