// The local world's frame: sessions, dispatch by code, the accounts, and the
// messages it sends.
#include "testpeer/world.h"

#include <algorithm>

namespace ovpeer {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string N(int v)
{
    return std::to_string(v);
}

} // namespace

bool WorldNameAllowed(std::string_view name)
{
    if (name.size() < 3 || name.size() > 20 || name.front() == ' ' || name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    });
}

World::World()
{
    classes = {
        {"Warrior", 120, 20, 60, 9, 8, 5, 2, 1},
        {"Ranger", 90, 40, 80, 6, 5, 9, 4, 3},
        {"Mage", 70, 120, 50, 3, 4, 6, 11, 5},
        {"Cleric", 95, 90, 55, 5, 7, 4, 8, 7},
    };
    WorldAccount &demo = AddAccount("demo", "demo");
    demo.characters[0] = WorldCharacter{"Wanderer", "", 1, 0, 3, 3, 6, 5, 9, 4};
    InstallMenuRoad();
}

void World::Attach(Peer &peer)
{
    peer.OnPacket([this](const Packet &p, Peer &pr) { Handle(p, pr); });
}

void World::On(const std::string &code, PacketHandler handler)
{
    handlers_[code] = std::move(handler);
}

void World::OnEnterGame(EnterStep step)
{
    enterSteps_.push_back(std::move(step));
}

void World::Handle(const Packet &packet, Peer &peer)
{
    // A new connection starts the road again.
    if (session.client != peer.ClientCount()) {
        session = WorldSession{};
        session.client = peer.ClientCount();
    }
    auto it = handlers_.find(packet.code);
    if (it == handlers_.end())
        return;
    const PacketHandler handler = it->second; // a handler may register others
    handler(*this, packet, peer);
}

WorldAccount *World::FindAccount(std::string_view name)
{
    auto it = accounts_.find(Lower(name));
    return it == accounts_.end() ? nullptr : &it->second;
}

WorldAccount &World::AddAccount(const std::string &name, const std::string &password)
{
    WorldAccount &a = accounts_[Lower(name)];
    a = WorldAccount{};
    a.name = name;
    a.password = password;
    return a;
}

bool World::RemoveAccount(std::string_view name)
{
    return accounts_.erase(Lower(name)) > 0;
}

bool World::CharacterNameTaken(std::string_view name) const
{
    const std::string wanted = Lower(name);
    for (const auto &[key, account] : accounts_)
        for (const auto &slot : account.characters)
            if (slot && Lower(slot->name) == wanted)
                return true;
    return false;
}

WorldAccount *World::SessionAccount()
{
    return session.account.empty() ? nullptr : FindAccount(session.account);
}

const WorldCharacter *World::Playing()
{
    WorldAccount *a = SessionAccount();
    if (!a || session.slot < 1 || session.slot > 3)
        return nullptr;
    const auto &slot = a->characters[static_cast<size_t>(session.slot - 1)];
    return slot ? &*slot : nullptr;
}

// ---- Messages ------------------------------------------------------------------------

void World::SendAlert(Peer &peer, const std::string &text)
{
    peer.Send(code::AlertMsg, {text});
}

void World::SendServerInfo(Peer &peer)
{
    const WorldSizes &s = sizes;
    peer.Send(code::ServerInfo,
              {gameName, N(s.maps), N(s.items), N(s.npcs), N(s.bans), N(s.arrows), N(s.signs), N(s.books),
               N(s.quests), N(s.scripts), N(s.shops), N(s.spells), "0", "0", "", N(playerNameMode), N(npcNameMode),
               N(static_cast<int>(classes.size()) - 1), statNames[0], statNames[1], statNames[2], statNames[3]});
}

void World::SendClassesData(Peer &peer)
{
    std::vector<std::string> fields{N(static_cast<int>(classes.size()) - 1)};
    for (const WorldClass &c : classes)
        for (const std::string &f : {c.name, N(c.maxHP), N(c.maxMP), N(c.maxSP), N(c.str), N(c.def), N(c.speed),
                                     N(c.magi), N(c.sprite)})
            fields.push_back(f);
    peer.Send(code::ClassesData, fields);
}

void World::SendAllChars(Peer &peer)
{
    std::vector<std::string> fields;
    const WorldAccount *a = SessionAccount();
    for (size_t s = 0; s < 3; ++s) {
        const std::optional<WorldCharacter> *slot = a ? &a->characters[s] : nullptr;
        if (!slot || !*slot) {
            fields.insert(fields.end(), 10, "");
            continue;
        }
        const WorldCharacter &c = **slot;
        const std::string className =
            c.classIndex >= 0 && c.classIndex < static_cast<int>(classes.size()) ? classes[size_t(c.classIndex)].name
                                                                                : "";
        for (const std::string &f : {c.name, className, N(c.level), N(c.sprite), c.prefix, N(c.str), N(c.def),
                                     N(c.speed), N(c.magi), std::string("0")})
            fields.push_back(f);
    }
    peer.Send(code::AllChars, fields);
}

void World::SendNewCharClasses(Peer &peer)
{
    peer.Send(code::NewCharClasses);
}

void World::EnterGame(Peer &peer)
{
    session.inGame = true;
    session.playerIndex = 1;
    peer.Send(code::Login, {N(session.playerIndex)});
    for (const EnterStep &step : enterSteps_)
        step(*this, peer);
    peer.Send(code::Weather, {N(weather)});
    peer.Send(code::GameTime, {N(timeOfDay)});
    peer.Send(code::EnterGame);
}

} // namespace ovpeer
