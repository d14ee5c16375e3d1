// Builders of the player's own requests.
#include "net/requests_player.h"

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/player_records.h"
#include "core/tables.h"
#include "net/packet_codes.h"
#include "platform/text.h"

namespace ov {

// Turns calls from the client's windows into packets: text is trimmed or cleaned first where a
// builder asks for it, then the fields go to SendPacket in wire order. Four chat builders pass
// through MaySay, which compares the line with this shared text and replaces it when the line may
// go. Movement builders take no arguments and read the own player's stored state, so that state
// must be set before they are called. Two installed callbacks link the builders to the windows.
std::string LastSaid;

namespace {

// Empty until SetChatRefusalOutput runs. MaySay tests it before the call, because calling an empty
// std::function throws; without an output the repeat is still refused, only silently.
std::function<void(const std::string &, int)> g_RefusalOutput;
std::function<bool()> g_TradeWindowCloser;

constexpr int kRefusalColour = 15;

// The account requests: name and password with blanks removed at both ends,
// then the program's identity. Every account request treats the password the
// same way, so a password works as it was set.
void SendAccountRequest(PacketCode code, std::string_view name, std::string_view password)
{
    // The fields are positional: name, password, the three version numbers, client version,
    // company name, drive serial, client revision. Adding or moving one changes what the server
    // finds at each later place, for new accounts and logins alike.
    SendPacket(code, {TrimView(name), TrimView(password), kVersionMajor, kVersionMinor, kVersionRevision,
                      kClientVersion, kCompanyName, GetDriveSerial(), kClientRevision});
}

// The repeat refusal of the four chat channels that share LastSaid. Answers
// whether the line may go.
bool MaySay(std::string_view text, bool slashLineRepeats)
{
    // Blanks at the ends don't make a line new: "hi" followed by " hi " is refused. The slash
    // exception looks at the stored line as it stands, so its first character must be "/". With
    // slashLineRepeats set, "/roll" may be sent twice running; without it the second one is
    // refused. While nothing has been stored, a blank line counts as a repeat.
    if (TrimView(text) == TrimView(LastSaid) && !(slashLineRepeats && LastSaid.starts_with("/"))) {
        if (g_RefusalOutput)
            g_RefusalOutput("Please refrain from repeating yourself.", kRefusalColour);
        return false;
    }
    // Only an accepted line is remembered, so a refused one leaves the state as it was. The text
    // is copied because the view points into the caller's local string, which is gone after the
    // call.
    LastSaid = std::string(text);
    return true;
}

// The own movement state: 0 standing, 1 walking, 2 running.
int32_t MyMoving()
{
    return Player[MyIndex].Moving;
}

} // namespace

void SetChatRefusalOutput(std::function<void(const std::string &, int)> output)
{
    g_RefusalOutput = std::move(output);
}

void SetTradeWindowCloser(std::function<bool()> closer)
{
    g_TradeWindowCloser = std::move(closer);
}

// ---- Account and character ---------------------------------------------------

void SendGetClasses()
{
    SendPacket(PacketCode::GetClasses);
}

void SendNewAccount(std::string_view name, std::string_view password)
{
    // Carries the same fields as SendLogin; only the packet code tells the server which request it
    // is.
    SendAccountRequest(PacketCode::NewAccount, name, password);
}

void SendLogin(std::string_view name, std::string_view password)
{
    SendAccountRequest(PacketCode::Login, name, password);
}

void SendAddChar(std::string_view name, int32_t sex, int32_t classIndex, int32_t slot)
{
    SendPacket(PacketCode::AddChar, {TrimView(name), sex, classIndex, slot});
}

void SendUseChar(int32_t slot)
{
    SendPacket(PacketCode::UseChar, {slot});
}

void SendBlockPMs(int32_t value)
{
    SendPacket(PacketCode::SetBlockPMs, {value});
}

void SendDelChar(int32_t slot)
{
    SendPacket(PacketCode::DelChar, {slot});
}

void SendDelAccount(std::string_view name, std::string_view password)
{
    // Unlike a login this carries no identity fields, just the two texts, trimmed in the same way
    // so that they match what was registered.
    SendPacket(PacketCode::DelAccount, {TrimView(name), TrimView(password)});
}

void SendChangePassword(std::string_view name, std::string_view password, std::string_view accountPassword)
{
    // Both passwords are trimmed as the login trims them, or a password set
    // with a blank at either end could never be used to log in.
    SendPacket(PacketCode::ChangePassword, {name, TrimView(password), TrimView(accountPassword)});
}

// ---- Chat --------------------------------------------------------------------

void SendSayMsg(std::string_view typed)
{
    const std::string text = CleanLine(typed);
    // This is the one channel that passes true, which lets a slash line be sent again. The check
    // and the packet both use the cleaned text, so what is remembered is exactly what was sent.
    if (MaySay(text, true))
        SendPacket(PacketCode::SayMsg, {text});
}

void SendEmoteMsg(std::string_view typed)
{
    const std::string text = CleanLine(typed);
    // The memory is shared between channels: "hello" said with SendSayMsg and then sent here is
    // refused, though this channel never carried it.
    if (MaySay(text, false))
        SendPacket(PacketCode::EmoteMsg, {text});
}

void SendGlobalMsg(std::string_view typed)
{
    const std::string text = CleanLine(typed);
    if (MaySay(text, false))
        SendPacket(PacketCode::GlobalMsg, {text});
}

void SendAdminMsg(std::string_view text)
{
    // Goes out without MaySay, so repeats pass and LastSaid keeps its value. The same holds for
    // the private, channel and guild lines below.
    SendPacket(PacketCode::AdminMsg, {CleanLine(text)});
}

void SendAdminChat(std::string_view typed)
{
    const std::string text = CleanLine(typed);
    if (MaySay(text, false))
        SendPacket(PacketCode::AdminChat, {text});
}

void SendPlayerMsg(std::string_view text, std::string_view recipient)
{
    // The recipient comes first on the wire although it is the second parameter; swapping them
    // here would address the message to its own text.
    SendPacket(PacketCode::PlayerMsg, {CleanLine(recipient), CleanLine(text)});
}

void SendChannelMsg(std::string_view text)
{
    SendPacket(PacketCode::ChannelMsg, {CleanLine(text)});
}

void SendGuildMsg(std::string_view text)
{
    SendPacket(PacketCode::GuildMsg, {CleanLine(text)});
}

// ---- Movement of the own player -------------------------------------------------

void SendPlayerMove()
{
    const int32_t dir = GetPlayerDir(MyIndex);
    const int32_t moving = MyMoving();
    // A standing player (0) or a direction outside DIR_UP to DIR_RIGHT sends nothing. The caller
    // must therefore set both direction and movement state before this call.
    if (dir < DIR_UP || dir > DIR_RIGHT || (moving != 1 && moving != 2))
        return;
    SendPacket(PacketCode::PlayerMove, {dir, moving});
}

void SendPlayerDir()
{
    SendPacket(PacketCode::PlayerDir, {GetPlayerDir(MyIndex)});
}

void SendMapEdgeMove()
{
    const int32_t dir = GetPlayerDir(MyIndex);
    // Only the direction is checked here; unlike SendPlayerMove, a standing player may send this
    // request.
    if (dir < DIR_UP || dir > DIR_RIGHT)
        return;
    SendPacket(PacketCode::MapEdgeMove, {dir});
}

void SendArrowHit(int32_t kind, int32_t index, int32_t x, int32_t y)
{
    SendPacket(PacketCode::ArrowHit, {kind, index, x, y});
}

// ---- Items, guild, party, trade and notes ---------------------------------------

void SendUseItem(int32_t slot)
{
    SendPacket(PacketCode::UseItem, {slot});
    // Asks for the stats after the use has been sent; in the opposite order the request would go
    // out ahead of the change it should show.
    SendPacket(PacketCode::GetStats);
}

void SendDropItem(int32_t slot, int32_t amount)
{
    SendPacket(PacketCode::DropItem, {slot, amount});
}

void SendEquipSlotAction(int32_t box, int32_t value)
{
    SendPacket(PacketCode::EquipSlotAction, {box, value});
}

void SendSellItem(int32_t slot, int32_t amount)
{
    SendPacket(PacketCode::SellItem, {slot, amount});
}

void SendDepositItem(int32_t slot, int32_t amount)
{
    // Slot, one item line, the bank, the deposit direction, the amount.
    SendPacket(PacketCode::TradeItem, {slot, 1, 1, 0, amount});
}

void SendMoveItem(int32_t fromSlot, int32_t toSlot, int32_t container)
{
    SendPacket(PacketCode::MoveItem, {fromSlot, toSlot, container});
}

void SendGuildMotd(std::string_view text)
{
    SendPacket(PacketCode::GuildMotd, {CleanLine(text)});
}

void SendGuildPromote(std::string_view name)
{
    SendPacket(PacketCode::GuildPromote, {name});
}

void SendGuildDemote(std::string_view name)
{
    SendPacket(PacketCode::GuildDemote, {name});
}

void SendGuildDisgrace(std::string_view name)
{
    SendPacket(PacketCode::GuildDisgrace, {name});
}

void SendGuildInvite(std::string_view name)
{
    SendPacket(PacketCode::GuildInvite, {name});
}

void SendGuildResign()
{
    SendPacket(PacketCode::GuildResign);
}

void SendBookAction(std::string_view book, std::string_view action)
{
    // The action travels as text because it holds either a word or a book number.
    SendPacket(PacketCode::BookAction, {book, action});
}

void SendAcceptQuest(int32_t convo)
{
    SendPacket(PacketCode::AcceptQuest, {convo});
}

void SendCancel()
{
    SendPacket(PacketCode::Cancel);
}

void SendAccept()
{
    SendPacket(PacketCode::Accept);
}

void SendPartyRequest(std::string_view name)
{
    SendPacket(PacketCode::PartyRequest, {name});
}

void SendJoinParty()
{
    SendPacket(PacketCode::JoinParty);
}

void SendLeaveParty()
{
    SendPacket(PacketCode::LeaveParty);
}

void SendTradeRequest()
{
    // The closer acts as well as answers: when it hides an open window it returns true and the
    // call ends there, so one control can both open and close the shop. With no closer installed
    // the request is always sent.
    if (g_TradeWindowCloser && g_TradeWindowCloser())
        return;
    SendPacket(PacketCode::TradeRequest);
}

void SendPlayerTradeRequest(std::string_view name)
{
    // Doesn't consult the window closer, so an open shop window doesn't hold this request back.
    SendPacket(PacketCode::PlayerTradeRequest, {name});
}

void SendNoteRequest(int16_t number)
{
    SendPacket(PacketCode::NoteRequest, {number});
}

// ---- Spells ----------------------------------------------------------------------

void SendCastSpell(int32_t slot, int32_t spellNum)
{
    SendPacket(PacketCode::CastSpell, {slot, spellNum});
}

void SendForgetSpell(int32_t slot)
{
    SendPacket(PacketCode::ForgetSpell, {slot});
}

void SendMoveSpell(int32_t slot, bool down)
{
    // The direction becomes a number on the wire: 1 for down, 0 for up.
    SendPacket(PacketCode::MoveSpell, {slot, down ? 1 : 0});
}

} // namespace ov
