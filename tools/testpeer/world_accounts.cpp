// The local world's accounts: kept by name without regard to letter case,
// passwords only as salted hashes, and the whole table kept in a text file
// beside the world so that accounts and characters survive a restart.
//
// The file holds one line per account and one per character after it, fields
// separated by tabs (names can hold no tab):
//   account <name> <salt> <hash>
//   character <slot> <name> <prefix> <class> <sex> <level> <sprite> <str> <def> <speed> <magi>
#include "testpeer/world.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>

#include <charconv>

namespace ovpeer {
namespace {

constexpr int kHashRounds = 4096;

std::string Hash(const std::string &password, const std::string &saltHex)
{
    const QByteArray salt = QByteArray::fromHex(QByteArray::fromStdString(saltHex));
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray::fromStdString(password), salt,
                                              kHashRounds, 32)
        .toHex()
        .toStdString();
}

std::vector<std::string> SplitTabs(const std::string &line)
{
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    return out;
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

bool World::KeepIn(const std::string &file, std::string &error)
{
    QFile in(QString::fromStdString(file));
    if (!in.exists()) {
        file_ = file;
        if (Save())
            return true;
        error = "cannot write " + file;
        file_.clear();
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        error = "cannot read " + file;
        return false;
    }
    std::map<std::string, WorldAccount> loaded;
    WorldAccount *current = nullptr;
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        std::string line = in.readLine().toStdString();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = SplitTabs(line);
        bool good = false;
        if (f[0] == "account" && f.size() == 4 && WorldNameAllowed(f[1]) && !loaded.count(WorldKey(f[1]))) {
            current = &loaded[WorldKey(f[1])];
            current->name = f[1];
            current->salt = f[2];
            current->passwordHash = f[3];
            good = true;
        } else if (f[0] == "character" && current) {
            good = ReadCharacter(f, *current);
        }
        if (!good) {
            error = file + ", line " + std::to_string(lineNumber) + ": not an account or character of the world";
            return false;
        }
    }
    accounts_ = std::move(loaded);
    file_ = file;
    return true;
}

bool World::Save()
{
    if (file_.empty())
        return true;
    std::string text = "# The local world's accounts and characters (testpeer --world). Passwords are kept as\n"
                       "# salted hashes only. Delete this file to start afresh with the account demo.\n";
    for (const auto &[key, a] : accounts_) {
        text += "account\t" + a.name + '\t' + a.salt + '\t' + a.passwordHash + '\n';
        for (size_t slot = 0; slot < 3; ++slot) {
            const auto &c = a.characters[slot];
            if (!c)
                continue;
            text += "character\t" + std::to_string(slot + 1) + '\t' + c->name + '\t' + c->prefix;
            for (int v : {c->classIndex, c->sex, c->level, c->sprite, c->str, c->def, c->speed, c->magi})
                text += '\t' + std::to_string(v);
            text += '\n';
        }
    }
    // A new file that replaces the old one whole, so a crash mid-write loses nothing.
    QSaveFile out(QString::fromStdString(file_));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text.data(), qint64(text.size()));
    return out.commit();
}

} // namespace ovpeer
