// The title window's buttons, keys and load.
#include "menus/frm_main_menu.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/ui/window_utils.h"
#include "menus/frm_gui.h"
#include "menus/frm_menu.h"
#include "menus/update_check.h"
#include "platform/msgbox.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/owned_window.h"
#include "platform/win1252.h"
#include "skin/skin_edit.h"
#include "skin/skin_values.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace ov {
namespace {

FormSlot<FrmMainMenu> g_Form;

// Opens one panel of the menu window in place of the title window.
void OpenPanel(PictureForm *panel, const char *suffix, bool takePanelHeight)
{
    // The panel must be a child of this same menu window. Other panels are not hidden here, and
    // they share one place, so an earlier one has to be hidden by whoever left it.
    FrmMenu *menu = frmMenu();
    panel->setVisible(true);
    if (takePanelHeight)
        SetHeight(menu, GetHeight(panel, Scale::Twips), Scale::Twips);
    OwnWindow(menu, frmMainMenu());
    // The menu appears before the title window goes, so the program is not left without a visible
    // window in between.
    menu->show();
    frmMainMenu()->hide();
    menu->setWindowTitle(FromAnsi(GameName + suffix));
}

} // namespace

FrmMainMenu::FrmMainMenu()
{
    setObjectName("frmMainMenu");
    setWindowTitle("OV");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Owned by nothing: it opens in the middle of the screen and, having no
    // frame of the window system, is moved by its picture.
    OwnWindow(this, nullptr);
    // At 15 twips to the pixel this is 350 by 550 pixels.
    SetWidth(this, 5250, Scale::Twips);
    SetHeight(this, 8250, Scale::Twips);
    imgResize = MakeControl<PictureForm>(this, "imgResize", 0, 0, 15, 15);
    imgResize->autoSize = true;
    imgResize->hide();
    // Design places; the skin moves them over its title picture.
    imgLogin = MakeControl<ImageBox>(this, "imgLogin", 1200, 2400, 2850, 495);
    // The design rows lie 600 twips apart and are 495 high, which leaves a gap of 7 pixels between
    // buttons.
    imgPassword = MakeControl<ImageBox>(this, "imgPassword", 1200, 3000, 2850, 495);
    imgNewAccount = MakeControl<ImageBox>(this, "imgNewAccount", 1200, 3600, 2850, 495);
    imgDeleteAccount = MakeControl<ImageBox>(this, "imgDeleteAccount", 1200, 4200, 2850, 495);
    imgChangeIP = MakeControl<ImageBox>(this, "imgChangeIP", 1200, 4800, 2850, 495);
    imgCredits = MakeControl<ImageBox>(this, "imgCredits", 1200, 5400, 2850, 495);
    imgExit = MakeControl<ImageBox>(this, "imgExit", 1200, 6000, 2850, 495);
    // These calls come after the images exist, because Button works on the pointer it is given.
    // The texts are the prefixes for the skin's entries, not captions.
    Button(imgLogin, "Login", &FrmMainMenu::OpenLogin);
    Button(imgPassword, "Password", &FrmMainMenu::OpenPassword);
    Button(imgNewAccount, "NewAccount", &FrmMainMenu::OpenNewAccount);
    Button(imgDeleteAccount, "DeleteAccount", &FrmMainMenu::OpenDeleteAccount);
    Button(imgChangeIP, "ChangeIP", &FrmMainMenu::OpenChangeIP);
    Button(imgCredits, "Credits", &FrmMainMenu::OpenCredits);
    Button(imgExit, "Exit", &FrmMainMenu::Exit);
}

// Gives an image its hand cursor, its skin editing under "MainMenu" and its action. The action is
// a member pointer captured by value, so one helper serves all seven buttons.
void FrmMainMenu::Button(ImageBox *button, const char *prefix, void (FrmMainMenu::*action)())
{
    button->setCursor(Qt::PointingHandCursor);
    InstallSkinEdit(button, {Scale::Twips, "MainMenu", prefix, true, true, {}});
    OnReleaseOver(button, this, [this, action] { (this->*action)(); });
}

void FrmMainMenu::Form_Load()
{
    Guard("frmMainMenu", "Form_Load()", [this] {
        setWindowIcon(ProgramIcon());
        // Copied into a string so that it can be tested for empty and joined with the dot; an
        // empty revision adds neither dot nor text to the version.
        const std::string revision = kClientRevision;
        setWindowTitle(FromAnsi(GameName + " " + kClientVersion + (revision.empty() ? "" : "." + revision)));
        CheckForUpdate();
    }, errInvalidCall);
}

void FrmMainMenu::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1) {
        FrmGUI *selector = frmGUI();
        // Showing does nothing for a selector that is already open, so raise brings it to the
        // front.
        selector->show();
        selector->raise();
    }
    // Return is the main key and Enter the one on the keypad. Unlike the Login button, this passes
    // false, so the menu window keeps the height it has instead of taking the panel's.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        OpenPanel(frmMenu()->picLogin, " (Login)", false);
    if (e->key() == Qt::Key_F7) {
        // Read once before anything is written: the message and the stored value both follow from
        // the old state. If the mode was on, the text says disabled and "0" is written.
        const bool on = GuiEditMode();
        MsgBox(on ? "Debug mode disabled. Restart for the changes to take effect."
                  : "Debug mode enabled. Restart for the changes to take effect.",
               vbOKOnly, kProgramTitle);
        PutVar(SkinIni(), "GENERAL", "Debug", on ? "0" : "1");
    }
}

void FrmMainMenu::closeEvent(QCloseEvent *e)
{
    // Closing the title window leaves as its Exit button does.
    e->ignore();
    // Both ways out meet in Exit, so anything added there also applies to closing the window.
    Exit();
}

void FrmMainMenu::paintEvent(QPaintEvent *e)
{
    // With a picture, the base class does the whole painting and the captions below are not drawn.
    if (!Picture().isNull()) {
        PictureForm::paintEvent(e);
        return;
    }
    // Without a skin picture the buttons would be invisible: draw plain ones so
    // the window can still be used (and left).
    QPainter p(this);
    p.fillRect(rect(), QColor(24, 28, 40));
    p.setPen(QColor(220, 210, 180));
    // Captions belong to this fallback alone and differ from the skin prefixes: "ChangeIP" is
    // shown as "Change Server".
    const std::pair<ImageBox *, const char *> buttons[] = {
        {imgLogin, "Login"},           {imgPassword, "Change Password"}, {imgNewAccount, "New Account"},
        {imgDeleteAccount, "Delete Account"}, {imgChangeIP, "Change Server"}, {imgCredits, "Credits"},
        {imgExit, "Exit"}};
    for (const auto &[button, caption] : buttons) {
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the
        // adjustment keeps its right and bottom edges inside the button.
        p.drawRect(button->geometry().adjusted(0, 0, -1, -1));
        p.drawText(button->geometry(), Qt::AlignCenter, QString::fromLatin1(caption));
    }
}

void FrmMainMenu::OpenLogin() { OpenPanel(frmMenu()->picLogin, " (Login)", true); }
void FrmMainMenu::OpenPassword() { OpenPanel(frmMenu()->picChangePass, " (Change Password)", true); }
void FrmMainMenu::OpenNewAccount() { OpenPanel(frmMenu()->picNewAccount, " (New Account)", true); }
void FrmMainMenu::OpenChangeIP() { OpenPanel(frmMenu()->picChangeIP, " (Change IP)", true); }
void FrmMainMenu::OpenDeleteAccount() { OpenPanel(frmMenu()->picDeleteAccount, " (Delete Account)", true); }

void FrmMainMenu::OpenCredits()
{
    // The text is shown first and the credits panel opens afterwards.
    MsgBox(CreditsText(), vbOKOnly, GameName);
    OpenPanel(frmMenu()->picCredits, " (Credits)", true);
}

void FrmMainMenu::Exit()
{
    GameDestroy();
}

std::string CreditsText()
{
    // Read from the skin's file on each call, so the text names the author stored there at that
    // moment.
    const std::string author = GetVar(SkinIni(), "GENERAL", "Author");
    // Starting from a std::string makes every following + a joining of text; two plain literals
    // could not be added.
    return std::string("OV BETA ") + kClientVersion + " " + kClientRevision + "\r\n" +
           "Lead Programming: the OV Client team\r\n" +
           "Additonal Programming: the Ostravale engine authors and contributors\r\n" + "Current GUI: " + author +
           "\r\n" + "Special Thanks: our testers, our translators, our map makers, " + "\r\n" +
           std::string(17, ' ') + "and everyone in the Ostravale community. Thank you for playing!";
}

FrmMainMenu *frmMainMenu() { return g_Form.Get(); }
bool frmMainMenuLoaded() { return g_Form.Loaded(); }

} // namespace ov
