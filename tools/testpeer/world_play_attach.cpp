// The local world's play wired into its road and its map.
#include "testpeer/world_play_attach.h"

#include <QTimer>

#include <algorithm>

namespace ovpeer {
namespace {

constexpr int kMapData = 30, kNeedMap = 31, kMapEdgeMove = 29, kCheckForMap = 181;
// Places of the neighbour numbers (Up, Down, Left, Right) in the map message.
constexpr size_t kFirstNeighbourField = 4;
constexpr int kFoeHp = 30; // as the map's NPC hit points say
constexpr int kFoeExp = 20;

std::string CodeText(int code)
{
    return std::string(1, static_cast<char>(code));
}

int FieldNumber(const Packet &p, size_t i)
{
    if (i >= p.fields.size())
        return -1;
    try {
        return std::stoi(p.fields[i]);
    } catch (...) {
        return -1;
    }
}

bool Free(const WorldState &map, int x, int y)
{
    if (WorldTileBlocked(x, y))
        return false;
    for (const auto *list : {&map.npcs, &map.players})
        for (const WorldActor &a : *list)
            if (a.x == x && a.y == y)
                return false;
    return true;
}

// A step off the edge comes in at the opposite edge of the same map; a blocked
// tile there keeps the player where he stood. Either way the map is sent
// again, which ends the client's wait for it.
void Cross(Peer &peer, WorldState &map, const Packet &p)
{
    const int dir = FieldNumber(p, 0);
    WorldActor &me = map.me;
    int x = me.x, y = me.y;
    switch (dir) {
    case 0: y = 11; break;
    case 1: y = 0; break;
    case 2: x = 15; break;
    case 3: x = 0; break;
    default: return;
    }
    if (Free(map, x, y)) {
        me.x = x;
        me.y = y;
    }
    me.dir = dir;
    peer.Send(CodeText(kCheckForMap), {std::to_string(kWorldMapNum), std::to_string(kWorldMapRevision), "0"});
}

} // namespace

std::vector<std::string> WrappedMapFields()
{
    std::vector<std::string> f = WorldMapFields();
    for (size_t i = 0; i < 4; ++i)
        f[kFirstNeighbourField + i] = std::to_string(kWorldMapNum);
    return f;
}

PlayState MakePlay(WorldState &map)
{
    PlayState play;
    play.myIndex = map.me.slot;
    play.me = [&map] { return PlayActor{map.me.slot, map.me.x, map.me.y, map.me.dir}; };
    play.npcAt = [&map](int x, int y) {
        for (const WorldActor &n : map.npcs)
            if (n.x == x && n.y == y)
                return n.slot;
        return 0;
    };
    play.defeated = [&map](int slot) {
        std::erase_if(map.npcs, [slot](const WorldActor &n) { return n.slot == slot; });
    };
    play.others = [&map] {
        std::vector<PlayActor> out;
        for (const WorldActor &p : map.players)
            out.push_back({p.slot, p.x, p.y, p.dir});
        return out;
    };
    for (const WorldActor &n : map.npcs)
        play.foes.push_back({n.slot, n.name, kFoeHp, kFoeHp, kFoeExp});
    // The map's items: item, amount, durability, x, y for each slot.
    const std::vector<std::string> items = WorldItemFields();
    for (size_t slot = 0; slot * 5 + 4 < items.size(); ++slot) {
        const int num = std::stoi(items[slot * 5]);
        if (num > 0)
            play.items.push_back({static_cast<int>(slot) + 1, num, std::stoi(items[slot * 5 + 1]),
                                  std::stoi(items[slot * 5 + 3]), std::stoi(items[slot * 5 + 4])});
    }
    return play;
}

void AttachWorldPlay(World &road, WorldState &map, PlayState &play)
{
    road.OnEnterGame([&map, &play](World &, Peer &peer) {
        play = MakePlay(map);
        SendPlayStart(peer, play);
    });
    road.On(CodeText(kNeedMap), [&map](World &, const Packet &p, Peer &peer) {
        if (!p.fields.empty() && p.fields[0] == "yes") {
            peer.Send(CodeText(kMapData), WrappedMapFields());
            map.mapSent = true;
            HandleWorldPacket(peer, map, Packet{CodeText(kNeedMap), {"no"}, ""});
            return;
        }
        HandleWorldPacket(peer, map, p);
    });
    for (int code : {playcode::PlayerMove, playcode::PlayerDir})
        road.On(CodeText(code), [&map, &play](World &, const Packet &p, Peer &peer) {
            HandleWorldPacket(peer, map, p);
            HandlePlayPacket(peer, play, p);
        });
    for (int code : {playcode::PlayerAttack, playcode::MapGetItem, playcode::GetStats, playcode::Spells})
        road.On(CodeText(code), [&play](World &, const Packet &p, Peer &peer) { HandlePlayPacket(peer, play, p); });
    road.On(CodeText(kMapEdgeMove), [&map](World &, const Packet &p, Peer &peer) { Cross(peer, map, p); });
}

QTimer *StartPlaySteps(Peer &peer, PlayState &play, int ms)
{
    auto *timer = new QTimer(&peer);
    QObject::connect(timer, &QTimer::timeout, &peer, [&peer, &play] { StepPlay(peer, play); });
    timer->start(ms);
    return timer;
}

} // namespace ovpeer
