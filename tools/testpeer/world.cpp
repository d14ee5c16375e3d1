// The local world's frame: sessions, dispatch by code, the timers, the
// messages to one, a map's or every client, and the way into the game.
#include "testpeer/world.h"

#include <QTimer>

#include <algorithm>

namespace ovpeer {
namespace {

// Numbers travel in packets as decimal text, so the messages below pass their values through here.
std::string N(int v)
{
    return std::to_string(v);
}

} // namespace

// Gives the single byte with that value, not its digits: 164 becomes \xA4. Only the low eight bits
// survive, so codes must lie in 0 to 255.
std::string CodeText(int code)
{
    return std::string(1, static_cast<char>(code));
}

// Strips spaces only; tabs and other blanks stay. The early return is needed because a text
// without any other character has no first position to count from.
std::string Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Folds only A to Z, whatever the locale, and leaves other bytes as they are. Names must be
// compared key to key, so that Demo and demo count as the same.
std::string WorldKey(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Both limits are allowed lengths. The size test must come first, because front() and back() may
// not be called on an empty name. Spaces inside the name are accepted, even several in a row.
bool WorldNameAllowed(std::string_view name)
{
    if (name.size() < 3 || name.size() > 20 || name.front() == ' ' || name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    });
}

// ---- Sessions ------------------------------------------------------------------------

void WorldSession::Send(std::string_view code, const std::vector<std::string> &fields) const
{
    SendRaw(Frame(code, fields));
}

// Without an attached peer the bytes are dropped silently, so game code may send without checking
// first.
void WorldSession::SendRaw(const std::string &bytes) const
{
    if (Peer *peer = world_->AttachedPeer())
        peer->SendRawTo(client, bytes);
}

void WorldSession::Alert(const std::string &text) const
{
    Send(code::AlertMsg, {text});
}

// Looked up anew on each call from the stored name; null while the session has no account.
WorldAccount *WorldSession::Account() const
{
    return account.empty() ? nullptr : world_->FindAccount(account);
}

// Slots count from 1 and the array from 0, so slot 3 reads characters[2]. Null without an account,
// for a slot outside 1 to 3, or for an empty slot. The result points into the account and is no
// copy.
const WorldCharacter *WorldSession::Character() const
{
    WorldAccount *a = Account();
    if (!a || slot < 1 || slot > 3)
        return nullptr;
    const auto &c = a->characters[static_cast<size_t>(slot - 1)];
    return c ? &*c : nullptr;
}

World::World() : timerOwner_(std::make_unique<QObject>())
{
    // Each class has a male figure and a female one after it.
    classes = {
        {"Warrior", 120, 20, 60, 9, 8, 5, 2, 10},
        {"Ranger", 90, 40, 80, 6, 5, 9, 4, 12},
        {"Mage", 70, 120, 50, 3, 4, 6, 11, 14},
        {"Cleric", 95, 90, 55, 5, 7, 4, 8, 16},
    };
    WorldAccount &demo = AddAccount("demo", "demo");
    // Array index 0 is the place a session calls slot 1.
    demo.characters[0] = WorldCharacter{"Wanderer", "", 1, 0, 3, 12, 6, 5, 9, 4};
    InstallMenuRoad();
}

World::~World()
{
    // Both handlers captured this world, so they are taken off the peer before the world is gone;
    // a later packet would otherwise call into a destroyed object.
    if (peer_) {
        peer_->OnPacket({});
        peer_->OnClient({});
    }
}

void World::Attach(Peer &peer)
{
    peer_ = &peer;
    peer.KeepEveryClient();
    peer.OnPacket([this](const Packet &p, Peer &) {
        // A packet from a client without a session is dropped.
        if (WorldSession *s = SessionOf(p.client))
            Handle(*s, p);
    });
    peer.OnClient([this](int client, bool connected) { connected ? Connect(client) : Disconnect(client); });
    // Clients that came before the attach never reached the handler above, so their sessions are
    // opened here.
    for (int client : peer.Clients())
        Connect(client);
    // Every only records a timer while no peer is attached; those recorded so far start now.
    for (const auto &[ms, step] : timers_)
        StartTimer(ms, step);
}

void World::Connect(int client)
{
    // A client number that already has a session keeps it, together with its login and game state.
    if (sessions_.count(client))
        return;
    sessions_[client] = std::make_unique<WorldSession>(*this, client);
    Log("client " + N(client) + " connected");
}

void World::Disconnect(int client)
{
    auto it = sessions_.find(client);
    if (it == sessions_.end())
        return;
    WorldSession &s = *it->second;
    // Must run while the session is still in the table, so that the leave steps can find it. The
    // log line also reads the account, so the erase, which destroys s, comes last.
    LeaveGame(s);
    Log("client " + N(client) + " left" + (s.account.empty() ? "" : " (" + s.account + ")"));
    sessions_.erase(client);
}

// Runs the one handler for the packet's code, then the after-packet steps. For a code without a
// handler nothing happens, and those steps are skipped too.
void World::Handle(WorldSession &session, const Packet &packet)
{
    auto it = handlers_.find(packet.code);
    if (it == handlers_.end())
        return;
    const PacketHandler handler = it->second; // a handler may register others
    handler(*this, session, packet);
    // Loops over a copy, so a step may register another one without upsetting the loop; the new
    // one first runs after the next handled packet.
    for (const WorldStep &step : std::vector<WorldStep>(afterSteps_))
        step(*this);
}

// One handler per code: a second registration replaces the first. To extend a handler, fetch it
// with HandlerOf before registering the new one.
void World::On(const std::string &code, PacketHandler handler)
{
    handlers_[code] = std::move(handler);
}

// Returns a copy, or an empty function when the code has none. Test it before the call, since
// calling an empty std::function throws.
World::PacketHandler World::HandlerOf(const std::string &code) const
{
    const auto found = handlers_.find(code);
    return found == handlers_.end() ? PacketHandler() : found->second;
}

// Steps run in the order they were registered, after the Login message and before the weather, the
// time and the closing EnterGame message.
void World::OnEnterGame(SessionStep step)
{
    enterSteps_.push_back(std::move(step));
}

// These steps run while inGame and map still hold their old values, so they can tell which map the
// player is leaving.
void World::OnLeaveGame(SessionStep step)
{
    leaveSteps_.push_back(std::move(step));
}

void World::AfterPacket(WorldStep step)
{
    afterSteps_.push_back(std::move(step));
}

// Recorded even when started at once, so that Attach can start the whole list.
void World::Every(int ms, WorldStep step)
{
    timers_.emplace_back(ms, step);
    if (peer_)
        StartTimer(ms, step);
}

void World::StartTimer(int ms, const WorldStep &step)
{
    // The owner object is the timer's parent and deletes it. The step is captured by value, as the
    // caller's copy may be gone when the timer fires; the first call comes after ms, not
    // immediately.
    auto *timer = new QTimer(timerOwner_.get());
    QObject::connect(timer, &QTimer::timeout, timerOwner_.get(), [this, step] { step(*this); });
    timer->start(ms);
}

void World::Log(const std::string &line) const
{
    if (log_)
        log_(line);
}

void World::SetLog(std::function<void(const std::string &)> log)
{
    log_ = std::move(log);
}

WorldSession *World::SessionOf(int client)
{
    auto it = sessions_.find(client);
    return it == sessions_.end() ? nullptr : it->second.get();
}

// The pointers stay owned by the world and are good only until that client disconnects, so do not
// keep them.
std::vector<WorldSession *> World::Sessions()
{
    std::vector<WorldSession *> out;
    for (auto &[client, s] : sessions_)
        out.push_back(s.get());
    return out;
}

// Leaves out clients that are connected, or even logged in, but have not entered the game.
std::vector<WorldSession *> World::Playing()
{
    std::vector<WorldSession *> out;
    for (auto &[client, s] : sessions_)
        if (s->inGame)
            out.push_back(s.get());
    return out;
}

// EnterGame puts a player on map 0, so a new player is found under 0 until the map is set.
std::vector<WorldSession *> World::PlayingOn(int map)
{
    std::vector<WorldSession *> out;
    for (auto &[client, s] : sessions_)
        if (s->inGame && s->map == map)
            out.push_back(s.get());
    return out;
}

// The inGame test matters because LeaveGame does not reset playerIndex: without it, an old number
// could match a session that has left.
WorldSession *World::SessionOfPlayer(int playerIndex)
{
    for (auto &[client, s] : sessions_)
        if (s->inGame && s->playerIndex == playerIndex)
            return s.get();
    return nullptr;
}

WorldSession *World::FindPlayer(std::string_view name)
{
    const std::string wanted = WorldKey(name);
    for (auto &[client, s] : sessions_)
        if (s->inGame && WorldKey(s->name) == wanted)
            return s.get();
    return nullptr;
}

// Finds sessions in the menu as well as in the game. Those without an account are skipped, so an
// empty name matches nobody.
WorldSession *World::SessionOfAccount(std::string_view account)
{
    const std::string wanted = WorldKey(account);
    for (auto &[client, s] : sessions_)
        if (!s->account.empty() && WorldKey(s->account) == wanted)
            return s.get();
    return nullptr;
}

// Gives the lowest free number from 1 up, or 0 when there is none. With 1 and 3 in play and 2
// reserved, the next is 4 if the limit allows it. Numbers of sessions that have left are free
// again.
int World::FreePlayerIndex() const
{
    for (int i = 1; i <= kWorldMaxPlayers; ++i) {
        if (reservedIndexes.count(i))
            continue;
        if (std::none_of(sessions_.begin(), sessions_.end(),
                         [i](const auto &s) { return s.second->inGame && s.second->playerIndex == i; }))
            return i;
    }
    return 0;
}

// ---- Messages ------------------------------------------------------------------------

void World::SendTo(int playerIndex, std::string_view code, const std::vector<std::string> &fields)
{
    if (WorldSession *s = SessionOfPlayer(playerIndex))
        s->Send(code, fields);
}

void World::SendToMap(int map, std::string_view code, const std::vector<std::string> &fields,
                      const WorldSession *except)
{
    // Framed once and sent as the same bytes to each receiver. With except null, nobody is left
    // out.
    const std::string bytes = Frame(code, fields);
    for (WorldSession *s : PlayingOn(map))
        if (s != except)
            s->SendRaw(bytes);
}

// Reaches the players in the game only; clients still in the menu get nothing.
void World::SendToAll(std::string_view code, const std::vector<std::string> &fields, const WorldSession *except)
{
    const std::string bytes = Frame(code, fields);
    for (WorldSession *s : Playing())
        if (s != except)
            s->SendRaw(bytes);
}

void World::SendServerInfo(WorldSession &s)
{
    const WorldSizes &z = sizes;
    // Fields are told apart by position alone, so their order must stay. The class field is the
    // highest index, not the count: four classes send 3.
    s.Send(code::ServerInfo,
           {gameName, N(z.maps), N(z.items), N(z.npcs), N(z.bans), N(z.arrows), N(z.signs), N(z.books), N(z.quests),
            N(z.scripts), N(z.shops), N(z.spells), "0", "0", "", N(playerNameMode), N(npcNameMode),
            N(static_cast<int>(classes.size()) - 1), statNames[0], statNames[1], statNames[2], statNames[3]});
}

void World::SendClassesData(WorldSession &s)
{
    // The highest class index comes first, then nine fields for each class: four classes make 1 +
    // 4 * 9 = 37 fields.
    std::vector<std::string> fields{N(static_cast<int>(classes.size()) - 1)};
    for (const WorldClass &c : classes)
        for (const std::string &f : {c.name, N(c.maxHP), N(c.maxMP), N(c.maxSP), N(c.str), N(c.def), N(c.speed),
                                     N(c.magi), N(c.sprite)})
            fields.push_back(f);
    s.Send(code::ClassesData, fields);
}

// Sends 3 * 10 = 30 fields in every case, even without an account.
void World::SendAllChars(WorldSession &s)
{
    std::vector<std::string> fields;
    const WorldAccount *a = s.Account();
    for (size_t k = 0; k < 3; ++k) {
        const std::optional<WorldCharacter> *slot = a ? &a->characters[k] : nullptr;
        if (!slot || !*slot) {
            // An empty slot still fills its ten places, or the next character would be read in the
            // wrong slot.
            fields.insert(fields.end(), 10, "");
            continue;
        }
        const WorldCharacter &c = **slot;
        // An index outside the class list gives an empty class name instead of a read past the
        // end.
        const std::string className =
            c.classIndex >= 0 && c.classIndex < static_cast<int>(classes.size()) ? classes[size_t(c.classIndex)].name
                                                                                : "";
        for (const std::string &f : {c.name, className, N(c.level), N(c.sprite), c.prefix, N(c.str), N(c.def),
                                     N(c.speed), N(c.magi), std::string("0")})
            fields.push_back(f);
    }
    s.Send(code::AllChars, fields);
}

// Does nothing for a session outside the game, so Disconnect and EnterGame can call it without
// asking.
void World::LeaveGame(WorldSession &s)
{
    if (!s.inGame)
        return;
    for (const SessionStep &step : std::vector<SessionStep>(leaveSteps_))
        step(*this, s);
    s.inGame = false;
    s.map = 0;
}

void World::EnterGame(WorldSession &s)
{
    // Someone already playing leaves first: the leave steps run for the old character, and the old
    // number is free for the search below.
    LeaveGame(s);
    const WorldCharacter *c = s.Character();
    // Index 0 stands for no character as well as no free number; either way the session stays out
    // of the game.
    const int index = c ? FreePlayerIndex() : 0;
    if (index == 0)
        return s.Alert(kWorldFull);
    // The session's player data is filled in before the messages and steps below, so the enter
    // steps can find it through the lookups by number or name.
    s.inGame = true;
    s.playerIndex = index;
    s.name = c->name;
    s.sprite = c->sprite;
    s.map = 0;
    Log("client " + N(s.client) + ": " + s.account + " plays " + s.name + " (player " + N(index) + ")");
    // The client gets its player number before anything the enter steps send, and the EnterGame
    // message closes the sequence.
    s.Send(code::Login, {N(index)});
    for (const SessionStep &step : std::vector<SessionStep>(enterSteps_))
        step(*this, s);
    s.Send(code::Weather, {N(weather)});
    s.Send(code::GameTime, {N(timeOfDay)});
    s.Send(code::EnterGame);
}

} // namespace ovpeer
