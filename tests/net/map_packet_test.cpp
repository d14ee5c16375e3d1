// The map upload and the answer to the map check against their exact bytes.
#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/map_packet.h"
#include "net/packet_codes.h"
#include "support/app_folder.h"
#include "support/map_fields.h"
#include "packet_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nettest::Pk;
using Strings = std::vector<std::string>;

// Catches outgoing packets through the send tap and compares them byte for byte with packets built
// by the test helpers. SentPackets sets up the packet codes first, then installs a tap that copies
// each packet into its list. The tap holds a pointer to the object, so the destructor removes it
// before the list goes away.
struct SentPackets {
    Strings sent;
    SentPackets()
    {
        ov::InitPacketCodes();
        ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
    }
    ~SentPackets() { ov::SetSendTap({}); }
};

TEST(MapRequests, NeedMapSaysYesOrNo)
{
    SentPackets tap;
    ov::SendNeedMap(true);
    ov::SendNeedMap(false);
    EXPECT_EQ(tap.sent, (Strings{Pk(31, {"yes"}), Pk(31, {"no"})}));
}

// A map whose every number differs, so a field in the wrong place shows.
ov::MapRec NumberedMap()
{
    ov::MapRec m;
    // The leading blanks are there to be trimmed by the upload.
    m.Name = "  Town";
    m.Revision = 70000;
    m.Moral = 2;
    m.Up = 3;
    m.Down = -4;
    m.Left = 5;
    m.Right = 6;
    m.Music = 7;
    m.BootMap = 8;
    m.BootX = 9;
    m.BootY = 10;
    m.Shop = 11;
    m.Respawn = 12;
    m.Indoors = 1;
    m.Weather = 4;
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x) {
            ov::TileRec &t = m.Tile(x, y);
            // Tiles are 20 apart and use 15 numbers each, so their ranges never overlap: tile (3,
            // 2) has base (2 * 16 + 3) * 20 = 700 and holds 700 to 714.
            const int base = (y * 16 + x) * 20;
            int16_t *numbers[] = {&t.Ground, &t.Mask, &t.Anim, &t.Mask2, &t.M2Anim, &t.Fringe, &t.FAnim,
                                  &t.Fringe2, &t.F2Anim, &t.Data1, &t.Data2, &t.Data3, &t.Data1b, &t.Data2b, &t.Data3b};
            for (size_t i = 0; i < std::size(numbers); ++i)
                *numbers[i] = static_cast<int16_t>(base + static_cast<int>(i));
            t.Type = static_cast<uint8_t>((x + y) % 22);
            t.Type2 = static_cast<uint8_t>((x * y) % 22);
        }
    // NPC slots count from 1, so slot 1 holds 101.
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        m.Npc[i] = 100 + i;
    return m;
}

TEST(MapUpload, EveryFieldInOrderWithTheNameTrimmedAndASepBeforeEnd)
{
    ov::InitPacketCodes();
    const ov::MapRec m = NumberedMap();
    const std::string packet = ov::MakeMapPacket(m, 12);
    const Strings fields = ovtest::MapPacketFields(m, 12);
    ASSERT_EQ(fields.size(), ov::MAP_PACKET_FIELDS);
    EXPECT_EQ(fields[1], "Town"); // blanks of the name's field are not sent
    EXPECT_EQ(packet, Pk(30, fields, true));
    // Tile (3, 2) begins at field 17 + 17 * 35.
    EXPECT_EQ(fields[ov::MAP_PACKET_TILE_FIRST + 17 * 35 - 1], std::to_string(35 * 20));
}

TEST(MapUpload, SendsTheLiveMapAsTheOwnMapAndOnlyWhileConnected)
{
    ovtest::AppFolder app;
    SentPackets tap;
    ov::Map = NumberedMap();
    ov::MyIndex = 4;
    // The live map carries no number of its own here; the 9 expected in the packet comes from the
    // map of player MyIndex.
    ov::SetPlayerMap(4, 9);
    ov::SendMap();
    ASSERT_EQ(tap.sent.size(), 1u);
    EXPECT_EQ(tap.sent[0], Pk(30, ovtest::MapPacketFields(ov::Map, 9), true));

    // Without the tap and without a connection the upload is dropped quietly.
    ov::SetSendTap({});
    ov::CloseConnection();
    ov::SendMap();
    EXPECT_FALSE(app.Exists("Errors.txt"));
    // Map is a global, so it is emptied again for later tests.
    ov::Map = ov::MapRec{};
}

} // namespace
