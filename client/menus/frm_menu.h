// The account menu window: one panel at a time at its top-left corner (login,
// server address, new account, password change, account deletion, characters,
// new character, training, item repair, credits).
#pragma once

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTextEdit>

#include <array>

namespace ov {

class FrmMenu : public PictureForm {
    Q_OBJECT
public:
    FrmMenu();
    void Form_Load();

    PictureForm *imgResize;

    PictureForm *picLogin;
    QTextEdit *txtLogin, *txtPassword;
    QCheckBox *chkSavePass;
    ClickLabel *lblRememberPass;
    ImageBox *imgConnect, *imgLoginCancel;

    PictureForm *picChangeIP;
    QTextEdit *txtIP, *txtPort;
    ImageBox *imgChangeTcp, *imgIPCancel;

    PictureForm *picNewAccount;
    QTextEdit *txtNew, *txtNewPass;
    ImageBox *imgNew, *imgNewCancel;

    PictureForm *picChangePass;
    QTextEdit *txtName, *txtPass, *txtAccountPass;
    ImageBox *imgChange, *imgCancel;

    PictureForm *picDeleteAccount;
    QTextEdit *txtDeleteLogin, *txtDeletePassword;
    ImageBox *imgDeleteAccount, *imgDeleteAccountCancel;

    PictureForm *picChars;
    ImageBox *imgCharCancel, *imgDelChar, *imgNewChar, *imgUseChar;
    ShapeBox *shpCharSelect;
    ImageBox *imgChar1, *imgChar2, *imgChar3;
    // Label arrays, index 0..2 for character slots 1..3.
    std::array<ClickLabel *, 3> lblCharName, lblCharNameBG, lblCharacterClass, lblCharacterClassBG,
        lblCharacterLevel, lblCharacterLevelBG, lblCharacterStrength, lblCharacterStrengthBG, lblCharacterDefense,
        lblCharacterDefenseBG, lblCharacterSpeed, lblCharacterSpeedBG, lblCharacterMagi, lblCharacterMagiBG,
        lblSprite;

    PictureForm *picFixItem;
    QComboBox *cmbItem;
    QComboBox *cmbFix; // hidden: line by line the request data of cmbItem's pieces
    ImageBox *imgFixIt, *imgFixCancel;

    PictureForm *picTraining;
    ImageBox *imgTrain, *imgTrainCancel;
    QComboBox *cmbStat;

    PictureForm *picCredits;
    ImageBox *imgCreditCancel;

    PictureForm *picNewCharacter;
    ImageBox *imgAddChar, *imgCreateCharCancel;
    QTextEdit *txtCharName;
    ClickLabel *lblSTR, *lblDEF, *lblSPEED, *lblMAGI, *lblHP, *lblMP, *lblSP, *lblNewSprite;
    ClickLabel *lblSTR2, *lblDEF2, *lblSPEED2, *lblMAGI2, *lblHP2, *lblMP2, *lblSP2;
    QComboBox *cmbClass;
    std::array<QRadioButton *, 2> optGender;
    QComboBox *cmbStartTown;
    ClickLabel *lblStartTown;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void ConnectEvents(); // frm_menu_events.cpp
    void BuildCharacterList();
    void BuildNewCharacter();
};

FrmMenu *frmMenu();
bool frmMenuLoaded();

} // namespace ov
