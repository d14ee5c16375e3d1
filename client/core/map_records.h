// The map, its tiles, and the items and NPCs lying on the current map.
#pragma once

#include "core/fixed_text.h"
#include "core/slots.h"

#include <cstdint>

namespace ov {

// ---- Map size: tiles 0 to MAX_MAPX by 0 to MAX_MAPY, 32 x 32 pixels each ----
inline constexpr int32_t MAX_MAPX = 15;
inline constexpr int32_t MAX_MAPY = 11;
inline constexpr int32_t MAP_WIDTH = MAX_MAPX + 1;
inline constexpr int32_t MAP_HEIGHT = MAX_MAPY + 1;
inline constexpr int32_t PIC_X = 32;
inline constexpr int32_t PIC_Y = 32;

inline constexpr int32_t MAX_MAP_NPCS = 14;   // NPC places of a map
inline constexpr int32_t MAX_MAP_ITEMS = 100; // items lying on the current map

// ---- Tile attributes (Type and Type2) ----
inline constexpr uint8_t TILE_TYPE_WALKABLE = 0;
inline constexpr uint8_t TILE_TYPE_BLOCKED = 1;
inline constexpr uint8_t TILE_TYPE_DOOR = 2;     // target map, x, y
inline constexpr uint8_t TILE_TYPE_ITEM = 3;     // item number, amount
inline constexpr uint8_t TILE_TYPE_NPCAVOID = 4;
inline constexpr uint8_t TILE_TYPE_KEY = 5;      // key item, take-key switch, second key item
inline constexpr uint8_t TILE_TYPE_KEYOPEN = 6;  // x, y of the key tile, time (0 always, 1 day, 2 night)
inline constexpr uint8_t TILE_TYPE_DAMAGE = 7;   // amount, protecting armour item
inline constexpr uint8_t TILE_TYPE_HEAL = 8;     // HP, MP, SP switches
inline constexpr uint8_t TILE_TYPE_ARENA = 9;
inline constexpr uint8_t TILE_TYPE_WARP = 10;    // target map, x, y
inline constexpr uint8_t TILE_TYPE_SIGN = 11;    // sign number
inline constexpr uint8_t TILE_TYPE_NPCSPAWN = 12; // mode (1 NPC number, 2 map NPC slot), number
inline constexpr uint8_t TILE_TYPE_SHOP = 13;    // shop number, 1 = do not open automatically
inline constexpr uint8_t TILE_TYPE_ADMIN = 14;
inline constexpr uint8_t TILE_TYPE_DIRBLOCK = 15; // players' digits, arrows' digits
inline constexpr uint8_t TILE_TYPE_QUEST = 16;
inline constexpr uint8_t TILE_TYPE_BANK = 17;
inline constexpr uint8_t TILE_TYPE_SCRIPTED = 18;
inline constexpr uint8_t TILE_TYPE_NOCROSS = 19;
inline constexpr uint8_t TILE_TYPE_WALKTHRU = 20;
inline constexpr uint8_t TILE_TYPE_ROOF = 21;

// Map weather switch (MapRec::Weather).
inline constexpr uint8_t MAP_WEATHER_ALL = 0;
inline constexpr uint8_t MAP_WEATHER_NONE = 1;
inline constexpr uint8_t MAP_WEATHER_RAIN_ONLY = 2;
inline constexpr uint8_t MAP_WEATHER_SNOW_ONLY = 3;
inline constexpr uint8_t MAP_WEATHER_RAIN_ALWAYS = 4;
inline constexpr uint8_t MAP_WEATHER_SNOW_ALWAYS = 5;

// One tile. A layer value is the number of a tile picture; 0 = none (except Ground).
struct TileRec {
    int16_t Ground = 0;
    int16_t Mask = 0;
    int16_t Anim = 0;   // the mask layer's alternate animation picture
    int16_t Fringe = 0;
    uint8_t Type = 0;   // attribute of attribute layer 1
    int16_t Data1 = 0;
    int16_t Data2 = 0;
    int16_t Data3 = 0;
    uint8_t Type2 = 0;  // attribute of attribute layer 2
    int16_t Data1b = 0;
    int16_t Data2b = 0;
    int16_t Data3b = 0;
    int16_t Mask2 = 0;
    int16_t M2Anim = 0;
    int16_t FAnim = 0;
    int16_t Fringe2 = 0; // the map editor's "Roof" layer
    int16_t F2Anim = 0;

    bool operator==(const TileRec &) const = default;
};

using TileGrid = Grid<TileRec, MAP_WIDTH, MAP_HEIGHT, "Tile">;

// One map: a 16 x 12 grid of tiles and the map-wide properties.
struct MapRec {
    FixedText<20> Name;
    uint8_t Moral = 0;   // index into Moral (0 to 15)
    int16_t Up = 0;      // maps entered over each edge; 0 = none
    int16_t Down = 0;
    int16_t Left = 0;
    int16_t Right = 0;
    int32_t Revision = 0; // the server's revision of this map
    TileGrid Tile;
    int16_t Music = 0;   // song number; 0 or less = no music
    int16_t BootMap = 0;
    uint8_t BootX = 0;
    uint8_t BootY = 0;
    int16_t Shop = 0;    // 0 = none
    uint8_t Indoors = 0; // 1 = indoors: no night, no weather
    Slots<int32_t, 1, MAX_MAP_NPCS, "MapRec.Npc"> Npc; // NPC numbers placed; 0 = none
    uint8_t Respawn = 0;
    uint8_t Weather = 0; // MAP_WEATHER_*

    bool operator==(const MapRec &) const = default;
};

// One item lying on the map.
struct MapItemRec {
    int32_t Num = 0;   // item number; 0 = empty slot
    int32_t Value = 0; // amount
    int16_t Dur = 0;
    uint8_t X = 0;
    uint8_t Y = 0;

    bool operator==(const MapItemRec &) const = default;
};

// One NPC on the map.
struct MapNpcRec {
    int32_t Num = 0; // NPC number in Npc; 0 = empty slot
    int32_t MaxHP = 0;
    int32_t HP = 0;
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Dir = 0;        // 0 up, 1 down, 2 left, 3 right
    int32_t MoveTimer = 0;  // tick count at which the current step began
    int16_t XOffset = 0;    // pixel offsets while a step is drawn
    int16_t YOffset = 0;
    uint8_t Moving = 0;     // 0 standing, 1 walking, 2 running
    uint8_t Attacking = 0;  // 1 while an attack is shown
    int32_t AttackTimer = 0;

    bool operator==(const MapNpcRec &) const = default;
};

// Key doors: 1 = the key door on the tile is open.
using TempTileGrid = Grid<uint8_t, MAP_WIDTH, MAP_HEIGHT, "TempTile">;

} // namespace ov
