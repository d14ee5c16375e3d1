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
// password, runs the login, then remembers the account and (when "Save
// Password" is ticked) the password enciphered under the machine key.
void LoginClick();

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

} // namespace ov
