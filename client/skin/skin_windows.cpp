// LoadSkin's stages outside the main window: the connecting window, the window
// pictures, the marks of GUI-edit mode, the title window's buttons and the
// account menu window's panels.
#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "panels/frm_pm.h"
#include "platform/win1252.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

#include <QTextEdit>

namespace ov {
namespace {

// A window sized from its background through its hidden self-sizing box.
void PictureAndSize(PictureForm *window, PictureForm *imgResize, const char *name, int firstStep)
{
    // The call uses four step numbers, firstStep to firstStep + 3, so the caller's next number
    // must lie beyond them: 527 covers 527 to 530. A missing or invalid picture throws here,
    // before the window or its box has changed.
    Step(firstStep);
    const PictureFile picture = SkinPicture(name);
    window->SetPicture(picture);
    Step(firstStep + 1);
    // The box must hold the picture before its width and height are read back below; the window's
    // own size is not taken from the picture directly.
    imgResize->SetPicture(picture);
    Step(firstStep + 2);
    SetWidth(window, GetWidth(imgResize, Scale::Twips), Scale::Twips);
    Step(firstStep + 3);
    SetHeight(window, GetHeight(imgResize, Scale::Twips), Scale::Twips);
}

// One control's GUI-edit marks: a border, then (when given) a tool tip.
struct EditMark {
    QWidget *control;
    bool border;
    // Null leaves the control's tool tip as it is, just as a false border leaves its border.
    const char *tip;
};

void Mark(const EditMark &m, int step)
{
    // Border and tip share one number, so each table row counts as a single step.
    Step(step);
    if (m.border)
        SetBorderStyle(m.control, 1);
    if (m.tip)
        m.control->setToolTip(QString::fromLatin1(m.tip));
}

} // namespace

// Each Step call comes just before the work it numbers. When a skin key or picture fails, the
// exception leaves SkinStep on that number and nothing further down this function runs.
void LoadWindowPictures()
{
    Step(526);
    FrmSendGetData *sgd = frmSendGetData();
    sgd->setWindowTitle(FromAnsi(GameName));
    PictureAndSize(sgd, sgd->imgResize, "\\Loading", 527);
    Step(532);
    // [Menu] Font names the menu's font; no control takes it, so an empty
    // value simply means the default.
    std::string font = SkinGet("Menu", "Font");
    if (font.empty())
        font = "Verdana";
    Step(541);
    // SplitColour accepts whatever text it gets, and ColourOfParts judges it. An empty
    // MainFontColor becomes one empty part, so it fails at step 542, not 541; "10,300,0" gives the
    // colour 10, 255, 0.
    SplitColour(SkinGet("GENERAL", "MainFontColor"));
    Step(542);
    // Both labels convert the same ColourParts, so nothing between the two calls may split another
    // colour.
    SetForeColor(sgd->lblStatus, ColourOfParts());
    Step(543);
    SetForeColor(sgd->lblEsc, ColourOfParts());

    Step(545);
    // This panel gets its picture here, while LoadMenuPanelPictures only moves it to the corner.
    frmMenu()->picChangeIP->SetPicture(SkinPicture("\\ChangeIP"));
    FrmMainMenu *title = frmMainMenu();
    PictureAndSize(title, title->imgResize, "\\Menu", 546);
    Step(551);
    frmPM()->SetPicture(SkinPicture("\\PM"));
}

void LoadGuiEditMarks()
{
    // The step is recorded even when edit mode is off; the function then returns without touching
    // a control.
    Step(557);
    if (!GuiEditMode())
        return;
    FrmOV *ov = frmOV();
    FrmMenu *m = frmMenu();
    FrmMainMenu *t = frmMainMenu();
    // Row order decides the step number: the first row gets 558 and picBook, the fourth, gets 561.
    // A row inserted in the middle shifts the numbers of all rows after it.
    const EditMark marks[] = {
        {ov->picMapEditor, true, nullptr},
        {ov->picTradeWindow, true, nullptr},
        {ov->picNpcConvo, true, nullptr},
        {ov->picBook, true, nullptr},
        {ov->picOldInv, true, nullptr},
        {ov->imgInventory, true, nullptr},
        {ov->imgWeb, true, nullptr},
        {ov->imgOpenPM, true, nullptr},
        {ov->imgOptions, true, nullptr},
        {ov->imgOnlineList, true, nullptr},
        {ov->imgSecurity, true, nullptr},
        {ov->imgQuit, true, nullptr},
        {ov->imgPM, true, nullptr},
        {ov->imgGuild, true, nullptr},
        {ov->imgSpells, true, nullptr},
        {ov->imgWorn, true, nullptr},
        {ov->imgStats, true, nullptr},
        {ov->imgTrade, true, nullptr},
        {ov->imgTrain, true, nullptr},
        {ov->imgFix, true, nullptr},
        {ov->txtChat, true, nullptr},
        {ov->txtAdminChat, true, nullptr},
        {ov->txtGlobalChat, true, nullptr},
        {ov->txtGuildChat, true, nullptr},
        {ov->txtMapChat, true, nullptr},
        {ov->txtMSG, true, nullptr},
        {frmSendGetData()->lblStatus, true, nullptr},
        {m->lblRememberPass, false, "Menu - RememberPass"},
        {m->txtDeleteLogin, true, "Menu - DeleteLogin"},
        {m->txtDeletePassword, true, "Menu - DeletePass"},
        {m->txtLogin, true, "Menu - Login"},
        {m->txtPassword, true, "Menu - Pass"},
        {m->imgConnect, true, "Menu - Send"},
        {m->imgDeleteAccount, true, "Menu - DeleteAccountSend"},
        {m->imgChangeTcp, true, "Menu - Send"},
        {m->imgLoginCancel, true, "Menu - Cancel"},
        {m->imgDeleteAccountCancel, true, "Menu - DeleteAccountCancel"},
        {m->imgCancel, true, "Menu - ChangePassCancel"},
        {m->imgChange, true, "Menu - ChangePassSend"},
        {m->imgNew, true, "Menu - NewAccountSend"},
        {m->imgIPCancel, true, "Menu - Cancel"},
        {m->imgCreditCancel, true, "Menu - Credits"},
        {m->imgTrainCancel, true, "Menu - TrainCancel"},
        {m->imgTrain, true, "Menu - Train"},
        {m->imgNewCancel, true, "Menu - NewAccountCancel"},
        {m->imgAddChar, true, "Menu - AddChar"},
        {m->imgCreateCharCancel, true, "Menu - AddCharCancel"},
        {m->imgUseChar, true, nullptr},
        {m->imgNewChar, true, nullptr},
        {m->imgCharCancel, true, nullptr},
        {m->imgDelChar, true, nullptr},
        {m->imgFixCancel, true, "Menu - FixCancel"},
        {m->imgFixIt, true, "Menu - FixIt"},
        {t->imgLogin, true, "MainMenu - Login"},
        {t->imgPassword, true, "MainMenu - Password"},
        {t->imgNewAccount, true, "MainMenu - NewAccount"},
        {t->imgDeleteAccount, true, "MainMenu - DeleteAccount"},
        {t->imgChangeIP, true, "MainMenu - ChangeIP"},
        {t->imgCredits, true, "MainMenu - Credits"},
        {t->imgExit, true, "MainMenu - Exit"},
    };
    int step = 558;
    for (const EditMark &mark : marks)
        Mark(mark, step++);
}

// Every button reads four keys of [MainMenu] named by its prefix, so imgLogin takes LoginTop,
// LoginLeft, LoginHeight and LoginWidth. SkinPlace throws on an empty or non-numeric value: a bad
// PasswordLeft stops at step 669, with the login button already placed and the later buttons
// untouched.
void LoadTitleButtons()
{
    FrmMainMenu *t = frmMainMenu();
    struct Group {
        ImageBox *button;
        const char *prefix;
        // Groups start five apart but use four numbers: 663 to 666 for the login button, then 668
        // onwards for the next.
        int firstStep;
    };
    const Group groups[] = {
        {t->imgLogin, "Login", 663},           {t->imgPassword, "Password", 668},
        {t->imgNewAccount, "NewAccount", 673}, {t->imgDeleteAccount, "DeleteAccount", 678},
        {t->imgChangeIP, "ChangeIP", 683},     {t->imgCredits, "Credits", 688},
        {t->imgExit, "Exit", 693},
    };
    for (const Group &g : groups) {
        const std::string p = g.prefix;
        Step(g.firstStep);
        SetTop(g.button, SkinPlace("MainMenu", p + "Top"), Scale::Twips);
        Step(g.firstStep + 1);
        SetLeft(g.button, SkinPlace("MainMenu", p + "Left"), Scale::Twips);
        Step(g.firstStep + 2);
        SetHeight(g.button, SkinPlace("MainMenu", p + "Height"), Scale::Twips);
        Step(g.firstStep + 3);
        SetWidth(g.button, SkinPlace("MainMenu", p + "Width"), Scale::Twips);
    }
}

void LoadMenuPanelPictures()
{
    FrmMenu *m = frmMenu();
    struct Panel {
        PictureForm *panel;
        const char *picture;
        // Each panel uses this number for its picture and the next for its left edge, so the last
        // one, 1237, ends at 1238 and the code after the loop goes on at 1239.
        int step;
    };
    const Panel panels[] = {
        {m->picNewAccount, "\\NewAccount", 1223}, {m->picDeleteAccount, "\\DeleteAccount", 1225},
        {m->picFixItem, "\\FixItem", 1227},       {m->picCredits, "\\Credits", 1229},
        {m->picChars, "\\Chars", 1231},           {m->picChangePass, "\\ChangePass", 1233},
        {m->picTraining, "\\Training", 1235},     {m->picLogin, "\\Login", 1237},
    };
    Step(1222);
    for (const Panel &p : panels) {
        Step(p.step);
        p.panel->SetPicture(SkinPicture(p.picture));
        Step(p.step + 1);
        // Only the left edge is set for the panels of the table; picLogin alone among them also
        // gets its top set, below.
        SetLeft(p.panel, 0, Scale::Twips);
    }
    Step(1239);
    SetTop(m->picLogin, 0, Scale::Twips);
    Step(1240);
    SetLeft(m->picChangeIP, 0, Scale::Twips);
    Step(1241);
    SetTop(m->picChangeIP, 0, Scale::Twips);
    Step(1242);
    SetLeft(m->picNewCharacter, 0, Scale::Twips);
    Step(1243);
    SetTop(m->picNewCharacter, 0, Scale::Twips);
    Step(1245);
    // The window's size comes from picNewAccount's picture, so the loop above must have set it
    // first. The size is then read from the box in twips, as PictureAndSize does.
    m->imgResize->SetPicture(m->picNewAccount->PictureSource());
    Step(1246);
    SetWidth(m, GetWidth(m->imgResize, Scale::Twips), Scale::Twips);
    Step(1247);
    SetHeight(m, GetHeight(m->imgResize, Scale::Twips), Scale::Twips);
}

} // namespace ov
