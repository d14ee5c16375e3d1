// The peer's small local world: accounts with passwords, three character slots
// each, a few classes, and the road from the login to the in-game message, so
// that people can walk from the title window into the game and tests can
// script it. Several clients play at once, each with a session of its own. It
// speaks the server's side of the protocol and shares no code with the client.
//
// Adding a feature, in a file of its own (world_<feature>.cpp), with one call
// to its attach function in AttachLocalWorld (world_local.cpp):
//
//   void AttachWorldShop(World &w)
//   {
//       w.On(kBuy, [](World &w, WorldSession &s, const Packet &p) {
//           s.Send(kBought, {...});                   // answer the sender
//           w.SendToMap(s.map, kShopNews, {...}, &s); // everyone else on the map
//       });
//       w.OnEnterGame([](World &w, WorldSession &s) { s.Send(...); });
//       w.OnLeaveGame([](World &w, WorldSession &s) { ... });
//       w.Every(1000, [](World &w) { for (WorldSession *s : w.Playing()) ... });
//   }
//
// - On(code, handler): the handler answers every packet of that code; a later
//   On for the same code replaces the earlier one (HandlerOf(code) first
//   gives the one in place, to hand on what the new one does not answer).
//   Packets of a code nobody handles are ignored.
// - WorldSession is the client that sent the packet: its account, the
//   character in play (name, sprite, player index) and where it stands (map,
//   x, y, dir). s.State<T>() is a feature's own record for that session, made
//   on first use and dropped with the session; w.Shared<T>() is one record for
//   the whole world (the map's NPCs, a guild list, ...).
// - Reaching other clients: w.SendTo(index, ...) to one player by player
//   index, w.SendToMap(map, ..., except) to everyone in the game on a map,
//   w.SendToAll(..., except) to everyone in the game; w.Playing() lists the
//   sessions in the game, w.FindPlayer(name) and w.SessionOfPlayer(index) find
//   one.
// - OnEnterGame(step): runs between the login confirmation (code 3) and the
//   in-game message, in the order attached; the session is in the game and has
//   its player index, name and sprite. OnLeaveGame(step): the player leaves
//   (the client went away), while the session is still listed.
// - Every(ms, step): a timer; it runs once the world is attached to a peer.
// - AfterPacket(step): runs after every packet a client sent was answered
//   (the store writes what the answer changed).
// - Save(): writes the accounts to the world's file (when it has one) after a
//   change of an account or a character.
#pragma once

#include "testpeer/peer.h"

#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ovpeer {

class World;

// Message codes of the menu road, as one-byte texts.
namespace code {
inline const std::string GetClasses = "\x01", NewAccount = "\x02", Login = "\x03", AddChar = "\x04",
                         UseChar = "\x05", DelChar = "\x5D", DelAccount = "\x5E", ChangePassword = "\x88",
                         AlertMsg = "\x8C", AllChars = "\xA0", NewCharClasses = "\xA1", ClassesData = "\xA2",
                         EnterGame = "\xA4", GameTime = "\xCC", ServerInfo = "\xDA", Weather = "\xE0",
                         PlayerData = "\xB0";
} // namespace code

struct WorldClass {
    std::string name;
    int maxHP = 0, maxMP = 0, maxSP = 0;
    int str = 0, def = 0, speed = 0, magi = 0;
    int sprite = 0; // the male figure; the female one follows it
};

struct WorldCharacter {
    std::string name;
    std::string prefix; // shown before the name on the list when it holds a letter
    int classIndex = 0;
    int sex = 0; // 0 male, 1 female
    int level = 1;
    int sprite = 0;
    int str = 0, def = 0, speed = 0, magi = 0;
};

struct WorldAccount {
    std::string name;
    std::string salt, passwordHash; // hexadecimal; the password itself is never kept
    std::array<std::optional<WorldCharacter>, 3> characters; // slots 1 to 3
};

// The sizes the world's information message announces.
struct WorldSizes {
    int maps = 10, items = 50, npcs = 20, bans = 20, arrows = 5, signs = 10, books = 10, quests = 10,
        scripts = 10, shops = 5, spells = 20;
};

// One connection: made when the client connects, dropped when it leaves.
class WorldSession {
public:
    WorldSession(World &world, int number) : client(number), world_(&world) {}

    int client = 0;      // the peer's number of the connection
    std::string account; // the logged-in account; empty before a login
    int slot = 0;        // the character in play (1 to 3)
    bool inGame = false;
    // The player in the game: his slot in the clients' player table, the
    // character's name and sprite, and where he stands (map 0: nowhere yet).
    int playerIndex = 0;
    std::string name;
    int sprite = 0;
    int map = 0, x = 0, y = 0, dir = 1; // dir: 0 up, 1 down, 2 left, 3 right
    int access = 0;                     // staff level shown with the player (0: a player)
    std::string guild, guildTag;        // shown with the player; empty: no guild
    int guildRank = 0;                  // his rank in it

    // Sends one packet to this client.
    void Send(std::string_view code, const std::vector<std::string> &fields = {}) const;
    void SendRaw(const std::string &bytes) const;
    // An alert: the client shows the title window and the text.
    void Alert(const std::string &text) const;

    World &Owner() const { return *world_; }
    WorldAccount *Account() const;
    const WorldCharacter *Character() const;

    // A feature's own record for this session, made on first use.
    template <class T> T &State()
    {
        std::shared_ptr<void> &slot = state_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }

private:
    World *world_;
    std::map<std::type_index, std::shared_ptr<void>> state_;
};

class World {
public:
    // A small world: the game name, four classes and the account "demo"
    // (password "demo") with one character. Nothing is kept on disk unless
    // KeepIn names a file.
    World();
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    // Answers every packet the peer receives from now on, with a session per
    // connection (clients already connected get one too); the peer keeps
    // every client. Starts the timers of Every.
    void Attach(Peer &peer);
    Peer *AttachedPeer() const { return peer_.data(); }
    // Answers one packet of the session's client.
    void Handle(WorldSession &session, const Packet &packet);

    // ---- Extension points (see the top of this file) -------------------------------------
    using PacketHandler = std::function<void(World &, WorldSession &, const Packet &)>;
    void On(const std::string &code, PacketHandler handler);
    // The handler that answers the code now (empty when none), so that a
    // feature can take over a code and hand on what is not its own.
    PacketHandler HandlerOf(const std::string &code) const;
    using SessionStep = std::function<void(World &, WorldSession &)>;
    void OnEnterGame(SessionStep step);
    void OnLeaveGame(SessionStep step);
    using WorldStep = std::function<void(World &)>;
    void Every(int ms, WorldStep step);
    void AfterPacket(WorldStep step);
    // One record of type T for the whole world, made on first use.
    template <class T> T &Shared()
    {
        std::shared_ptr<void> &slot = shared_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }
    // A line for the world's log (one per connection, login and entry; never a
    // password). Nothing is written until a log is set.
    void Log(const std::string &line) const;
    void SetLog(std::function<void(const std::string &)> log);

    // ---- Sessions ----------------------------------------------------------------------
    WorldSession *SessionOf(int client);
    std::vector<WorldSession *> Sessions();
    std::vector<WorldSession *> Playing();                    // in the game
    std::vector<WorldSession *> PlayingOn(int map);           // in the game on that map
    WorldSession *SessionOfPlayer(int playerIndex);
    WorldSession *FindPlayer(std::string_view name);          // letter case ignored
    WorldSession *SessionOfAccount(std::string_view account); // logged in, letter case ignored
    // Player slots the world's own figures stand in; no client is given them.
    std::set<int> reservedIndexes;

    // ---- Messages to other clients ------------------------------------------------------
    void SendTo(int playerIndex, std::string_view code, const std::vector<std::string> &fields = {});
    void SendToMap(int map, std::string_view code, const std::vector<std::string> &fields,
                   const WorldSession *except = nullptr);
    void SendToAll(std::string_view code, const std::vector<std::string> &fields,
                   const WorldSession *except = nullptr);

    // ---- Content ---------------------------------------------------------------------
    std::string gameName = "Ostravale";
    WorldSizes sizes;
    int playerNameMode = 0, npcNameMode = 0;
    std::array<std::string, 4> statNames{"Strength", "Defense", "Speed", "Magic"};
    std::vector<WorldClass> classes; // index 0 up
    int weather = 0;                 // 1 rain, 2 snow
    int timeOfDay = 0;               // 1 night

    // Accounts by name, without regard to letter case (world_accounts.cpp).
    WorldAccount *FindAccount(std::string_view name);
    const WorldAccount *FindAccount(std::string_view name) const;
    WorldAccount &AddAccount(const std::string &name, const std::string &password);
    bool RemoveAccount(std::string_view name);
    static void SetPassword(WorldAccount &account, const std::string &password);
    static bool PasswordMatches(const WorldAccount &account, const std::string &password);
    // Whether any account holds a character of that name (letter case ignored).
    bool CharacterNameTaken(std::string_view name) const;
    // Keeps the accounts in a file: loads it when it exists (else writes the
    // present accounts there); false with a reason when it cannot be read at
    // all. Lines it cannot use are left out, the file as it was kept as
    // <file>.bad, and `dropped` (when given) says so in one line.
    bool KeepIn(const std::string &file, std::string &error, std::string *dropped = nullptr);
    // Writes the accounts to the file KeepIn named; true without a file.
    bool Save();

    // ---- Messages to the session's client ------------------------------------------------
    void SendServerInfo(WorldSession &s);
    void SendClassesData(WorldSession &s);
    void SendAllChars(WorldSession &s);
    // Confirmation, the enter-game steps, weather, time, in-game.
    void EnterGame(WorldSession &s);
    // The player leaves the game (the leave steps run); the session stays.
    void LeaveGame(WorldSession &s);

    // The words of the world's answers.
    static constexpr const char *kAccountCreated = "Your account has been created. You can log in now.";
    static constexpr const char *kAccountTaken = "That account name is already taken.";
    static constexpr const char *kBadAccountName = "Account names must be 3 to 20 letters, digits or spaces.";
    static constexpr const char *kBadPassword = "Passwords must be 3 to 20 characters long.";
    static constexpr const char *kNoAccount = "There is no account of that name.";
    static constexpr const char *kWrongPassword = "Wrong password.";
    static constexpr const char *kNotLoggedIn = "You must log in first.";
    static constexpr const char *kAlreadyPlaying =
        "That account is already logged in from another window. Log out there first.";
    static constexpr const char *kCharacterTaken = "That character name is already taken.";
    static constexpr const char *kBadCharacterName = "Character names must be 3 to 20 letters, digits or spaces.";
    static constexpr const char *kNoClass = "That class cannot be chosen.";
    static constexpr const char *kSlotTaken = "That slot already holds a character.";
    static constexpr const char *kSlotEmpty = "That slot holds no character.";
    static constexpr const char *kPasswordChanged = "Your password has been changed.";
    static constexpr const char *kAccountDeleted = "Your account has been deleted.";
    static constexpr const char *kWorldFull = "The world is full. Try again later.";

private:
    void InstallMenuRoad(); // world_menu.cpp
    void Connect(int client);
    void Disconnect(int client);
    void StartTimer(int ms, const WorldStep &step);
    int FreePlayerIndex() const;

    QPointer<Peer> peer_;
    std::unique_ptr<QObject> timerOwner_; // the timers of Every, stopped with the world
    std::map<int, std::unique_ptr<WorldSession>> sessions_; // by client number
    std::map<std::string, PacketHandler> handlers_;
    std::vector<SessionStep> enterSteps_, leaveSteps_;
    std::vector<WorldStep> afterSteps_;
    std::vector<std::pair<int, WorldStep>> timers_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::function<void(const std::string &)> log_;
    std::map<std::string, WorldAccount> accounts_; // key: lower-case name
    std::string file_;                             // where the accounts are kept; empty: nowhere
};

// Name rules of the world: 3 to 20 characters, letters, digits and inner blanks.
bool WorldNameAllowed(std::string_view name);
// A name as the world compares names: in lower case.
std::string WorldKey(std::string_view name);

// A message code as the packet carries it.
std::string CodeText(int code);
// The text without the blanks at either end.
std::string Trim(std::string_view text);

// The highest player slot the world hands out.
inline constexpr int kWorldMaxPlayers = 500;

} // namespace ovpeer
