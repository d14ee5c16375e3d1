// The local world's accounts: kept by name without regard to letter case,
// passwords only as salted hashes, and the whole table kept in a text file
// beside the world so that accounts and characters survive a restart.
//
// The file (a world file, see world_store.h) holds one line per account and
// one per character after it:
//   account <name> <salt> <hash>
//   character <slot> <name> <prefix> <class> <sex> <level> <sprite> <str> <def> <speed> <magi>
#include "testpeer/world.h"

#include "testpeer/world_store.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <charconv>

namespace ovpeer {
namespace {

constexpr int kHashRounds = 4096;
constexpr int kAccountsVersion = 1;

std::string Hash(const std::string &password, const std::string &saltHex)
{
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(saltHex));
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray::fromStdString(password), salt,
                                              kHashRounds, 32)
        .toHex()
        .toStdString();
}

bool Number(const std::string &text, int &out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// One character line's fields after "character"; false when one is not right.
bool ReadCharacter(const std::vector<std::string> &f, WorldAccount &a)
{
    int slot = 0;
    WorldCharacter c;
    if (f.size() != 12 || !Number(f[1], slot) || slot < 1 || slot > 3 || !WorldNameAllowed(f[2]))
        return false;
    c.name = f[2];
    c.prefix = f[3];
    for (auto [i, field] : {std::pair{4, &c.classIndex}, {5, &c.sex}, {6, &c.level}, {7, &c.sprite}, {8, &c.str},
                            {9, &c.def}, {10, &c.speed}, {11, &c.magi}})
        if (!Number(f[static_cast<size_t>(i)], *field))
            return false;
    a.characters[static_cast<size_t>(slot - 1)] = c;
    return true;
}

} // namespace

WorldAccount *World::FindAccount(std::string_view name)
{
    auto it = accounts_.find(WorldKey(name));
    return it == accounts_.end() ? nullptr : &it->second;
}

const WorldAccount *World::FindAccount(std::string_view name) const
{
    auto it = accounts_.find(WorldKey(name));
    return it == accounts_.end() ? nullptr : &it->second;
}

WorldAccount &World::AddAccount(const std::string &name, const std::string &password)
{
    WorldAccount &a = accounts_[WorldKey(name)];
    a = WorldAccount{};
    a.name = name;
    SetPassword(a, password);
    return a;
}

bool World::RemoveAccount(std::string_view name)
{
    return accounts_.erase(WorldKey(name)) > 0;
}

void World::SetPassword(WorldAccount &account, const std::string &password)
{
    const quint64 salt[2] = {QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64()};
    account.salt = QByteArray(reinterpret_cast<const char *>(salt), sizeof salt).toHex().toStdString();
    account.passwordHash = Hash(password, account.salt);
}

bool World::PasswordMatches(const WorldAccount &account, const std::string &password)
{
    return !account.passwordHash.empty() && Hash(password, account.salt) == account.passwordHash;
}

bool World::CharacterNameTaken(std::string_view name) const
{
    const std::string wanted = WorldKey(name);
    for (const auto &[key, account] : accounts_)
        for (const auto &slot : account.characters)
            if (slot && WorldKey(slot->name) == wanted)
                return true;
    return false;
}

bool World::KeepIn(const std::string &file, std::string &error, std::string *dropped)
{
    std::map<std::string, WorldAccount> loaded;
    WorldAccount *current = nullptr; // the account the character lines belong to
    // The older layout had no version or end line; its lines read the same.
    const WorldFileRead read = ReadWorldFile(file, "accounts", kAccountsVersion, false, [&](const auto &f) {
        if (f[0] == "account") {
            current = nullptr;
            if (f.size() != 4 || !WorldNameAllowed(f[1]) || loaded.count(WorldKey(f[1])))
                return false;
            current = &loaded[WorldKey(f[1])];
            current->name = f[1];
            current->salt = f[2];
            current->passwordHash = f[3];
            return true;
        }
        return f[0] == "character" && current && ReadCharacter(f, *current);
    });
    if (read.unreadable) {
        error = "cannot read " + file;
        return false;
    }
    if (read.exists)
        accounts_ = std::move(loaded);
    file_ = file;
    if ((!read.exists || read.dropped) && !Save()) {
        error = "cannot write " + file;
        file_.clear();
        return false;
    }
    if (read.dropped && dropped)
        *dropped = WorldDropNote(file, read);
    return true;
}

bool World::Save()
{
    if (file_.empty())
        return true;
    std::string text = "# The local world's accounts and characters (testpeer --world). Passwords are kept as\n"
                       "# salted hashes only. Delete this file to start afresh with the account demo.\n";
    for (const auto &[key, a] : accounts_) {
        text += WorldFileLine({"account", a.name, a.salt, a.passwordHash});
        for (size_t slot = 0; slot < 3; ++slot) {
            const auto &c = a.characters[slot];
            if (!c)
                continue;
            std::vector<std::string> f = {"character", std::to_string(slot + 1), c->name, c->prefix};
            for (int v : {c->classIndex, c->sex, c->level, c->sprite, c->str, c->def, c->speed, c->magi})
                f.push_back(std::to_string(v));
            text += WorldFileLine(f);
        }
    }
    return WriteWorldFile(file_, "accounts", kAccountsVersion, text);
}

} // namespace ovpeer
