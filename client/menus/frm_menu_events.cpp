// The account menu window's events: each forwards to the panel functions of
// menu_accounts and menu_chars. In GUI-edit mode a right-button drag of a
// button, text box or label stores its place in skin.ini instead.
#include "core/guard.h"
#include "menus/frm_menu.h"
#include "menus/menu_accounts.h"
#include "menus/menu_boxes.h"
#include "menus/menu_chars.h"
#include "menus/menu_state.h"
#include "menus/menu_training.h"
#include "platform/ui/control_values.h"
#include "platform/ui/controls.h"
#include "skin/skin_edit.h"
#include "skin/skin_values.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>

namespace ov {
namespace {

constexpr const char *kSection = "Menu";

// Runs an event's action under the window's failure guard.
void Guarded(const char *procedure, const std::function<void()> &action)
{
    Guard("frmMenu", procedure, action, errInvalidCall);
}

// A button that acts on its release (any button, except the GUI-edit gesture).
void ReleaseButton(FrmMenu *form, ImageBox *button, const char *prefix, std::function<void()> action)
{
    const std::string procedure = button->objectName().toStdString() + "_MouseUp";
    InstallSkinEdit(button, {Scale::Twips, kSection, prefix, true, true, {}});
    OnReleaseOver(button, form, std::move(action), {},
                  [procedure](const std::function<void()> &work) { Guarded(procedure.c_str(), work); });
}

// A button that answers a plain click and takes no part in GUI-edit mode.
void ClickButton(FrmMenu *form, ImageBox *button, std::function<void()> action)
{
    const std::string procedure = button->objectName().toStdString() + "_Click";
    OnLeftClickOver(button, form, std::move(action),
                    [procedure](const std::function<void()> &work) { Guarded(procedure.c_str(), work); });
}

// A text box takes part in GUI-edit mode through its viewport, which gets its mouse events.
void PlacedBox(QTextEdit *box, const char *prefix)
{
    InstallSkinEdit(box, {Scale::Twips, kSection, prefix, false, false, {}}, box->viewport());
}

void PlacedLabel(ClickLabel *label, const char *prefix)
{
    InstallSkinEdit(label, {Scale::Twips, kSection, prefix, false, false, {}});
}

// Keys of a panel that has the keyboard focus: Enter and F1.
class PanelKeys : public QObject {
public:
    PanelKeys(QWidget *panel, std::function<void()> onEnter, std::function<void()> onF1)
        : QObject(panel), panel_(panel), onEnter_(std::move(onEnter)), onF1_(std::move(onF1))
    {
        panel->setFocusPolicy(Qt::ClickFocus);
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != panel_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto *e = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyPress && onEnter_ && KeyCode(e) == 13 && panel_->isVisible())
            Guarded((panel_->objectName().toStdString() + "_KeyPress").c_str(), onEnter_);
        if (event->type() == QEvent::KeyRelease && onF1_ && e->key() == Qt::Key_F1)
            Guarded((panel_->objectName().toStdString() + "_KeyUp").c_str(), onF1_);
        return false;
    }

private:
    QWidget *panel_;
    std::function<void()> onEnter_, onF1_;
};

} // namespace

void FrmMenu::ConnectEvents()
{
    // ---- Text boxes: one line each; the password boxes keep what is typed ----
    for (QTextEdit *box : {txtLogin, txtPassword, txtNew, txtNewPass, txtName, txtPass, txtAccountPass,
                           txtDeleteLogin, txtDeletePassword, txtIP, txtPort, txtCharName})
        MakeSingleLine(box);
    MakePasswordBox(txtPassword, &LoginPassword);
    for (QTextEdit *box : {txtNewPass, txtPass, txtAccountPass, txtDeletePassword})
        MakePasswordBox(box);
    MakeSingleLine(txtLogin, [this] { txtPassword->setFocus(); });
    // Enter after the password logs in, as the Send button does.
    MakeSingleLine(txtPassword, [] { Guarded("txtPassword_KeyPress", LoginClick); });
    MakeSingleLine(txtNew, [this] { txtNewPass->setFocus(); });
    const std::pair<QTextEdit *, const char *> placedBoxes[] = {
        {txtLogin, "Login"},       {txtPassword, "Pass"},        {txtNew, "New"},
        {txtNewPass, "NewPass"},   {txtName, "Name"},            {txtPass, "ChangePass"},
        {txtAccountPass, "PassConfirm"}, {txtDeleteLogin, "DeleteLogin"}, {txtDeletePassword, "DeletePass"},
        {txtIP, "IP"},             {txtPort, "Port"},            {txtCharName, "CharName"},
    };
    for (const auto &[box, prefix] : placedBoxes)
        PlacedBox(box, prefix);

    // ---- Login panel ----
    ReleaseButton(this, imgConnect, "Send", LoginClick);
    ReleaseButton(this, imgLoginCancel, "Cancel", [this] { CancelPanel(picLogin); });
    new PanelKeys(picLogin, LoginClick, {});
    InstallSkinEdit(lblRememberPass, {Scale::Twips, kSection, "RememberPass", false, false, [this] {
                        // The check box sits beside its label, as the skin places it.
                        SetLeft(chkSavePass, GetLeft(lblRememberPass, Scale::Twips) - 200, Scale::Twips);
                        SetTop(chkSavePass, GetTop(lblRememberPass, Scale::Twips) + 60, Scale::Twips);
                    }});
    connect(lblRememberPass, &ClickLabel::mouseUp, this,
            [](int, int, int, int) { Guarded("lblRememberPass_MouseUp", ToggleSavePassword); });

    // ---- Account panels ----
    ReleaseButton(this, imgNew, "NewAccountSend", NewAccountClick);
    ReleaseButton(this, imgNewCancel, "NewAccountCancel", [this] { CancelPanel(picNewAccount); });
    ReleaseButton(this, imgChange, "ChangePassSend", ChangePasswordClick);
    ReleaseButton(this, imgCancel, "ChangePassCancel", [this] { CancelPanel(picChangePass); });
    ReleaseButton(this, imgDeleteAccount, "DeleteAccountSend", DeleteAccountClick);
    ReleaseButton(this, imgDeleteAccountCancel, "DeleteAccountCancel", [this] { CancelPanel(picDeleteAccount); });

    // ---- Server address and credits ----
    ClickButton(this, imgChangeTcp, ChangeServerClick);
    ClickButton(this, imgIPCancel, [this] { CancelPanel(picChangeIP); });
    ReleaseButton(this, imgCreditCancel, "Credits", [this] { CancelPanel(picCredits); });
    new PanelKeys(picCredits, {}, ShowExtendedCredits);

    // ---- Character list ----
    ReleaseButton(this, imgUseChar, "UseChar", UseCharacter);
    ReleaseButton(this, imgNewChar, "NewChar", NewCharacter);
    ReleaseButton(this, imgDelChar, "DelChar", DeleteCharacter);
    ReleaseButton(this, imgCharCancel, "CharCancel", LeaveCharacterList);
    new PanelKeys(picChars, UseCharacter, {});
    ImageBox *const rows[3] = {imgChar1, imgChar2, imgChar3};
    for (int32_t r = 1; r <= 3; ++r) {
        ImageBox *area = rows[r - 1];
        connect(area, &ImageBox::mouseUp, this, [area, r](int, int, int x, int y) {
            if (area->rect().contains(x, y))
                Guarded("imgChar_Click", [r] { SelectCharRow(r); });
        });
        connect(area, &ImageBox::doubleClicked, this,
                [r] { Guarded("imgChar_DblClick", [r] { MakeDefaultCharacter(r); }); });
    }
    for (auto *labels : {&lblCharName, &lblCharacterClass, &lblCharacterStrength, &lblCharacterDefense,
                         &lblCharacterSpeed, &lblCharacterMagi})
        for (int32_t i = 0; i < 3; ++i)
            connect((*labels)[static_cast<size_t>(i)], &ClickLabel::clicked, this,
                    [i] { Guarded("lblCharName_Click", [i] { SelectCharRow(i + 1); }); });

    // ---- Training and repairs, opened from the game ----
    ReleaseButton(this, imgTrain, "Train", TrainChosenStat);
    ReleaseButton(this, imgTrainCancel, "TrainCancel", CloseTrainingPanel);
    ReleaseButton(this, imgFixCancel, "FixCancel", CloseRepairPanel);
    // The repair button acts on the press; in GUI-edit mode the right button's
    // press drags it instead and its release writes its place.
    InstallSkinEdit(imgFixIt, {Scale::Twips, kSection, "FixIt", true, true, {}});
    connect(imgFixIt, &ImageBox::mouseDown, this,
            [](int b, int, int, int) { Guarded("imgFixIt_MouseDown", [b] { RepairPress(b); }); });
    connect(cmbItem, &QComboBox::currentIndexChanged, this,
            [this](int index) { Guarded("cmbItem_Change", [&] { cmbFix->setCurrentIndex(index); }); });

    // ---- New character ----
    ReleaseButton(this, imgAddChar, "AddChar", CreateCharacter);
    ReleaseButton(this, imgCreateCharCancel, "CreateCharCancel", LeaveCharacterCreation);
    connect(cmbClass, &QComboBox::currentIndexChanged, this,
            [] { Guarded("cmbClass_Click", cmbClass_Click); });
    for (const auto &[label, prefix] : {std::pair{lblSTR, "STR"}, std::pair{lblDEF, "DEF"},
                                        std::pair{lblSPEED, "SPEED"}, std::pair{lblMAGI, "MAGI"}})
        PlacedLabel(label, prefix);
}

} // namespace ov
