// The local world's menu road: new account, login, the character list and its
// classes, creating, deleting and choosing a character, password change and
// account deletion. Every refusal is an alert, as the client expects.
#include "testpeer/world.h"

#include <charconv>

namespace ovpeer {
namespace {

// Field i, or nothing when the packet is shorter.
const std::string *Field(const Packet &p, size_t i)
{
    return i < p.fields.size() ? &p.fields[i] : nullptr;
}

// A whole decimal number; -1 when the field is missing or not one.
int Number(const Packet &p, size_t i)
{
    const std::string *f = Field(p, i);
    int v = -1;
    if (!f || f->empty())
        return -1;
    auto [end, ec] = std::from_chars(f->data(), f->data() + f->size(), v);
    return ec == std::errc() && end == f->data() + f->size() ? v : -1;
}

bool PasswordAllowed(const std::string &password)
{
    return password.size() >= 3 && password.size() <= 20;
}

void NewAccount(World &w, const Packet &p, Peer &peer)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password)
        return;
    if (!WorldNameAllowed(*name))
        return w.SendAlert(peer, World::kBadAccountName);
    if (!PasswordAllowed(*password))
        return w.SendAlert(peer, World::kBadPassword);
    if (w.FindAccount(*name))
        return w.SendAlert(peer, World::kAccountTaken);
    w.AddAccount(*name, *password);
    w.SendAlert(peer, World::kAccountCreated);
}

void Login(World &w, const Packet &p, Peer &peer)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password)
        return;
    const WorldAccount *a = w.FindAccount(*name);
    if (!a)
        return w.SendAlert(peer, World::kNoAccount);
    if (a->password != *password)
        return w.SendAlert(peer, World::kWrongPassword);
    w.session.account = a->name;
    w.session.slot = 0;
    w.session.inGame = false;
    // The sizes first: the class table they size is filled next.
    w.SendServerInfo(peer);
    w.SendClassesData(peer);
    w.SendAllChars(peer);
}

// The logged-in account, or an alert.
WorldAccount *Account(World &w, Peer &peer)
{
    WorldAccount *a = w.SessionAccount();
    if (!a)
        w.SendAlert(peer, World::kNotLoggedIn);
    return a;
}

void GetClasses(World &w, const Packet &, Peer &peer)
{
    if (!Account(w, peer))
        return;
    w.SendClassesData(peer);
    w.SendNewCharClasses(peer);
}

void AddChar(World &w, const Packet &p, Peer &peer)
{
    WorldAccount *a = Account(w, peer);
    if (!a)
        return;
    const std::string *name = Field(p, 0);
    const int sex = Number(p, 1), classIndex = Number(p, 2), slot = Number(p, 3);
    if (!name || slot < 1 || slot > 3 || (sex != 0 && sex != 1))
        return w.SendAlert(peer, World::kSlotEmpty);
    if (!WorldNameAllowed(*name))
        return w.SendAlert(peer, World::kBadCharacterName);
    if (classIndex < 0 || classIndex >= static_cast<int>(w.classes.size()))
        return w.SendAlert(peer, World::kNoClass);
    auto &place = a->characters[static_cast<size_t>(slot - 1)];
    if (place)
        return w.SendAlert(peer, World::kSlotTaken);
    if (w.CharacterNameTaken(*name))
        return w.SendAlert(peer, World::kCharacterTaken);
    const WorldClass &c = w.classes[static_cast<size_t>(classIndex)];
    place = WorldCharacter{*name, "", classIndex, sex, 1, c.sprite + sex, c.str, c.def, c.speed, c.magi};
    w.SendAllChars(peer);
}

void DelChar(World &w, const Packet &p, Peer &peer)
{
    WorldAccount *a = Account(w, peer);
    if (!a)
        return;
    const int slot = Number(p, 0);
    if (slot < 1 || slot > 3 || !a->characters[static_cast<size_t>(slot - 1)])
        return w.SendAlert(peer, World::kSlotEmpty);
    a->characters[static_cast<size_t>(slot - 1)].reset();
    w.SendAllChars(peer);
}

void UseChar(World &w, const Packet &p, Peer &peer)
{
    WorldAccount *a = Account(w, peer);
    if (!a)
        return;
    const int slot = Number(p, 0);
    if (slot < 1 || slot > 3 || !a->characters[static_cast<size_t>(slot - 1)])
        return w.SendAlert(peer, World::kSlotEmpty);
    w.session.slot = slot;
    w.EnterGame(peer);
}

// The account named with its password, or an alert.
WorldAccount *CheckedAccount(World &w, Peer &peer, const std::string &name, const std::string &password)
{
    WorldAccount *a = w.FindAccount(name);
    if (!a) {
        w.SendAlert(peer, World::kNoAccount);
        return nullptr;
    }
    if (a->password != password) {
        w.SendAlert(peer, World::kWrongPassword);
        return nullptr;
    }
    return a;
}

void DelAccount(World &w, const Packet &p, Peer &peer)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password || !CheckedAccount(w, peer, *name, *password))
        return;
    if (w.SessionAccount() == w.FindAccount(*name))
        w.session.account.clear();
    w.RemoveAccount(*name);
    w.SendAlert(peer, World::kAccountDeleted);
}

// Fields: the account, its new password, its present password.
void ChangePassword(World &w, const Packet &p, Peer &peer)
{
    const std::string *name = Field(p, 0), *fresh = Field(p, 1), *present = Field(p, 2);
    if (!name || !fresh || !present)
        return;
    WorldAccount *a = CheckedAccount(w, peer, *name, *present);
    if (!a)
        return;
    if (!PasswordAllowed(*fresh))
        return w.SendAlert(peer, World::kBadPassword);
    a->password = *fresh;
    w.SendAlert(peer, World::kPasswordChanged);
}

} // namespace

void World::InstallMenuRoad()
{
    On(code::NewAccount, NewAccount);
    On(code::Login, Login);
    On(code::GetClasses, GetClasses);
    On(code::AddChar, AddChar);
    On(code::DelChar, DelChar);
    On(code::UseChar, UseChar);
    On(code::DelAccount, DelAccount);
    On(code::ChangePassword, ChangePassword);
}

} // namespace ovpeer
