// Green Hollow: the map, its items and NPCs, and the walks of the peer's world.
#include "testpeer/world_map.h"

#include <QTimer>

#include <array>
#include <string_view>

namespace ovpeer {
namespace {

// Server message codes the world sends, and the client's that it answers.
enum Code : int {
    kPlayerMove = 12,
    kPlayerDir = 13,
    kMapData = 30,
    kNeedMap = 31,
    kMapItemData = 32,
    kPlayerData = 176,
    kNpcMove = 177,
    kPlayerXY = 179,
    kCheckForMap = 181,
    kMapNpcData = 182,
    kMapDone = 183,
    kUpdateItem = 192,
    kUpdateNpc = 199,
    kNpcHP = 205,
};

std::string CodeText(int code)
{
    return std::string(1, static_cast<char>(code));
}

void SendCode(Peer &peer, int code, const std::vector<std::string> &fields)
{
    peer.Send(CodeText(code), fields);
}

std::string S(long v)
{
    return std::to_string(v);
}

// Tile pictures of the default media (GFX/Tiles/<n>.bmp).
enum Tile : int {
    kGrass = 0, kGrass2 = 1, kFlowers = 2, kPath = 3, kWater = 5, kWater2 = 6, kFloor = 8, kWall = 9,
    kRock = 11, kBush = 12, kBlossom = 13, kBlossom2 = 14, kTreeTop = 16, kTrunk = 17, kTreeTop2 = 18,
    kRedRoof = 19, kRidge = 20, kFence = 22, kSign = 23, kWell = 24, kLily = 25, kTorch = 26, kTorch2 = 27,
    kTable = 28, kChest = 29, kWindow = 30,
};
constexpr int kBlocked = 1; // tile attribute
constexpr int kRoof = 21;   // attribute: roofs hide while the own player stands under them

// The map, row by row. See TileOf for what each letter is.
constexpr std::array<std::string_view, 12> kRows = {{
    "TT..T.....T..TTT",
    "||..|..*..|..|||",
    ".rrrrr..........",
    ".WftfW..O...,,..",
    ".WkffW.....*..B.",
    ".WwDwWi..s......",
    "================",
    ".,...=......~~~.",
    "..*..=.....~~l~.",
    ".o...=..,..~~~~.",
    "###..=........B.",
    "...B.=..o...BB..",
}};

// One tile's 17 wire fields: Ground, Mask, Anim, Mask2, M2Anim, Fringe, FAnim,
// Fringe2, F2Anim, Type, Data1, Data2, Data3, Type2, Data1b, Data2b, Data3b.
struct TileFields {
    int ground = kGrass, mask = 0, anim = 0, mask2 = 0, m2anim = 0, fringe = 0, fanim = 0, fringe2 = 0, f2anim = 0;
    int type = 0, type2 = 0;
};

TileFields TileOf(int x, int y)
{
    TileFields t;
    // Two cuts of grass, so that the green does not look stamped.
    t.ground = (x * 3 + y * 5) % 7 == 0 ? kGrass2 : kGrass;
    auto solid = [&t](int mask) {
        t.mask = mask;
        t.type = kBlocked;
    };
    auto roofed = [&t](int roof) {
        t.fringe2 = roof;
        t.type2 = kRoof;
    };
    switch (kRows[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
    case ',': t.ground = kFlowers; break;
    case '=': t.ground = kPath; break;
    case '~': t.ground = kWater; t.anim = kWater2; t.type = kBlocked; break;
    case 'l': t.ground = kWater; t.anim = kWater2; t.mask2 = kLily; t.type = kBlocked; break;
    case 'r': t.ground = kWall; t.type = kBlocked; roofed(kRidge); break;
    case 'W': t.ground = kWall; t.type = kBlocked; if (y < 5) roofed(kRedRoof); break;
    case 'w': t.ground = kWindow; t.type = kBlocked; break;
    case 'f': t.ground = kFloor; roofed(kRedRoof); break;
    case 't': t.ground = kFloor; solid(kTable); roofed(kRedRoof); break;
    case 'k': t.ground = kFloor; solid(kChest); roofed(kRedRoof); break;
    case 'D': t.ground = kFloor; break;
    case 'T': t.fringe = kTreeTop; t.fanim = kTreeTop2; break;
    case '|': solid(kTrunk); break;
    case 'o': solid(kRock); break;
    case 'B': solid(kBush); break;
    case '*': t.mask = kBlossom; t.anim = kBlossom2; break;
    case '#': solid(kFence); break;
    case 's': solid(kSign); break;
    case 'O': solid(kWell); break;
    case 'i': solid(kTorch); t.anim = kTorch2; break;
    default: break;
    }
    return t;
}

// Item records the map's items use: number, name, picture (Items.bmp cell, eight a row), type.
struct WorldItem {
    int num;
    const char *name;
    int pic;
    int type;
    int x, y;
};
constexpr WorldItem kItems[] = {
    {1, "Gold", 0, 12, 7, 8},
    {2, "Red Potion", 1, 5, 10, 4},
    {3, "Short Sword", 8, 1, 2, 9},
    {4, "Leather Armor", 16, 2, 14, 11},
};

// NPC records and where the map places them (map NPC slot = position + 1).
struct WorldNpc {
    int num;
    const char *name;
    int sprite;
    int x, y, dir;
};
constexpr WorldNpc kNpcs[] = {
    {1, "Villager", 3, 8, 7, 1},
    {2, "Slime", 5, 12, 10, 2},
    {3, "Guard", 4, 4, 6, 3},
};

bool Occupied(const WorldState &w, int x, int y)
{
    if (w.me.x == x && w.me.y == y)
        return true;
    for (const auto *list : {&w.npcs, &w.players})
        for (const WorldActor &a : *list)
            if (a.x == x && a.y == y)
                return true;
    return false;
}

constexpr int kDx[4] = {0, 0, -1, 1};
constexpr int kDy[4] = {-1, 1, 0, 0};

uint32_t NextRandom(WorldState &w)
{
    w.seed = w.seed * 1664525u + 1013904223u;
    return w.seed >> 16;
}

std::vector<std::string> PlayerFields(const WorldActor &p)
{
    return {S(p.slot), p.name, S(p.sprite), S(kWorldMapNum), S(p.x), S(p.y), S(p.dir), "0", "0", "", "0", "",
            "100", "100"};
}

// Everything that follows the map: its items and NPCs, map done, and the
// players standing on it (the own one first).
void SendMapContents(Peer &peer, WorldState &world)
{
    SendCode(peer, kMapItemData, WorldItemFields());
    SendCode(peer, kMapNpcData, WorldNpcFields(world));
    std::vector<std::string> hp;
    for (int slot = 1; slot <= 14; ++slot) {
        const bool placed = slot <= static_cast<int>(world.npcs.size());
        hp.push_back(placed ? "30" : "0");
        hp.push_back(placed ? "30" : "0");
    }
    SendCode(peer, kNpcHP, hp);
    SendCode(peer, kMapDone, {});
    SendCode(peer, kPlayerData, PlayerFields(world.me));
    for (const WorldActor &p : world.players)
        SendCode(peer, kPlayerData, PlayerFields(p));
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

} // namespace

WorldState MakeWorld(int myIndex, const std::string &name, int sprite)
{
    WorldState w;
    w.me = {myIndex, 0, name, sprite, kWorldStartX, kWorldStartY, 1};
    int slot = 1;
    for (const WorldNpc &n : kNpcs)
        w.npcs.push_back({slot++, n.num, n.name, n.sprite, n.x, n.y, n.dir});
    // The other players take the slots after the own one.
    w.players.push_back({myIndex + 1, 0, "Mira", 1, 10, 6, 2});
    w.players.push_back({myIndex + 2, 0, "Tor", 8, 1, 8, 1});
    return w;
}

bool WorldTileBlocked(int x, int y)
{
    return x < 0 || x > 15 || y < 0 || y > 11 || TileOf(x, y).type == kBlocked;
}

std::vector<std::string> WorldMapFields()
{
    std::vector<std::string> f = {S(kWorldMapNum), "Green Hollow", S(kWorldMapRevision)};
    // Moral, Up, Down, Left, Right, Music, BootMap, BootX, BootY, Shop, Respawn, Indoors, Weather.
    for (int i = 0; i < 13; ++i)
        f.push_back("0");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const TileFields t = TileOf(x, y);
            for (int v : {t.ground, t.mask, t.anim, t.mask2, t.m2anim, t.fringe, t.fanim, t.fringe2, t.f2anim, t.type,
                          0, 0, 0, t.type2, 0, 0, 0})
                f.push_back(S(v));
        }
    for (int i = 0; i < 14; ++i)
        f.push_back(i < static_cast<int>(std::size(kNpcs)) ? S(kNpcs[i].num) : "0");
    return f;
}

std::vector<std::string> WorldItemFields()
{
    std::vector<std::string> f;
    for (int slot = 0; slot < 100; ++slot) {
        if (slot < static_cast<int>(std::size(kItems))) {
            const WorldItem &i = kItems[slot];
            f.insert(f.end(), {S(i.num), "1", "0", S(i.x), S(i.y)});
        } else {
            f.insert(f.end(), {"0", "0", "0", "0", "0"});
        }
    }
    return f;
}

std::vector<std::string> WorldNpcFields(const WorldState &world)
{
    std::vector<std::string> f;
    for (size_t slot = 0; slot < 14; ++slot) {
        if (slot < world.npcs.size()) {
            const WorldActor &n = world.npcs[slot];
            f.insert(f.end(), {S(n.num), S(n.x), S(n.y), S(n.dir)});
        } else {
            f.insert(f.end(), {"0", "0", "0", "0"});
        }
    }
    return f;
}

void SendWorldOnEnter(Peer &peer, WorldState &world)
{
    for (const WorldItem &i : kItems)
        SendCode(peer, kUpdateItem, {S(i.num), i.name, S(i.pic), S(i.type), "0", "0", "0", "10", "1000", "0", "0"});
    for (const WorldNpc &n : kNpcs)
        SendCode(peer, kUpdateNpc, {S(n.num), n.name, S(n.sprite), "0", "0", ""});
    world.mapSent = false;
    world.client = peer.ClientCount();
    SendCode(peer, kCheckForMap, {S(kWorldMapNum), S(kWorldMapRevision), "0"});
}

bool HandleWorldPacket(Peer &peer, WorldState &world, const Packet &packet)
{
    if (packet.code.size() != 1)
        return false;
    switch (static_cast<unsigned char>(packet.code[0])) {
    case kNeedMap:
        if (!packet.fields.empty() && packet.fields[0] == "yes") {
            SendCode(peer, kMapData, WorldMapFields());
            world.mapSent = true;
        }
        SendMapContents(peer, world);
        return true;
    case kPlayerMove: {
        // The own step: taken when the tile is free, else the client is put back.
        const int dir = FieldNumber(packet, 0);
        if (dir < 0 || dir > 3)
            return true;
        const int x = world.me.x + kDx[dir];
        const int y = world.me.y + kDy[dir];
        world.me.dir = dir;
        if (!WorldTileBlocked(x, y) && !Occupied(world, x, y)) {
            world.me.x = x;
            world.me.y = y;
        } else {
            SendCode(peer, kPlayerXY, {S(world.me.x), S(world.me.y)});
        }
        return true;
    }
    case kPlayerDir:
        if (const int dir = FieldNumber(packet, 0); dir >= 0 && dir <= 3)
            world.me.dir = dir;
        return true;
    default:
        return false;
    }
}

void StepWorld(Peer &peer, WorldState &world)
{
    const size_t walkers = world.npcs.size() + world.players.size();
    if (walkers == 0 || !peer.HasClient() || world.client != peer.ClientCount())
        return;
    const size_t turn = world.nextWalker++ % walkers;
    const bool isNpc = turn < world.npcs.size();
    WorldActor &a = isNpc ? world.npcs[turn] : world.players[turn - world.npcs.size()];
    const int first = static_cast<int>(NextRandom(world) % 4);
    for (int k = 0; k < 4; ++k) {
        const int dir = (first + k) % 4;
        const int x = a.x + kDx[dir];
        const int y = a.y + kDy[dir];
        if (WorldTileBlocked(x, y) || Occupied(world, x, y))
            continue;
        a.x = x;
        a.y = y;
        a.dir = dir;
        SendCode(peer, isNpc ? kNpcMove : kPlayerMove, {S(a.slot), S(x), S(y), S(dir), "1"});
        return;
    }
}

void AttachWorldMap(World &road, WorldState &state)
{
    road.OnEnterGame([&state](World &w, Peer &peer) {
        const WorldCharacter *c = w.Playing();
        state = MakeWorld(w.session.playerIndex, c ? c->name : "Wanderer", c ? c->sprite : 0);
        SendWorldOnEnter(peer, state);
    });
    for (int code : {kNeedMap, kPlayerMove, kPlayerDir})
        road.On(CodeText(code), [&state](World &, const Packet &p, Peer &peer) { HandleWorldPacket(peer, state, p); });
}

QTimer *StartWorldWalks(Peer &peer, WorldState &world, int ms)
{
    auto *timer = new QTimer(&peer);
    QObject::connect(timer, &QTimer::timeout, &peer, [&peer, &world] { StepWorld(peer, world); });
    timer->start(ms);
    return timer;
}

} // namespace ovpeer
