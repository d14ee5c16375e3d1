// MenuState, the server-down message and the wait for the server's answer.
#include "menus/menu_state.h"

#include "core/database.h"
#include "core/globals.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "menus/menu_boxes.h"
#include "menus/menu_chars.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "platform/msgbox.h"
#include "platform/socket.h"
#include "platform/win1252.h"

namespace ov {

int32_t CharSlot = 0;
std::string LoginPassword;

namespace {

// ---- The pending request: set by MenuState, ended by an answer or a give-up ----
MenuWait g_Wait = MenuWait::None;
int g_Ticks = 0;
int g_Resends = 0;

bool StatusIs(const char *caption)
{
    return frmSendGetData()->lblStatus->text() == QLatin1String(caption);
}

// Hides the menu window and the action's panel before the request goes out.
void HidePanel(QWidget *panel)
{
    frmMenu()->hide();
    panel->hide();
}

// The server-down message when the action found no connection.
void FinalCheck()
{
    if (IsConnected())
        return;
    EndMenuWait();
    FrmSendGetData *sgd = frmSendGetData();
    if (!sgd->isVisible())
        return;
    frmMainMenu()->show();
    sgd->hide();
    MsgBox(GetSetting("ServerDown") + " (" + SocketStateText(SocketState()) + ")", vbOKOnly, GameName);
}

// Connects, then starts the wait before the request goes out: the answer can
// arrive while the request is being sent.
bool Connected(MenuWait wait)
{
    if (!ConnectToServer())
        return false;
    BeginMenuWait(wait);
    return true;
}

} // namespace

std::string SocketStateText(int state)
{
    switch (state) {
    case sckClosed: return "Socket Closed";
    case sckListening: return "Socket Listening..";
    case sckConnectionPending: return "Socket Connection Pending";
    case sckResolvingHost: return "Socket Resolving Host";
    case sckConnecting: return "Socket Connecting";
    case sckClosing: return "Socket Closing";
    case sckError: return "Socket Error";
    default: return "";
    }
}

void MenuState(int32_t action)
{
    FrmSendGetData *sgd = frmSendGetData();
    FrmMenu *m = frmMenu();
    sgd->show();
    SetStatus("connecting");
    switch (action) {
    case maNewAccount:
        HidePanel(m->picNewAccount);
        // Sent once for each click: a second copy could only meet "name taken".
        if (Connected(MenuWait::Answer)) {
            SetStatus("newacct");
            SendNewAccount(BoxText(m->txtNew), BoxText(m->txtNewPass));
        }
        break;
    case maGetClasses:
        HidePanel(m->picChars);
        BeginMenuWait(MenuWait::Answer);
        SetStatus("getclasses");
        SendGetClasses();
        break;
    case maAddChar:
        HidePanel(m->picNewCharacter);
        if (Connected(MenuWait::Answer)) {
            SetStatus("createchar");
            const int32_t sex = m->optGender[1]->isChecked() ? 1 : 0;
            SendAddChar(BoxText(m->txtCharName), sex, FindClassIndex(ToAnsi(m->cmbClass->currentText())), CharSlot);
        }
        break;
    case maDelChar:
        HidePanel(m->picChars);
        if (Connected(MenuWait::Answer)) {
            SetStatus("deletechar");
            SendDelChar(CharSlot);
        }
        break;
    case maUseChar:
        HidePanel(m->picChars);
        if (Connected(MenuWait::Answer)) {
            SetStatus("loadchar");
            SendUseChar(CharSlot);
        }
        break;
    case maLogin:
        HidePanel(m->picLogin);
        if (Connected(MenuWait::Login)) {
            SetStatus("logininfo");
            SendLogin(BoxText(m->txtLogin), LoginPassword);
            return;
        }
        break;
    case maDelAccount:
        HidePanel(m->picDeleteAccount);
        if (Connected(MenuWait::Answer)) {
            SetStatus("deleteaccount");
            SendDelAccount(BoxText(m->txtDeleteLogin), BoxText(m->txtDeletePassword));
            return;
        }
        break;
    case maChangePassword:
        HidePanel(m->picChangePass);
        if (Connected(MenuWait::Answer)) {
            SetStatus("changepass");
            SendChangePassword(BoxText(m->txtName), BoxText(m->txtPass), BoxText(m->txtAccountPass));
        }
        break;
    default:
        break;
    }
    FinalCheck();
}

// ---- The wait ----------------------------------------------------------------------

void BeginMenuWait(MenuWait kind)
{
    g_Wait = kind;
    g_Ticks = 0;
    g_Resends = 0;
    if (kind != MenuWait::None)
        frmSendGetData()->tmrResend->start();
}

void EndMenuWait()
{
    g_Wait = MenuWait::None;
    g_Ticks = 0;
    if (frmSendGetDataLoaded())
        frmSendGetData()->tmrResend->stop();
}

MenuWait CurrentMenuWait()
{
    return g_Wait;
}

int LoginResends()
{
    return g_Resends;
}

void AbandonMenuRequest(const std::string &message)
{
    EndMenuWait();
    CloseConnection();
    frmSendGetData()->hide();
    if (!InGame) {
        frmMenu()->hide();
        frmMainMenu()->show();
    }
    MsgBox(message, vbOKOnly, GameName);
}

void tmrResend_Timer()
{
    // A resend lets events run; a tick that comes meanwhile has nothing to add.
    static bool running = false;
    if (running)
        return;
    if (g_Wait == MenuWait::None) {
        EndMenuWait();
        return;
    }
    running = true;
    ++g_Ticks;
    if (!IsConnected()) {
        running = false;
        AbandonMenuRequest("The connection to the server was lost. Please try again.");
        return;
    }
    if (g_Wait == MenuWait::Login && g_Resends < kMaxLoginResends &&
        (StatusIs("Sending Login Information") || StatusIs("Resending Login Information"))) {
        ++g_Resends;
        SetStatus("relogininfo");
        // The answer may have come while the status was painted.
        if (g_Wait == MenuWait::Login)
            SendLogin(BoxText(frmMenu()->txtLogin), LoginPassword);
    } else if (g_Wait != MenuWait::Loading && g_Ticks >= kAnswerTicks) {
        running = false;
        AbandonMenuRequest("The server did not answer. Please try again later.");
        return;
    }
    running = false;
}

} // namespace ov
