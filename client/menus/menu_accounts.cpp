// The login, account, server-address and credits panels.
#include "menus/menu_accounts.h"

#include "core/database.h"
#include "core/fixed_text.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/player_accessors.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "menus/mod_aes.h"
#include "net/connection.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"

#include <QCheckBox>

namespace ov {
namespace {

void Say(const std::string &text)
{
    MsgBox(text, vbOKOnly, GameName);
}

constexpr const char *kNeedNameAndPassword =
    "You must enter a valid username and password before you can create a new account.";
// The two escapes are the same bytes HasFieldBytes searches for; if one changes, the other must
// follow.
constexpr const char *kFieldBytes =
    "Account names and passwords cannot hold the characters \xED" " and \xFF" ". Please choose others.";

// Refuses texts that the request would silently change.
bool Sendable(std::initializer_list<std::string_view> texts)
{
    // Stops at the first text that fails, so the user sees one message even when several boxes
    // hold such a byte. The caller must return on false, since nothing is cleared or corrected
    // here.
    for (std::string_view t : texts)
        if (HasFieldBytes(t)) {
            Say(kFieldBytes);
            return false;
        }
    return true;
}

// The Password setting of the login under way, written once the server
// accepts it; nothing while no login waits for its answer.
std::optional<std::string> g_PendingPassword;

} // namespace

// ---- Login -------------------------------------------------------------------

void LoginClick()
{
    // Checks the boxes, parks the password setting in g_PendingPassword, then hands over to
    // MenuState, which hides the panel and sends the request. The outcome arrives separately
    // through LoginAccepted or LoginRefused.
    FrmMenu *m = frmMenu();
    const std::string name = BoxText(m->txtLogin);
    // Blanks alone count as missing. Passing this test also means name holds at least one
    // character, which the read of name[0] below relies on.
    if (TrimText(name).empty() || TrimText(LoginPassword).empty()) {
        Say("You must enter a valid username and password before you can login.");
        return;
    }
    const char first = name[0];
    if (first == '/' || first == '\\' || first == ' ' || first == '|') {
        Say("Invalid Username. No spaces or slashes are allowed.");
        GameDestroy();
    }
    // Uses the untrimmed texts because MenuState sends them untrimmed as well.
    if (!Sendable({name, LoginPassword}))
        return;
    // Set before the request: its answer may be handled while it is sent.
    g_PendingPassword = m->chkSavePass->isChecked() ? Encrypt(GetDriveSerial(), LoginPassword) : std::string();
    // An unticked box still leaves a pending value, an empty text, so an accepted login overwrites
    // a password remembered earlier instead of keeping it.
    MenuState(maLogin);
    // The account name is stored whatever became of the request; only the password waits for the
    // server's word.
    PutSetting("Account", name);
}

void LoginAccepted()
{
    // With no login pending the optional is empty, and an acceptance that comes then leaves the
    // stored password alone.
    if (g_PendingPassword)
        PutSetting("Password", *g_PendingPassword);
    // Dropped after the write, so one login can write the setting once at most.
    g_PendingPassword.reset();
}

void LoginRefused()
{
    g_PendingPassword.reset();
}

void FillRememberedLogin()
{
    FrmMenu *m = frmMenu();
    SetBoxText(m->txtLogin, GetSetting("Account"));
    // LoginPassword is the value MenuState sends and a resend repeats, so it must be filled here
    // as well as the box that shows it.
    LoginPassword = RememberedPassword(GetDriveSerial(), GetSetting("Password"));
    SetBoxText(m->txtPassword, LoginPassword); // shows one "*" a character
    // The tick is only ever set here. It also keeps the next login from replacing the remembered
    // password with an empty one.
    if (!LoginPassword.empty())
        m->chkSavePass->setChecked(true);
}

void ToggleSavePassword()
{
    QCheckBox *box = frmMenu()->chkSavePass;
    box->setChecked(!box->isChecked());
}

std::string RememberedPassword(const std::string &machineKey, const std::string &stored)
{
    // Decrypt reports failure through its returned text, so the result has to be compared with
    // kDecryptError before it is used as a password.
    const std::string text = Decrypt(machineKey, stored);
    // A password saved on another machine (or a damaged value) does not
    // decipher here: nothing is remembered rather than the error text.
    if (text == kDecryptError)
        return {};
    return text;
}

// ---- Account panels -------------------------------------------------------------

void NewAccountClick()
{
    FrmMenu *m = frmMenu();
    // Trimmed for the checks only: MenuState reads the boxes again when it builds the request, so
    // a change to these copies would not reach the server.
    const std::string name = TrimText(BoxText(m->txtNew));
    const std::string password = BoxText(m->txtNewPass);
    if (name.empty() || TrimText(password).empty()) {
        Say(kNeedNameAndPassword);
        return;
    }
    // This range test already refuses bytes 237 and 255, which is why only the password goes
    // through Sendable below.
    if (HasHighAscii(name)) {
        Say("You cannot use high ascii chars in your name, please reenter.");
        // Only the name is emptied; the typed password stays for the next try.
        SetBoxText(m->txtNew, "");
        return;
    }
    if (!Sendable({password}))
        return;
    MenuState(maNewAccount);
}

void ChangePasswordClick()
{
    FrmMenu *m = frmMenu();
    const std::string name = BoxText(m->txtName), password = BoxText(m->txtPass),
                      accountPassword = BoxText(m->txtAccountPass);
    if (TrimText(name).empty() || TrimText(password).empty() || TrimText(accountPassword).empty()) {
        Say(kNeedNameAndPassword);
        return;
    }
    // All three texts travel in one request, so each must pass before anything is sent.
    if (!Sendable({name, password, accountPassword}))
        return;
    MenuState(maChangePassword);
}

void DeleteAccountClick()
{
    FrmMenu *m = frmMenu();
    const std::string name = BoxText(m->txtDeleteLogin), password = BoxText(m->txtDeletePassword);
    // Blank boxes end the click without a message, unlike on the other account panels.
    if (TrimText(name).empty() || TrimText(password).empty())
        return;
    if (!Sendable({name, password}))
        return;
    MenuState(maDelAccount);
}

std::string ServerAddressProblem(std::string_view host, std::string_view port)
{
    // The host is looked at first, so with both boxes wrong the user reads about the host.
    if (TrimText(host).empty())
        return "Please enter the server's address.";
    // The empty result is tested first because the later tests read *number. The last one compares
    // the text's full value with the integer, so a number that is not whole is refused even when
    // its integer form is in range. 1 and 65535 pass; 0 and 65536 do not.
    const auto number = StrictTo<int32_t>(port);
    if (!number || *number < 1 || *number > 65535 || StrictValue(port) != static_cast<double>(*number))
        return "The port must be a whole number from 1 to 65535.";
    return {};
}

void ChangeServerClick()
{
    FrmMenu *m = frmMenu();
    const std::string host = BoxText(m->txtIP), port = BoxText(m->txtPort);
    // Both parts are judged before either is stored, so data.ini never receives half of a refused
    // address.
    if (const std::string problem = ServerAddressProblem(host, port); !problem.empty()) {
        Say(problem);
        return;
    }
    PutSetting("IP", host);
    PutSetting("Port", port);
    m->picChangeIP->hide();
    m->hide();
    frmMainMenu()->show();
    // The connection to the former address is closed before TcpInit prepares the next one.
    CloseConnection();
    TcpInit();
}

std::string ExtendedCreditsTitle()
{
    // Starting from a std::string makes every + join text, even where the constants are plain
    // character pointers.
    return std::string("OV ") + kClientVersion + " " + kClientRevision + " (Build Date: " + kClientBuildDate + ")";
}

void ShowExtendedCredits()
{
    const std::string title = ExtendedCreditsTitle();
    MsgBox("Extended Credits (1/3)\r\n\r\n"
           "Thanks to the authors of the Ostravale engine, on which this game runs.\r\n\r\n"
           "Thanks to the OV Client team for the client,\r\n"
           "to its testers for every report,\r\n"
           "and to the skin artists for the menus you see.",
           vbOKOnly, title);
    MsgBox("Extended Credits (2/3)\r\n\r\n"
           "Thanks to the people of the other engine projects who shared what they learned,\r\n"
           "to the map makers,\r\n"
           "to the writers of quests and books,\r\n"
           "to the musicians,\r\n"
           "to the translators,\r\n"
           "to the server keepers,\r\n"
           "to the moderators,\r\n"
           "to those who drew the sprites,\r\n"
           "to those who answered questions in the forums,\r\n"
           "and to everyone who helped in other ways.",
           vbOKOnly, title);
    MsgBox("Extended Credits (3/3)\r\n\r\n"
           "Most of all, thanks to the players: a world is only as alive as the people who walk in it. "
           "Thank you for playing.",
           vbOKOnly, title);
}

void CancelPanel(QWidget *panel)
{
    // Only windows change here: no wait is ended and no connection closed. Panels that belong to a
    // logged-in session need LeaveCharacterList or CloseMenuWindow instead.
    panel->hide();
    frmMenu()->hide();
    frmMainMenu()->show();
}

void CloseMenuWindow()
{
    FrmMenu *m = frmMenu();
    // Read before the loop below hides the panels; afterwards both would answer false and the
    // session would stay open.
    const bool characters = m->picChars->isVisible() || m->picNewCharacter->isVisible();
    for (QWidget *panel : {m->picLogin, m->picNewAccount, m->picChangePass, m->picDeleteAccount, m->picChangeIP,
                           m->picCredits, m->picChars, m->picNewCharacter, m->picTraining, m->picFixItem})
        panel->hide();
    m->hide();
    if (InGame)
        return; // training or repair: the game window stays up
    if (characters) {
        // Logged in: leaving the character list ends that session, as its cancel does.
        EndMenuWait();
        // The wait ends before the connection closes. In the other order, a tick of tmrResend
        // could find a wait without a connection and report it as lost.
        CloseConnection();
    }
    frmMainMenu()->show();
}

} // namespace ov
