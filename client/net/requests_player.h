// Requests of an ordinary player: account and character, chat, movement,
// items, guild, party, trade and notes. Each builds one packet and sends it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ov {

// The last chat line sent, shared by the chat builders that refuse a repeat.
extern std::string LastSaid;

// Where the refusal of a repeated chat line is written: the main chat box,
// installed by the chat output at start-up (text, colour code).
void SetChatRefusalOutput(std::function<void(const std::string &text, int colour)> output);

// Hides the shop window when it is shown and answers whether it was; the
// trade request then sends nothing. Installed by the game window.
void SetTradeWindowCloser(std::function<bool()> closer);

// ---- Account and character ---------------------------------------------------
void SendGetClasses();
void SendNewAccount(std::string_view name, std::string_view password);
void SendLogin(std::string_view name, std::string_view password);
void SendAddChar(std::string_view name, int32_t sex, int32_t classIndex, int32_t slot);
void SendUseChar(int32_t slot);
void SendDelChar(int32_t slot);
void SendDelAccount(std::string_view name, std::string_view password);
void SendChangePassword(std::string_view name, std::string_view password, std::string_view accountPassword);

// ---- Chat --------------------------------------------------------------------
void SendSayMsg(std::string_view text);
void SendEmoteMsg(std::string_view text);
void SendGlobalMsg(std::string_view text);
void SendAdminMsg(std::string_view text);
void SendAdminChat(std::string_view text);
void SendPlayerMsg(std::string_view text, std::string_view recipient);
void SendChannelMsg(std::string_view text);
void SendGuildMsg(std::string_view text);

// ---- Movement of the own player -------------------------------------------------
void SendPlayerMove();
void SendPlayerDir();
void SendMapEdgeMove();

// An arrow of the own player reached a player (kind 0, player slot) or a map
// NPC (kind 1, map NPC slot) on tile (x, y); the server decides the damage.
void SendArrowHit(int32_t kind, int32_t index, int32_t x, int32_t y);

// ---- Items, guild, party, trade and notes ---------------------------------------
void SendUseItem(int32_t slot);
void SendDropItem(int32_t slot, int32_t amount);
void SendEquipSlotAction(int32_t box, int32_t value);
void SendSellItem(int32_t slot, int32_t amount);
// A deposit into the bank: the trade request's bank form.
void SendDepositItem(int32_t slot, int32_t amount);
// Moves an item between slots of one container: 1 the inventory, 2 the bank.
void SendMoveItem(int32_t fromSlot, int32_t toSlot, int32_t container);
void SendGuildMotd(std::string_view text);
void SendGuildPromote(std::string_view name);
void SendGuildDemote(std::string_view name);
void SendGuildDisgrace(std::string_view name);
void SendGuildInvite(std::string_view name);
void SendGuildResign();
void SendCancel();
void SendAccept();
void SendPartyRequest(std::string_view name);
void SendJoinParty();
void SendLeaveParty();
void SendTradeRequest();
void SendPlayerTradeRequest(std::string_view name);
void SendNoteRequest(int16_t number);

// ---- Settings the server keeps ---------------------------------------------------
// Whether private messages to this player are refused (0 or 1, as the box holds it).
void SendBlockPMs(int32_t value);

// ---- Books and conversations --------------------------------------------------------
// A book's page as the server numbered it, then "accept" (its quest) or the
// number of the book holding the next page.
void SendBookAction(std::string_view book, std::string_view action);
// Accepts the quest of conversation `convo`.
void SendAcceptQuest(int32_t convo);

// ---- Spells ----------------------------------------------------------------------
void SendCastSpell(int32_t slot, int32_t spellNum);
void SendForgetSpell(int32_t slot);
// Moves the spell in `slot` one place up or down the list.
void SendMoveSpell(int32_t slot, bool down);

// The identity fields that follow name and password in the account requests.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
inline constexpr const char *kCompanyName = "Tamberlyn Software";

} // namespace ov
