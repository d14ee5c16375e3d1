// The account menu's connect-and-send flow: every account and character action
// shows the "Sending Data" window, connects, sends one request and then waits
// for the server's answer, which the packet handlers deliver.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// The eight actions of the account menu.
enum MenuAction : int32_t {
    maNewAccount = 0,
    maGetClasses = 1,
    maAddChar = 2,
    maDelChar = 3,
    maUseChar = 4,
    maLogin = 5,
    maDelAccount = 6,
    maChangePassword = 7,
};

// The character slot (1 to 3) the player selected on the character list; 0
// while none is. The character actions use this slot and no other.
extern int32_t CharSlot;

// The login password: typed into the masked password box, or the remembered
// one. Read by the login request and its resend.
extern std::string LoginPassword;

// Runs one action: shows the "Sending Data" window, hides the menu and the
// action's panel, connects (except for the class list, which uses the open
// connection) and sends the action's request. Without a connection the title
// window comes back with the server-down message.
void MenuState(int32_t action);

// The text of a socket state for the server-down message ("Socket Error", ...).
std::string SocketStateText(int state);

// ---- The wait for the server's answer ----------------------------------------
// While a request waits, the "Sending Data" window's timer ticks once a second:
// a login is sent again a few times, a lost connection or a server that stays
// silent ends the wait with a message and the title window. Every answer ends
// the wait for good.
enum class MenuWait {
    None,
    Login,   // a login: resent, then given up
    Answer,  // any other request: given up when no answer comes
    Loading, // the login confirmation came: only a lost connection ends it
};
inline constexpr int kMaxLoginResends = 5;
inline constexpr int kAnswerTicks = 15;

void BeginMenuWait(MenuWait kind);
void EndMenuWait();
MenuWait CurrentMenuWait();
int LoginResends();

// One tick of the resend timer.
void tmrResend_Timer();

// Ends a pending request without an answer: closes the connection, hides the
// "Sending Data" window, brings back the title window (unless the game runs)
// and shows the message.
void AbandonMenuRequest(const std::string &message);

} // namespace ov
