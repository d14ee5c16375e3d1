// Green Hollow: the map, its items and NPCs, who stands where, and the walks.
#include "testpeer/world_map.h"

#include <array>
#include <string_view>

namespace ovpeer {
namespace {

// Server message codes the world sends, and the client's that it answers.
enum Code : int {
    kPlayerMove = 12,
    kPlayerDir = 13,
    kMapEdgeMove = 29,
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
constexpr int kSignAttr = 11; // attribute: a sign, read from the tile below it

// The map, row by row. See TileOf for what each letter is.
constexpr std::array<std::string_view, 12> kRows = {{
    "TT..T.....T..TTT",
    "||..|..*..|..|||",
    ".rrrrr..........",
    ".WfffWt.O...,,..",
    ".WfffWk....*..B.",
    ".WwDwWi..s......",
    "================",
    ".,...=......~~~.",
    "..*..=.....~~l~.",
    ".#...=..,..~~~~.",
    "#.#..=........B.",
    ".#.B.=..o...BB..",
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
    // The book table and the chest stand in the open, where they are seen.
    case 't': t.ground = kFloor; solid(kTable); break;
    case 'k': t.ground = kFloor; solid(kChest); break;
    case 'D': t.ground = kFloor; break;
    case 'T': t.fringe = kTreeTop; t.fanim = kTreeTop2; break;
    case '|': solid(kTrunk); break;
    case 'o': solid(kRock); break;
    case 'B': solid(kBush); break;
    case '*': t.mask = kBlossom; t.anim = kBlossom2; break;
    case '#': solid(kFence); break;
    case 's': solid(kSign); t.type2 = kSignAttr; break;
    case 'O': solid(kWell); break;
    case 'i': solid(kTorch); t.anim = kTorch2; break;
    default: break;
    }
    return t;
}

// Item records the map's items use: number, name, picture (Items.bmp cell, eight a row), type.
struct ItemKind {
    int num;
    const char *name;
    int pic;
    int type;
    int x, y;
};
constexpr ItemKind kItems[] = {
    {1, "Gold", 0, 12, 7, 8},
    {2, "Red Potion", 1, 5, 10, 4},
    {3, "Short Sword", 8, 1, 2, 9},
    {4, "Leather Armor", 16, 2, 14, 11},
};

// NPC records and where the map places them (map NPC slot = position + 1).
struct NpcKind {
    int num;
    const char *name;
    int sprite;
    int x, y, dir;
};
constexpr NpcKind kNpcs[] = {
    {1, "Villager", 3, 8, 7, 1},
    {2, "Slime", 5, 12, 10, 2},
    {3, "Guard", 4, 4, 6, 3},
};
constexpr int kNpcHp = 30;
constexpr int kMapNpcSlots = 14;
constexpr int kMapItemSlots = 100;

constexpr int kDx[4] = {0, 0, -1, 1}; // up, down, left, right
constexpr int kDy[4] = {-1, 1, 0, 0};

uint32_t NextRandom(WorldState &w)
{
    w.seed = w.seed * 1664525u + 1013904223u;
    return w.seed >> 16;
}

std::vector<std::string> PlayerFields(int slot, const std::string &name, int sprite, int map, int x, int y, int dir,
                                      int access = 0, const std::string &guild = "", int rank = 0,
                                      const std::string &tag = "")
{
    return {S(slot), name, S(sprite), S(map), S(x), S(y), S(dir), S(access), "0", guild, S(rank), tag, "100", "100"};
}

std::vector<std::string> PlayerFields(const WorldActor &p)
{
    return PlayerFields(p.slot, p.name, p.sprite, kWorldMapNum, p.x, p.y, p.dir);
}

// Everything that follows the map: its items and NPCs, map done, and the
// players standing on it (the own one first). The others see him arrive.
void SendMapContents(World &w, WorldSession &s, WorldState &map)
{
    s.Send(CodeText(kMapItemData), WorldItemFields(map));
    s.Send(CodeText(kMapNpcData), WorldNpcFields(map));
    std::vector<std::string> hp;
    for (int slot = 1; slot <= kMapNpcSlots; ++slot) {
        const WorldActor *n = nullptr;
        for (const WorldActor &a : map.npcs)
            if (a.slot == slot)
                n = &a;
        hp.push_back(S(n ? n->hp : 0));
        hp.push_back(S(n ? n->maxHp : 0));
    }
    s.Send(CodeText(kNpcHP), hp);
    s.Send(CodeText(kMapDone));
    s.Send(CodeText(kPlayerData), WorldPlayerFields(s));
    for (const WorldActor &p : map.players)
        s.Send(CodeText(kPlayerData), PlayerFields(p));
    for (WorldSession *other : w.PlayingOn(s.map))
        if (other != &s) {
            s.Send(CodeText(kPlayerData), WorldPlayerFields(*other));
            other->Send(CodeText(kPlayerData), WorldPlayerFields(s));
        }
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

// The own step: taken when the tile is free, and shown to the others; else
// the client is put back.
void Step(World &w, WorldSession &s, WorldState &map, const Packet &p)
{
    const int dir = FieldNumber(p, 0);
    if (dir < 0 || dir > 3)
        return;
    const int x = s.x + kDx[dir];
    const int y = s.y + kDy[dir];
    s.dir = dir;
    if (!WorldTileFree(w, map, x, y)) {
        s.Send(CodeText(kPlayerXY), {S(s.x), S(s.y)});
        w.SendToMap(s.map, CodeText(kPlayerDir), {S(s.playerIndex), S(dir)}, &s);
        return;
    }
    s.x = x;
    s.y = y;
    const int moving = FieldNumber(p, 1) == 2 ? 2 : 1;
    w.SendToMap(s.map, CodeText(kPlayerMove), {S(s.playerIndex), S(x), S(y), S(dir), S(moving)}, &s);
}

// A step off the edge comes in at the opposite edge of the same map; a blocked
// or taken tile there keeps the player where he stood. Either way the map is
// checked again, which ends the client's wait for it.
void Cross(World &w, WorldSession &s, WorldState &map, const Packet &p)
{
    const int dir = FieldNumber(p, 0);
    int x = s.x, y = s.y;
    switch (dir) {
    case 0: y = 11; break;
    case 1: y = 0; break;
    case 2: x = 15; break;
    case 3: x = 0; break;
    default: return;
    }
    if (WorldTileFree(w, map, x, y)) {
        s.x = x;
        s.y = y;
    }
    s.dir = dir;
    s.Send(CodeText(kCheckForMap), {S(kWorldMapNum), S(map.revision), "0"});
}

// The start tile, or the free tile nearest to it.
void Place(World &w, WorldSession &s, const WorldState &map)
{
    s.x = kWorldStartX;
    s.y = kWorldStartY;
    s.dir = 1;
    WorldNearestFreeTile(w, map, kWorldStartX, kWorldStartY, 0, s.x, s.y);
}

} // namespace

WorldState MakeWorld()
{
    WorldState w;
    int slot = 1;
    for (const NpcKind &n : kNpcs)
        w.npcs.push_back({slot++, n.num, n.name, n.sprite, n.x, n.y, n.dir, kNpcHp, kNpcHp});
    w.players.push_back({2, 0, "Mira", 1, 10, 7, 2}); // below the path, off the way to the stalls
    w.players.push_back({3, 0, "Tor", 8, 1, 8, 1});
    slot = 1;
    for (const ItemKind &i : kItems)
        w.items.push_back({slot++, i.num, 1, i.x, i.y});
    return w;
}

bool WorldTileBlocked(int x, int y)
{
    return x < 0 || x > 15 || y < 0 || y > 11 || TileOf(x, y).type == kBlocked;
}

bool WorldTileFree(World &w, const WorldState &map, int x, int y)
{
    if (WorldTileBlocked(x, y))
        return false;
    for (const auto *list : {&map.npcs, &map.players})
        for (const WorldActor &a : *list)
            if (a.x == x && a.y == y)
                return false;
    for (const WorldSession *s : w.PlayingOn(kWorldMapNum))
        if (s->x == x && s->y == y)
            return false;
    return true;
}

bool WorldNearestFreeTile(World &w, const WorldState &map, int x, int y, int from, int &freeX, int &freeY)
{
    for (int r = from; r < 16; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == r && WorldTileFree(w, map, x + dx, y + dy)) {
                    freeX = x + dx;
                    freeY = y + dy;
                    return true;
                }
    return false;
}

bool WorldTileRoofed(int x, int y)
{
    return x >= 0 && x <= 15 && y >= 0 && y <= 11 && TileOf(x, y).type2 == kRoof;
}

std::vector<std::string> WorldPlayerFields(const WorldSession &s)
{
    return PlayerFields(s.playerIndex, s.name, s.sprite, s.map, s.x, s.y, s.dir, s.access, s.guild, s.guildRank,
                        s.guildTag);
}

WorldActor *WorldNpcAt(WorldState &map, int x, int y)
{
    for (WorldActor &n : map.npcs)
        if (n.x == x && n.y == y)
            return &n;
    return nullptr;
}

std::vector<std::string> WorldMapFields()
{
    std::vector<std::string> f = {S(kWorldMapNum), "Green Hollow", S(kWorldMapRevision)};
    // Moral, Up, Down, Left, Right, Music, BootMap, BootX, BootY, Shop, Respawn, Indoors, Weather.
    f.push_back("0");
    for (int i = 0; i < 4; ++i)
        f.push_back(S(kWorldMapNum));
    f.push_back(S(kWorldMapMusic));
    for (int i = 0; i < 7; ++i)
        f.push_back("0");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const TileFields t = TileOf(x, y);
            for (int v : {t.ground, t.mask, t.anim, t.mask2, t.m2anim, t.fringe, t.fanim, t.fringe2, t.f2anim, t.type,
                          0, 0, 0, t.type2, 0, 0, 0})
                f.push_back(S(v));
        }
    for (int i = 0; i < kMapNpcSlots; ++i)
        f.push_back(i < static_cast<int>(std::size(kNpcs)) ? S(kNpcs[i].num) : "0");
    return f;
}

std::vector<std::string> WorldItemFields(const WorldState &map)
{
    std::vector<std::string> f(kMapItemSlots * 5, "0");
    for (const WorldItem &i : map.items)
        if (i.slot >= 1 && i.slot <= kMapItemSlots) {
            const size_t at = static_cast<size_t>(i.slot - 1) * 5;
            f[at] = S(i.num);
            f[at + 1] = S(i.value);
            f[at + 3] = S(i.x);
            f[at + 4] = S(i.y);
        }
    return f;
}

std::vector<std::string> WorldNpcFields(const WorldState &map)
{
    std::vector<std::string> f(kMapNpcSlots * 4, "0");
    for (const WorldActor &n : map.npcs)
        if (n.slot >= 1 && n.slot <= kMapNpcSlots) {
            const size_t at = static_cast<size_t>(n.slot - 1) * 4;
            f[at] = S(n.num);
            f[at + 1] = S(n.x);
            f[at + 2] = S(n.y);
            f[at + 3] = S(n.dir);
        }
    return f;
}

void SendWorldOnEnter(World &w, WorldSession &s, WorldState &map)
{
    for (const ItemKind &i : kItems)
        s.Send(CodeText(kUpdateItem), {S(i.num), i.name, S(i.pic), S(i.type), "0", "0", "0", "10", "1000", "0", "0"});
    for (const NpcKind &n : kNpcs)
        s.Send(CodeText(kUpdateNpc), {S(n.num), n.name, S(n.sprite), "0", "0", ""});
    s.map = 0; // not in anyone's way while a place is sought
    Place(w, s, map);
    s.map = kWorldMapNum;
    s.Send(CodeText(kCheckForMap), {S(kWorldMapNum), S(map.revision), "0"});
}

bool HandleWorldPacket(World &w, WorldSession &s, WorldState &map, const Packet &packet)
{
    if (packet.code.size() != 1 || !s.inGame || s.map != kWorldMapNum)
        return false;
    switch (static_cast<unsigned char>(packet.code[0])) {
    case kNeedMap:
        map.mapSent = !packet.fields.empty() && packet.fields[0] == "yes";
        if (map.mapSent)
            s.Send(CodeText(kMapData), map.savedMap.empty() ? WorldMapFields() : map.savedMap);
        SendMapContents(w, s, map);
        return true;
    case kPlayerMove:
        Step(w, s, map, packet);
        return true;
    case kPlayerDir:
        if (const int dir = FieldNumber(packet, 0); dir >= 0 && dir <= 3) {
            s.dir = dir;
            w.SendToMap(s.map, CodeText(kPlayerDir), {S(s.playerIndex), S(dir)}, &s);
        }
        return true;
    case kMapEdgeMove:
        Cross(w, s, map, packet);
        return true;
    default:
        return false;
    }
}

void StepWorld(World &w, WorldState &map)
{
    const size_t walkers = map.npcs.size() + map.players.size();
    if (walkers == 0 || w.PlayingOn(kWorldMapNum).empty())
        return;
    const size_t turn = map.nextWalker++ % walkers;
    const bool isNpc = turn < map.npcs.size();
    WorldActor &a = isNpc ? map.npcs[turn] : map.players[turn - map.npcs.size()];
    if (a.still)
        return;
    const int first = static_cast<int>(NextRandom(map) % 4);
    for (int k = 0; k < 4; ++k) {
        const int dir = (first + k) % 4;
        const int x = a.x + kDx[dir];
        const int y = a.y + kDy[dir];
        // Nobody walks in under a roof, where the players could not see him.
        if (!WorldTileFree(w, map, x, y) || WorldTileRoofed(x, y))
            continue;
        a.x = x;
        a.y = y;
        a.dir = dir;
        w.SendToMap(kWorldMapNum, CodeText(isNpc ? kNpcMove : kPlayerMove), {S(a.slot), S(x), S(y), S(dir), "1"});
        return;
    }
}

void AttachWorldMap(World &road, WorldState &map)
{
    map = MakeWorld();
    for (const WorldActor &p : map.players)
        road.reservedIndexes.insert(p.slot);
    road.OnEnterGame([&map](World &w, WorldSession &s) { SendWorldOnEnter(w, s, map); });
    // The others see the player go: no name, on no map.
    road.OnLeaveGame([](World &w, WorldSession &s) {
        w.SendToMap(s.map, CodeText(kPlayerData), PlayerFields(s.playerIndex, "", 0, 0, 0, 0, 0), &s);
    });
    for (int code : {kNeedMap, kPlayerMove, kPlayerDir, kMapEdgeMove})
        road.On(CodeText(code),
                [&map](World &w, WorldSession &s, const Packet &p) { HandleWorldPacket(w, s, map, p); });
}

void StartWorldWalks(World &w, WorldState &map, int ms)
{
    w.Every(ms, [&map](World &world) { StepWorld(world, map); });
}

} // namespace ovpeer
