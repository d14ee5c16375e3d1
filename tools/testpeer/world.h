// The peer's small local world: accounts with passwords, three character slots
// each, a few classes, and the road from the login to the in-game message, so
// that a person can walk from the title window into the game and tests can
// script it. It speaks the server's side of the protocol and shares no code
// with the client.
//
// Growing it: On(code, handler) answers further requests (and may replace a
// menu answer); OnEnterGame(step) adds what the client needs between the login
// confirmation and the in-game message (the player's data, the map, ...).
#pragma once

#include "testpeer/peer.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovpeer {

// Message codes of the menu road, as one-byte texts.
namespace code {
inline const std::string GetClasses = "\x01", NewAccount = "\x02", Login = "\x03", AddChar = "\x04",
                         UseChar = "\x05", DelChar = "\x5D", DelAccount = "\x5E", ChangePassword = "\x88",
                         AlertMsg = "\x8C", AllChars = "\xA0", NewCharClasses = "\xA1", ClassesData = "\xA2",
                         EnterGame = "\xA4", GameTime = "\xCC", ServerInfo = "\xDA", Weather = "\xE0";
} // namespace code

struct WorldClass {
    std::string name;
    int maxHP = 0, maxMP = 0, maxSP = 0;
    int str = 0, def = 0, speed = 0, magi = 0;
    int sprite = 0;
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
    std::string password;
    std::array<std::optional<WorldCharacter>, 3> characters; // slots 1 to 3
};

// The sizes the world's information message announces.
struct WorldSizes {
    int maps = 10, items = 50, npcs = 20, bans = 20, arrows = 5, signs = 10, books = 10, quests = 10,
        scripts = 10, shops = 5, spells = 20;
};

// One connection's way along the road; a new client starts a new session.
struct WorldSession {
    int client = 0;      // the peer's client number it belongs to
    std::string account; // the logged-in account; empty before a login
    int slot = 0;        // the character in play (1 to 3)
    int playerIndex = 0; // the client's own player slot once in play
    bool inGame = false;
};

class World {
public:
    // A small world: the game name, four classes and the account "demo"
    // (password "demo") with one character.
    World();

    // Answers one packet of the client.
    void Handle(const Packet &packet, Peer &peer);
    // Makes the world answer every packet the peer receives from now on.
    void Attach(Peer &peer);

    // ---- Extension points ----------------------------------------------------------
    using PacketHandler = std::function<void(World &, const Packet &, Peer &)>;
    void On(const std::string &code, PacketHandler handler);
    using EnterStep = std::function<void(World &, Peer &)>;
    void OnEnterGame(EnterStep step);

    // ---- Content ---------------------------------------------------------------------
    std::string gameName = "Ostravale";
    WorldSizes sizes;
    int playerNameMode = 0, npcNameMode = 0;
    std::array<std::string, 4> statNames{"Strength", "Defense", "Speed", "Magic"};
    std::vector<WorldClass> classes; // index 0 up
    int weather = 0;                 // 1 rain, 2 snow
    int timeOfDay = 0;               // 1 night

    // Accounts by name, without regard to letter case.
    WorldAccount *FindAccount(std::string_view name);
    WorldAccount &AddAccount(const std::string &name, const std::string &password);
    bool RemoveAccount(std::string_view name);
    // Whether any account holds a character of that name (letter case ignored).
    bool CharacterNameTaken(std::string_view name) const;

    WorldSession session;
    WorldAccount *SessionAccount();
    const WorldCharacter *Playing();

    // ---- Messages to the client --------------------------------------------------------
    void SendAlert(Peer &peer, const std::string &text);
    void SendServerInfo(Peer &peer);
    void SendClassesData(Peer &peer);
    void SendAllChars(Peer &peer);
    void SendNewCharClasses(Peer &peer);
    void EnterGame(Peer &peer); // confirmation, the enter-game steps, weather, time, in-game

    // The words of the world's answers.
    static constexpr const char *kAccountCreated = "Your account has been created. You can log in now.";
    static constexpr const char *kAccountTaken = "That account name is already taken.";
    static constexpr const char *kBadAccountName = "Account names must be 3 to 20 letters, digits or spaces.";
    static constexpr const char *kBadPassword = "Passwords must be 3 to 20 characters long.";
    static constexpr const char *kNoAccount = "There is no account of that name.";
    static constexpr const char *kWrongPassword = "Wrong password.";
    static constexpr const char *kNotLoggedIn = "You must log in first.";
    static constexpr const char *kCharacterTaken = "That character name is already taken.";
    static constexpr const char *kBadCharacterName = "Character names must be 3 to 20 letters, digits or spaces.";
    static constexpr const char *kNoClass = "That class cannot be chosen.";
    static constexpr const char *kSlotTaken = "That slot already holds a character.";
    static constexpr const char *kSlotEmpty = "That slot holds no character.";
    static constexpr const char *kPasswordChanged = "Your password has been changed.";
    static constexpr const char *kAccountDeleted = "Your account has been deleted.";

private:
    void InstallMenuRoad(); // world_menu.cpp

    std::map<std::string, PacketHandler> handlers_;
    std::vector<EnterStep> enterSteps_;
    std::map<std::string, WorldAccount> accounts_; // key: lower-case name
};

// Name rules of the world: 3 to 20 characters, letters, digits and inner blanks.
bool WorldNameAllowed(std::string_view name);

} // namespace ovpeer
