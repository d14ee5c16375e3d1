// The title window: the skin's title picture with seven image buttons, and the
// keys F1 (skin selector), Enter (login) and F7 (GUI-edit mode).
#pragma once

#include "platform/ui/controls.h"

namespace ov {

class FrmMainMenu : public PictureForm {
    Q_OBJECT
public:
    FrmMainMenu();
    void Form_Load();

    ImageBox *imgLogin, *imgPassword, *imgNewAccount, *imgDeleteAccount, *imgChangeIP, *imgCredits, *imgExit;
    PictureForm *imgResize; // hidden; takes the picture's size

protected:
    void keyReleaseEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void Button(ImageBox *button, const char *prefix, void (FrmMainMenu::*action)());
    void OpenLogin();
    void OpenPassword();
    void OpenNewAccount();
    void OpenChangeIP();
    void OpenDeleteAccount();
    void OpenCredits();
    void Exit();
};

FrmMainMenu *frmMainMenu();
bool frmMainMenuLoaded();

// The credits message's text for the current skin.
std::string CreditsText();

} // namespace ov
