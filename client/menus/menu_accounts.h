// The account side of the account menu: logging in with the remembered
// account and password, new account, password change, account deletion, the
// server address, the credits, and the cancel buttons back to the title window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace ov {

// ---- Login -------------------------------------------------------------------

// The login panel's button (and Enter on the panel): checks the name and
// password, runs the login, then remembers the account. The password (when
// "Save Password" is ticked, enciphered under the machine key; else nothing)
// is remembered only once the server accepts the login.
void LoginClick();

// The server accepted the login (its character list came): the password
// setting of that login is written. Refused: it is dropped unwritten, so a
// mistyped password never replaces the remembered one.
void LoginAccepted();
void LoginRefused();

// Fills the login panel from data.ini: the account, the remembered password
// (deciphered with this machine's key) shown as stars, and "Save Password"
// ticked when one was remembered. Start-up runs it after the skin loader
// whether or not that succeeded, so a broken skin never leaves the panel in a
// state whose next login would erase the remembered password.
void FillRememberedLogin();

// "Remember Pass": toggles "Save Password".
void ToggleSavePassword();

// The remembered password from data.ini's enciphered text: empty when there is
// none or when it does not decipher with this machine's key.
std::string RememberedPassword(const std::string &machineKey, const std::string &stored);

// ---- Account panels -------------------------------------------------------------

void NewAccountClick();
void ChangePasswordClick();
void DeleteAccountClick();

// Why a server address cannot be used ("" when it can): the host must not be
// empty and the port must be a whole number from 1 to 65535.
std::string ServerAddressProblem(std::string_view host, std::string_view port);

// Stores the typed address in data.ini and prepares the connection for it.
void ChangeServerClick();

// The three extended-credits boxes (F1 on the credits panel).
void ShowExtendedCredits();
// Their shared title.
std::string ExtendedCreditsTitle();

// A cancel button of an account-side panel: hides the panel and the menu
// window and shows the title window.
void CancelPanel(QWidget *panel);

// The menu window was asked to close (it has no close box, but a window
// manager may ask): every panel and the window hide; in the game the game
// window stays, else the title window shows (a character list's session ends).
void CloseMenuWindow();

} // namespace ov
