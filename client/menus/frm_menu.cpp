// The account menu window's controls at their design places (twips, relative
// to their panel). The skin moves them; the menu flow gives them behaviour.
#include "menus/frm_menu.h"

#include "platform/ui/window_utils.h"
#include "menus/menu_accounts.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace ov {
namespace {

FormSlot<FrmMenu> g_Form;

// The shared start of the menu's panels: 353 by 284 pixels at the window's corner, on top of one
// another. They begin hidden, so nothing shows until one is opened, and two visible at once would
// overlap.
PictureForm *Panel(QWidget *parent, const char *name)
{
    auto *p = MakeControl<PictureForm>(parent, name, 0, 0, 5295, 4260);
    p->autoSize = true;
    p->hide();
    return p;
}

// Places are in twips relative to the parent, here a panel, so moving the panel carries its images
// along.
ImageBox *Image(QWidget *parent, const char *name, double l, double t, double w, double h)
{
    auto *img = MakeControl<ImageBox>(parent, name, l, t, w, h);
    img->stretch = true;
    img->setCursor(Qt::PointingHandCursor);
    return img;
}

// A one-line field: Tab moves on to the next box and is never typed, even
// where there is no next box to move to.
class OneLineBox : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Shift+Tab arrives as Backtab, so both are needed. Qt tries to move the focus before it
        // calls this method; the key gets here when no move was made, and ignoring it keeps it out
        // of the text.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
            e->ignore();
            return;
        }
        QTextEdit::keyPressEvent(e);
    }
};

// The default size is 192 by 30 pixels. Callers get a plain QTextEdit pointer, and Form_Load later
// finds the boxes by that type to make them transparent.
QTextEdit *RichBox(QWidget *parent, const char *name, double l, double t, double w = 2880, double h = 450)
{
    auto *box = MakeControl<OneLineBox>(parent, name, l, t, w, h);
    box->setFrameStyle(QFrame::NoFrame);
    // Without this, text longer than the field could bring up bars that cover much of its 30
    // pixels.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pasted text loses its fonts and colours and comes in as plain characters.
    box->setAcceptRichText(false);
    // By default a QTextEdit keeps Tab for itself. OneLineBox drops the key, so without this
    // setting Tab would neither type nor move on.
    box->setTabChangesFocus(true);
    return box;
}

ClickLabel *Label(QWidget *parent, const char *name, double l, double t, double w, double h,
                  const char *caption = "")
{
    return MakeControl<ClickLabel>(parent, name, l, t, w, h, QString::fromLatin1(caption));
}

} // namespace

// Builds the whole control tree once, hidden panel by hidden panel. Events are connected later, in
// Form_Load, when every control they could refer to exists.
FrmMenu::FrmMenu()
{
    setObjectName("frmMenu");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle("OV (Menu)");
    SetWidth(this, 5295, Scale::Twips);
    SetHeight(this, 4260, Scale::Twips);
    imgResize = MakeControl<PictureForm>(this, "imgResize", 0, 0, 15, 15);
    imgResize->autoSize = true;
    imgResize->hide();

    picLogin = Panel(this, "picLogin");
    // Qt's default Tab order follows creation, so the name box comes before the password box.
    // Reordering these calls changes how Tab walks through the panel.
    txtLogin = RichBox(picLogin, "txtLogin", 1800, 1440);
    txtPassword = RichBox(picLogin, "txtPassword", 1800, 2040);
    chkSavePass = MakeControl<QCheckBox>(picLogin, "chkSavePass", 1780, 1160, 200, 200);
    lblRememberPass = Label(picLogin, "lblRememberPass", 2000, 1110, 1605, 240, " Remember Pass");
    imgConnect = Image(picLogin, "imgConnect", 2040, 3000, 1140, 400);
    imgLoginCancel = Image(picLogin, "imgLoginCancel", 3480, 3000, 1020, 400);

    picChangeIP = Panel(this, "picChangeIP");
    txtIP = RichBox(picChangeIP, "txtIP", 1200, 1350, 3300, 435);
    txtPort = RichBox(picChangeIP, "txtPort", 1650, 2250, 3105, 435);
    imgChangeTcp = Image(picChangeIP, "imgChangeTcp", 720, 3480, 1140, 555);
    imgIPCancel = Image(picChangeIP, "imgIPCancel", 3240, 3480, 1380, 435);

    picNewAccount = Panel(this, "picNewAccount");
    txtNew = RichBox(picNewAccount, "txtNew", 1650, 2100, 2865, 450);
    txtNewPass = RichBox(picNewAccount, "txtNewPass", 1650, 2850, 2865, 450);
    imgNew = Image(picNewAccount, "imgNew", 600, 3480, 1620, 435);
    imgNewCancel = Image(picNewAccount, "imgNewCancel", 3240, 3480, 1260, 555);

    picChangePass = Panel(this, "picChangePass");
    txtName = RichBox(picChangePass, "txtName", 1650, 1480);
    txtPass = RichBox(picChangePass, "txtPass", 1650, 2100);
    txtAccountPass = RichBox(picChangePass, "txtAccountPass", 1650, 2850);
    imgChange = Image(picChangePass, "imgChange", 720, 3540, 1455, 375);
    imgCancel = Image(picChangePass, "imgCancel", 3360, 3540, 1095, 375);

    picDeleteAccount = Panel(this, "picDeleteAccount");
    txtDeleteLogin = RichBox(picDeleteAccount, "txtDeleteLogin", 1800, 1900);
    txtDeletePassword = RichBox(picDeleteAccount, "txtDeletePassword", 1800, 2500);
    imgDeleteAccount = Image(picDeleteAccount, "imgDeleteAccount", 720, 3480, 1500, 495);
    imgDeleteAccountCancel = Image(picDeleteAccount, "imgDeleteAccountCancel", 3240, 3480, 1380, 435);

    BuildCharacterList();

    picFixItem = Panel(this, "picFixItem");
    cmbItem = MakeControl<QComboBox>(picFixItem, "cmbItem", 1560, 2040, 3495, 315);
    cmbFix = MakeControl<QComboBox>(picFixItem, "cmbFix", 1560, 2400, 3495, 315);
    // A hidden list can still hold entries and a current position, but it takes no clicks and no
    // focus.
    cmbFix->hide();
    imgFixIt = Image(picFixItem, "imgFixIt", 600, 3480, 780, 555);
    imgFixCancel = Image(picFixItem, "imgFixCancel", 3360, 3480, 1260, 555);

    picTraining = Panel(this, "picTraining");
    imgTrain = Image(picTraining, "imgTrain", 720, 3480, 1020, 435);
    imgTrainCancel = Image(picTraining, "imgTrainCancel", 3360, 3480, 1140, 435);
    cmbStat = MakeControl<QComboBox>(picTraining, "cmbStat", 1560, 2040, 2400, 315);
    // Adding entries to an empty combo box makes Qt select entry 0, so the reset to -1 has to come
    // after this call.
    cmbStat->addItems({"Strength", "Defense", "Magic", "Speed"});
    cmbStat->setCurrentIndex(-1); // none chosen until the Train button fills the list

    picCredits = Panel(this, "picCredits");
    imgCreditCancel = Image(picCredits, "imgCreditCancel", 2160, 3720, 1380, 420);

    BuildNewCharacter();
    CloseOnEscape(this); // repair and training step back as the close does
}

// Lays out the three character slots as a stack: selection frame at the bottom, then shadows and
// texts, with the click images raised to the top at the end. Later siblings lie above earlier ones
// in Qt, so the order of creation is part of the layout.
void FrmMenu::BuildCharacterList()
{
    picChars = Panel(this, "picChars");
    imgCharCancel = Image(picChars, "imgCharCancel", 2160, 3720, 1140, 420);
    imgDelChar = Image(picChars, "imgDelChar", 1200, 3240, 3060, 420);
    imgNewChar = Image(picChars, "imgNewChar", 1320, 2760, 2700, 540);
    imgUseChar = Image(picChars, "imgUseChar", 1440, 2400, 2460, 420);
    // The frame starts on the first slot. It is created before the slot images and labels so that
    // it lies beneath them.
    shpCharSelect = MakeControl<ShapeBox>(picChars, "shpCharSelect", 960, 630, 4155, 585);
    shpCharSelect->borderColor = QColor(191, 205, 219);
    // The first slot ends at 630 + 585 = 1215 twips while the second starts at 1200, so they share
    // one row of pixels.
    imgChar1 = Image(picChars, "imgChar1", 975, 630, 4140, 585);
    imgChar2 = Image(picChars, "imgChar2", 975, 1200, 4140, 585);
    imgChar3 = Image(picChars, "imgChar3", 960, 1800, 4140, 585);

    // Tops of the three text rows in each slot, one entry per slot. For slot 0 the rows are at
    // 630, 825 and 1005. The ability labels reuse the first and last of these rows in columns
    // further right.
    const double nameTop[3] = {630, 1200, 1780};
    const double classTop[3] = {825, 1390, 1975};
    const double levelTop[3] = {1005, 1580, 2150};
    // Each text label has a black shadow copy a little right of and below it,
    // created first so that it lies underneath. The rows lie 12 pixels apart:
    // their text sits at the labels' tops, inside the slot's frame.
    auto pair = [this](std::array<ClickLabel *, 3> &text, std::array<ClickLabel *, 3> &shadow, const char *name,
                       const char *shadowName, double left, const double *tops, double dx, double dy) {
        for (int i = 0; i < 3; ++i) {
            // For slot 0's name the text sits at 1050, 630 and its shadow at 1060, 640.
            shadow[i] = Label(picChars, shadowName, left + dx, tops[i] + dy, 1600, 240);
            SetForeColor(shadow[i], Qt::black);
            // The three labels of a kind share one object name, so this property is what tells the
            // slots apart, counting from 0. Shadow and text carry the same number.
            shadow[i]->setProperty("index", i);
            text[i] = Label(picChars, name, left, tops[i], 1600, 240);
            text[i]->setProperty("index", i);
            for (ClickLabel *l : {shadow[i], text[i]})
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    };
    const double classShadowDy[3] = {15, 20, 20};
    pair(lblCharName, lblCharNameBG, "lblCharName", "lblCharNameBG", 1050, nameTop, 10, 10);
    pair(lblCharacterClass, lblCharacterClassBG, "lblCharacterClass", "lblCharacterClassBG", 1050, classTop, 15,
         classShadowDy[0]);
    pair(lblCharacterLevel, lblCharacterLevelBG, "lblCharacterLevel", "lblCharacterLevelBG", 1050, levelTop, 10, 10);
    // Strength and speed share the name's row, defense and magic the level's row, in two columns
    // starting at 2760 and 3840.
    pair(lblCharacterStrength, lblCharacterStrengthBG, "lblCharacterStrength", "lblCharacterStrengthBG", 2760,
         nameTop, 10, 10);
    pair(lblCharacterDefense, lblCharacterDefenseBG, "lblCharacterDefense", "lblCharacterDefenseBG", 2760, levelTop,
         10, 10);
    pair(lblCharacterSpeed, lblCharacterSpeedBG, "lblCharacterSpeed", "lblCharacterSpeedBG", 3840, nameTop, 10, 10);
    pair(lblCharacterMagi, lblCharacterMagiBG, "lblCharacterMagi", "lblCharacterMagiBG", 3840, levelTop, 10, 10);
    for (int i = 0; i < 3; ++i) {
        lblSprite[i] = Label(picChars, "lblSprite", 4800, nameTop[i], 300, 240);
        lblSprite[i]->setProperty("index", i);
        // Kept per slot but out of sight; a hidden label can still carry a text.
        lblSprite[i]->hide();
    }
    // The click areas lie over the row texts.
    imgChar1->raise();
    // Raised in slot order, so the second slot gets the pixel row it shares with the first.
    // Without raising, the labels created later would lie over the images and receive the clicks.
    imgChar2->raise();
    imgChar3->raise();
}

void FrmMenu::BuildNewCharacter()
{
    // Set up like the other panels but not through Panel, because its design place is 3405, 45
    // instead of the window's corner.
    picNewCharacter = MakeControl<PictureForm>(this, "picNewCharacter", 3405, 45, 5295, 4260);
    picNewCharacter->autoSize = true;
    picNewCharacter->hide();
    QWidget *p = picNewCharacter;
    imgAddChar = Image(p, "imgAddChar", 120, 3600, 2565, 435);
    imgCreateCharCancel = Image(p, "imgCreateCharCancel", 3960, 3600, 1245, 435);
    txtCharName = RichBox(p, "txtCharName", 1200, 960, 2880, 450);
    // The numbers start as "0" placeholders.
    lblSTR = Label(p, "lblSTR", 975, 2640, 600, 240, "0");
    lblDEF = Label(p, "lblDEF", 2355, 2640, 600, 240, "0");
    lblSPEED = Label(p, "lblSPEED", 3510, 2640, 600, 240, "0");
    lblMAGI = Label(p, "lblMAGI", 4815, 2640, 450, 240, "0");
    lblHP = Label(p, "lblHP", 600, 2160, 600, 240, "0");
    lblMP = Label(p, "lblMP", 1680, 2160, 600, 240, "0");
    lblSP = Label(p, "lblSP", 2640, 2160, 600, 240, "0");
    lblNewSprite = Label(p, "lblNewSprite", 4200, 960, 600, 240, "0");
    lblNewSprite->hide();
    // Each caption ends exactly where its number begins: 120 + 855 = 975 for strength, 1560 + 795
    // = 2355 for defense. Widening a caption means moving its number too.
    lblSTR2 = Label(p, "lblSTR2", 120, 2640, 855, 240, "Strength:");
    lblDEF2 = Label(p, "lblDEF2", 1560, 2640, 795, 240, "Defense:");
    lblSPEED2 = Label(p, "lblSPEED2", 2880, 2640, 630, 240, "Speed:");
    lblMAGI2 = Label(p, "lblMAGI2", 4140, 2640, 675, 240, "Magic:");
    lblHP2 = Label(p, "lblHP2", 120, 2160, 480, 240, "HP:");
    lblMP2 = Label(p, "lblMP2", 1200, 2160, 480, 240, "MP:");
    lblSP2 = Label(p, "lblSP2", 2160, 2160, 480, 240, "SP:");
    cmbClass = MakeControl<QComboBox>(p, "cmbClass", 1200, 1560, 2880, 315);
    // Radio buttons with the same parent exclude one another in Qt, so both must stay children of
    // this panel. They share a name and are told apart by the index set below.
    optGender[0] = MakeControl<QRadioButton>(p, "optGender", 1200, 3120, 1200, 255, QStringLiteral("Male"));
    optGender[1] = MakeControl<QRadioButton>(p, "optGender", 2640, 3120, 1200, 255, QStringLiteral("Female"));
    optGender[0]->setProperty("index", 0);
    optGender[1]->setProperty("index", 1);
    // One gender is chosen from the start, and exclusive buttons keep it so: a click can change
    // the choice but not clear it.
    optGender[0]->setChecked(true);
    cmbStartTown = MakeControl<QComboBox>(p, "cmbStartTown", 1200, 1980, 2880, 315);
    // At its design place the list spans 1980 to 2295 twips and crosses the row of points at 2160,
    // so showing it needs attention to the layout. Its label is hidden along with it.
    cmbStartTown->hide();
    lblStartTown = Label(p, "lblStartTown", 120, 1980, 1080, 240, "Starting Location:");
    lblStartTown->hide();
}

void FrmMenu::Form_Load()
{
    // The rich text boxes lie transparently over the panels' pictures. (A
    // palette, not a style sheet: a sheet per box costs a style of its own.)
    for (QTextEdit *box : findChildren<QTextEdit *>()) {
        // The text area is painted by the viewport, a separate child widget, so the setting goes
        // there and not on the box itself.
        box->viewport()->setAutoFillBackground(false);
        // palette() gives read-only access, so a copy is changed and set back; its other colours
        // stay as they were.
        QPalette palette = box->palette();
        palette.setBrush(QPalette::Base, Qt::transparent);
        box->setPalette(palette);
    }
    setWindowIcon(ProgramIcon());
    // Comes last, once the boxes have their final look.
    ConnectEvents();
}

void FrmMenu::closeEvent(QCloseEvent *e)
{
    // Borderless, but a window manager can still ask it to close: it steps
    // back to a window that stays visible instead of hiding the last one.
    e->ignore();
    // What follows a close request is decided there, not by Qt, since the ignored event leaves
    // this window as it is. Escape, set up in the constructor, leads the same way.
    CloseMenuWindow();
}

FrmMenu *frmMenu() { return g_Form.Get(); }
bool frmMenuLoaded() { return g_Form.Loaded(); }

} // namespace ov
