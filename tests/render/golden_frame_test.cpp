// A fixed map with items, an NPC and two players, composed in the frame's
// drawing order and compared pixel by pixel with a checked-in picture.
// OV_UPDATE_GOLDEN=1 writes the picture anew instead of comparing.
#include "render/arrows_spells.h"
#include "render/map_layers.h"
#include "render/sprites.h"
#include "render/weather.h"

#include "core/globals.h"
#include "core/server_state.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// A meadow with a path, a pond, a walled house with a roof and an open door,
// trees and flowers.
void BuildMap()
{
    ov::MapRec &m = ov::Map;
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x)
            m.Tile(x, y).Ground = kGrass;
    for (int x = 0; x <= ov::MAX_MAPX; ++x)
        m.Tile(x, 7).Ground = kPath;
    for (int y = 0; y < 7; ++y)
        m.Tile(7, y).Ground = kPath;
    for (int y = 8; y <= 10; ++y)
        for (int x = 11; x <= 14; ++x)
            m.Tile(x, y).Ground = kWater;
    // The house: walls round tiles (2..5, 1..4), a door at (3, 4) left open.
    for (int y = 1; y <= 4; ++y)
        for (int x = 2; x <= 5; ++x) {
            ov::TileRec &t = m.Tile(x, y);
            t.Ground = (y == 4 || x == 2 || x == 5) ? kWall : kPath;
            t.Fringe2 = kRoof;
            t.Type2 = ov::TILE_TYPE_ROOF;
        }
    m.Tile(3, 4).Ground = kPath;
    m.Tile(3, 4).Mask = kDoor;
    m.Tile(4, 4).Ground = kPath;
    m.Tile(4, 4).Mask = kDoor; // a closed door
    ov::TempTile(3, 4) = 1;
    // Trees stand over the player's layer; rocks and flowers lie under it.
    for (const QPoint at : {QPoint(10, 1), QPoint(12, 2), QPoint(14, 1), QPoint(0, 10), QPoint(9, 3)})
        m.Tile(at.x(), at.y()).Fringe = kTree;
    m.Tile(13, 5).Mask = kRock;
    m.Tile(1, 9).Mask = kRock;
    m.Tile(1, 9).Anim = kFlower;
    m.Tile(5, 10).Mask2 = kFlower;
}

void PlaceThings()
{
    for (int i = 1; i <= 6; ++i)
        ov::Item[i].Pic = static_cast<int16_t>(i);
    ov::MapItem[1] = {1, 1, 0, 8, 9};
    ov::MapItem[2] = {4, 1, 0, 4, 6};
    ov::MapItem[5] = {6, 1, 0, 15, 11};

    ov::Npc[1].Sprite = 1;
    ov::MapNpcRec &npc = PutNpc(1, 1, 9, 5, ov::DIR_LEFT);
    npc.XOffset = 12; // half-way into a step to the left

    ov::PlayerRec &me = PutPlayer(1, 7, 7, ov::DIR_DOWN, 0);
    me.HP = 70;
    ov::PlayerRec &other = PutPlayer(2, 10, 7, ov::DIR_LEFT, 1);
    other.Attacking = 1;
    other.AttackTimer = static_cast<int32_t>(g_now - 100);
    other.HP = 25;
}

// The frame's drawing steps that these routines cover, in their order.
void ComposeFrame(int mapAnim)
{
    ov::BltCacheMap(false);
    ov::BltLowerMap(mapAnim);
    ov::BltOpenDoors(mapAnim);
    for (int i = 1; i <= ov::MAX_MAP_ITEMS; ++i)
        if (ov::MapItem[i].Num > 0)
            ov::BltItem(i);
    for (int i = 1; i <= 2; ++i)
        ov::BltArrow(i, g_now);
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        ov::BltNpc(i, g_now);
    for (int i = 1; i <= 2; ++i)
        ov::BltPlayer(i, ov::PLAYER_FORMAT_SINGLE, g_now);
    for (int i = 1; i <= 2; ++i)
        ov::BltSpell(i, g_now);
    const ov::PlayerRec &me = ov::Player[1];
    ov::BltUpperMap(mapAnim, ov::IsRoofTile(me.X, me.Y));
    ov::UpdateWeather(g_now);
    ov::BltPlayerBar(2);
    ov::BltPlayerBar(1);
}

// An arrow of the own player on its way down the path, a spell over the NPC,
// and rain that has fallen for a while.
void StartEffects()
{
    ov::Arrow.Recreate(1, 2);
    ov::Arrow[1] = {"Wood", 1, 6};
    ov::PlayerArrowRec &ar = ov::Player[1].Arrow[1];
    ar.InUse = 1;
    ar.ArrowNum = 1;
    ar.ArrowPic = 1;
    ar.ArrowTime = static_cast<int32_t>(g_now - 100);
    ar.X = 7;
    ar.Y = 8;
    ar.YOffset = 20;
    ov::Spell.Recreate(1, 3);
    ov::Spell[3] = {};
    ov::Spell[3].SpellAnim = 1;
    ov::Spell[3].SpellTime = 40;
    ov::Spell[3].SpellDone = 1;
    ov::Player[2].SpellNum = 3;
    ov::SpellAnimRec &s = ov::Player[2].SpellAnim[1];
    s.Active = 1;
    s.FrameTime = static_cast<int32_t>(g_now - 45);
    s.FramePointer = 6;
    s.TargetSlot = 1;
    s.TargetIsNpc = 1;
    ov::MapNpc[1].HP = 10;
    ov::GameWeather = 1;
    ov::SeedWeatherRandom(11);
    ov::InitWeather();
    for (int i = 0; i < 40; ++i) {
        g_now += 20;
        ov::UpdateWeather(g_now);
    }
    g_now += 20;
}

class GoldenFrame : public RenderTest {};

TEST_F(GoldenFrame, FixedMapMatchesTheCheckedInPicture)
{
    ov::HPFormat = "0";
    BuildMap();
    PlaceThings();
    ComposeFrame(0);
    ExpectGolden("world_frame.png");
}

TEST_F(GoldenFrame, AnArrowASpellAndRainMatchTheCheckedInPicture)
{
    ov::HPFormat = "0";
    BuildMap();
    PlaceThings();
    StartEffects();
    ComposeFrame(0);
    ov::GameWeather = 0;
    ExpectGolden("effects_frame.png");
}

} // namespace
