// The local world's menu road: new account, login, the character list and its
// classes, creating, deleting and choosing a character, password change and
// account deletion. Every refusal is an alert, as the client expects; every
// change of an account or a character is saved at once.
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

std::string Who(const WorldSession &s)
{
    return "client " + std::to_string(s.client) + ": ";
}

void NewAccount(World &w, WorldSession &s, const Packet &p)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password)
        return;
    if (!WorldNameAllowed(*name))
        return s.Alert(World::kBadAccountName);
    if (!PasswordAllowed(*password))
        return s.Alert(World::kBadPassword);
    if (w.FindAccount(*name))
        return s.Alert(World::kAccountTaken);
    w.AddAccount(*name, *password);
    w.Save();
    w.Log(Who(s) + "new account " + *name);
    s.Alert(World::kAccountCreated);
}

// The account named with its password, or an alert (and a line in the log).
WorldAccount *CheckedAccount(World &w, WorldSession &s, const std::string &name, const std::string &password)
{
    WorldAccount *a = w.FindAccount(name);
    const char *refusal = !a ? World::kNoAccount : !World::PasswordMatches(*a, password) ? World::kWrongPassword : nullptr;
    if (!refusal)
        return a;
    w.Log(Who(s) + "refused " + (a ? a->name : "an unknown account") + ": " + refusal);
    s.Alert(refusal);
    return nullptr;
}

// Whether another client has the account; it is left alone and this one told.
bool PlayingElsewhere(World &w, WorldSession &s, const std::string &name)
{
    const WorldSession *other = w.SessionOfAccount(name);
    if (!other || other == &s)
        return false;
    w.Log(Who(s) + "refused " + name + ": already logged in by client " + std::to_string(other->client));
    s.Alert(World::kAlreadyPlaying);
    return true;
}

void Login(World &w, WorldSession &s, const Packet &p)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password)
        return;
    WorldAccount *a = CheckedAccount(w, s, *name, *password);
    if (!a || PlayingElsewhere(w, s, a->name))
        return;
    w.LeaveGame(s);
    s.account = a->name;
    s.slot = 0;
    w.Log(Who(s) + a->name + " logged in");
    // The sizes first: the class table they size is filled next.
    w.SendServerInfo(s);
    w.SendClassesData(s);
    w.SendAllChars(s);
}

// The logged-in account, or an alert.
WorldAccount *Account(WorldSession &s)
{
    WorldAccount *a = s.Account();
    if (!a)
        s.Alert(World::kNotLoggedIn);
    return a;
}

void GetClasses(World &w, WorldSession &s, const Packet &)
{
    if (!Account(s))
        return;
    w.SendClassesData(s);
    s.Send(code::NewCharClasses);
}

void AddChar(World &w, WorldSession &s, const Packet &p)
{
    WorldAccount *a = Account(s);
    if (!a)
        return;
    const std::string *name = Field(p, 0);
    const int sex = Number(p, 1), classIndex = Number(p, 2), slot = Number(p, 3);
    if (!name || slot < 1 || slot > 3 || (sex != 0 && sex != 1))
        return s.Alert(World::kSlotEmpty);
    if (!WorldNameAllowed(*name))
        return s.Alert(World::kBadCharacterName);
    if (classIndex < 0 || classIndex >= static_cast<int>(w.classes.size()))
        return s.Alert(World::kNoClass);
    auto &place = a->characters[static_cast<size_t>(slot - 1)];
    if (place)
        return s.Alert(World::kSlotTaken);
    if (w.CharacterNameTaken(*name))
        return s.Alert(World::kCharacterTaken);
    const WorldClass &c = w.classes[static_cast<size_t>(classIndex)];
    place = WorldCharacter{*name, "", classIndex, sex, 1, c.sprite + sex, c.str, c.def, c.speed, c.magi};
    w.Save();
    w.SendAllChars(s);
}

void DelChar(World &w, WorldSession &s, const Packet &p)
{
    WorldAccount *a = Account(s);
    if (!a)
        return;
    const int slot = Number(p, 0);
    if (slot < 1 || slot > 3 || !a->characters[static_cast<size_t>(slot - 1)])
        return s.Alert(World::kSlotEmpty);
    a->characters[static_cast<size_t>(slot - 1)].reset();
    w.Save();
    w.SendAllChars(s);
}

void UseChar(World &w, WorldSession &s, const Packet &p)
{
    WorldAccount *a = Account(s);
    if (!a)
        return;
    const int slot = Number(p, 0);
    if (slot < 1 || slot > 3 || !a->characters[static_cast<size_t>(slot - 1)])
        return s.Alert(World::kSlotEmpty);
    s.slot = slot;
    w.EnterGame(s);
}

void DelAccount(World &w, WorldSession &s, const Packet &p)
{
    const std::string *name = Field(p, 0), *password = Field(p, 1);
    if (!name || !password)
        return;
    WorldAccount *a = CheckedAccount(w, s, *name, *password);
    if (!a || PlayingElsewhere(w, s, a->name))
        return;
    if (s.Account() == a) {
        w.LeaveGame(s);
        s.account.clear();
    }
    w.Log(Who(s) + "deleted the account " + a->name);
    w.RemoveAccount(*name);
    w.Save();
    s.Alert(World::kAccountDeleted);
}

// Fields: the account, its new password, its present password.
void ChangePassword(World &w, WorldSession &s, const Packet &p)
{
    const std::string *name = Field(p, 0), *fresh = Field(p, 1), *present = Field(p, 2);
    if (!name || !fresh || !present)
        return;
    WorldAccount *a = CheckedAccount(w, s, *name, *present);
    if (!a)
        return;
    if (!PasswordAllowed(*fresh))
        return s.Alert(World::kBadPassword);
    World::SetPassword(*a, *fresh);
    w.Save();
    w.Log(Who(s) + "changed the password of " + a->name);
    s.Alert(World::kPasswordChanged);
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
