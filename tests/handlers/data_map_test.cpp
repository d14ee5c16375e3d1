// The map transfer through the dispatcher: the map check and its answer, the
// map written to the cache at once, the buffers made current by map done, and
// the maps that do not arrive whole.
#include "core/globals.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "handlers/data_map.h"
#include "handlers/handle_data.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/map_packet.h"
#include "net/packet_codes.h"
#include "render/sound_music.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::string Pk(int code, const Strings &fields = {})
{
    std::string p(1, static_cast<char>(code));
    for (const std::string &f : fields)
        p += '\xFF' + f;
    return p; // HandleData takes the packet without its END
}

// A small map: its name, revision and a marker tile, NPC numbers 1 and 2.
ov::MapRec SmallMap(const std::string &name, int32_t revision, int16_t marker)
{
    ov::MapRec m;
    m.Name = name;
    m.Revision = revision;
    m.Music = 0;
    m.Tile(4, 5).Ground = marker;
    m.Tile(15, 11).Fringe2 = marker;
    m.Npc[1] = 1;
    m.Npc[2] = 2;
    return m;
}

// The map data message as the server sends it (the same fields as the upload).
std::string MapData(const ov::MapRec &m, int32_t mapNum)
{
    std::string p = ov::MakeMapPacket(m, mapNum);
    p.pop_back(); // END
    return p;
}

Strings ItemFields(int firstBad = 0)
{
    Strings f;
    for (int j = 1; j <= 100; ++j)
        for (const std::string &v : {std::to_string(j == firstBad ? 99999999999LL : j % 7), std::to_string(j),
                                     std::string("5"), std::to_string(j % 16), std::to_string(j % 12)})
            f.push_back(v);
    return f;
}

class MapTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::InitPacketCodes();
        ov::ForgetRangeReports();
        ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
        ov::MAX_NPCS = 20;
        ov::MyIndex = 1;
        for (int i = 1; i <= ov::MAX_PLAYERS; ++i)
            ov::Player[i] = ov::PlayerRec{};
        ov::Map = ov::MapBuffer = ov::MapRec{};
        ov::MapItem = ov::MapItemBuffer = ov::MapItemTable{};
        ov::MapNpc = ov::MapNpcBuffer = ov::MapNpcTable{};
        ov::TempTile.Fill(0);
        ov::MapBufferArrival = ov::MapArrival::None;
        ov::GettingMap = true;
        ov::RedrawMap = false;
        ov::InEditor = false;
    }
    void TearDown() override { ov::SetSendTap({}); }

    // The last NeedMap answer, or "" when none went out.
    std::string LastAnswer() const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (!it->empty() && static_cast<unsigned char>((*it)[0]) == 31)
                return it->substr(2, it->size() - 3);
        return "";
    }
    void Check(int mapNum, int revision, int keepDoors = 0)
    {
        ov::HandleData(Pk(181, {std::to_string(mapNum), std::to_string(revision), std::to_string(keepDoors)}));
    }
    std::string Errors() const { return app.Read("Errors.txt"); }

    ovtest::AppFolder app;
    Strings sent;
};

TEST_F(MapTransfer, AMissingOrOldCacheAsksForTheMapWhichIsCachedOnArrival)
{
    ov::SetPlayerName(2, "Other");
    ov::SetPlayerMap(2, 7);
    ov::SetPlayerMap(1, 7);
    ov::Player[1].Arrow[3].InUse = 1;
    ov::TempTile(2, 2) = 1;
    ov::frmOV()->picTradeWindow->show();

    Check(7, 12);
    EXPECT_EQ(LastAnswer(), "yes");
    EXPECT_EQ(ov::GetPlayerMap(2), 0); // others leave the view until sent again
    EXPECT_EQ(ov::GetPlayerMap(1), 7);
    EXPECT_EQ(ov::Player[1].Arrow[3].InUse, 0);
    EXPECT_EQ(ov::TempTile(2, 2), 0);
    EXPECT_TRUE(ov::frmOV()->picTradeWindow->isHidden());

    const ov::MapRec m = SmallMap("Harbour", 12, 6);
    ov::HandleData(MapData(m, 7));
    // Written before map done: a program ended now finds it at the next start.
    ASSERT_EQ(app.Read("maps/map7.dat").size(), ov::MAP_CACHE_SIZE);
    EXPECT_EQ(ov::GetMapRevision(7), 12);
    EXPECT_EQ(ov::Map, ov::MapRec{}) << "nothing shows before map done";

    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::Map, m);
    EXPECT_FALSE(ov::GettingMap);
    EXPECT_TRUE(ov::RedrawMap);

    // An older copy in the cache is asked for again; the same revision is not.
    Check(7, 13);
    EXPECT_EQ(LastAnswer(), "yes");
    ov::MapBuffer = ov::MapRec{};
    Check(7, 12, 1);
    EXPECT_EQ(LastAnswer(), "no");
    EXPECT_EQ(ov::MapBuffer, m);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

TEST_F(MapTransfer, MapDoneAfterNoWithoutMapDataShowsTheCachedMapAndKeepsOpenDoorsWhenAsked)
{
    const ov::MapRec m = SmallMap("Cave", 3, 2);
    ov::MapBuffer = m;
    ASSERT_TRUE(ov::SaveMap(4));
    ov::MapBuffer = ov::MapRec{};
    ov::TempTile(5, 5) = 1;
    Check(4, 3, 1);
    EXPECT_EQ(LastAnswer(), "no");
    EXPECT_EQ(ov::TempTile(5, 5), 1);
    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::Map, m);
}

TEST_F(MapTransfer, NpcNumbersBeyondTheNpcTableKeepTheBuffersValue)
{
    ov::MapBuffer.Npc[5] = 3;
    ov::MapRec m = SmallMap("Field", 1, 1);
    m.Npc[5] = 21; // MAX_NPCS is 20
    m.Npc[6] = 20;
    Check(2, 1);
    ov::HandleData(MapData(m, 2));
    EXPECT_EQ(ov::MapBuffer.Npc[5], 3);
    EXPECT_EQ(ov::MapBuffer.Npc[6], 20);
}

TEST_F(MapTransfer, AMapThatDoesNotArriveWholeLeavesTheOldMapAndTheCache)
{
    const ov::MapRec old = SmallMap("Old", 1, 1);
    ov::Map = ov::MapBuffer = old;
    ov::MapItem[1].Num = 4;

    Check(3, 5);
    ov::MapRec bad = SmallMap("New", 5, 3);
    std::string packet = MapData(bad, 3);
    // Moral 300 does not fit its byte: the message fails at field 4.
    const size_t moral = packet.find("\xFF" "0\xFF", packet.find("\xFF" "5\xFF"));
    packet.replace(moral, 3, "\xFF" "300\xFF");
    ov::HandleData(packet);
    EXPECT_FALSE(app.Exists("maps/map3.dat"));
    EXPECT_EQ(ov::MapBuffer, old);
    ov::HandleData(Pk(32, ItemFields()));
    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::Map, old);
    EXPECT_EQ(ov::MapItem[1].Num, 4) << "the items of the old map stay with it";
    EXPECT_FALSE(ov::GettingMap) << "the player is not left waiting";

    // A map cut short is refused by the dispatcher; map done again keeps the
    // old map, and says so only once.
    ov::HandleData(MapData(bad, 3).substr(0, 2000));
    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::Map, old);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("Procedure: Data_MapData\r\nError #6"), std::string::npos) << errors;
    size_t kept = 0;
    for (size_t at = errors.find("Procedure: Data_MapDone"); at != std::string::npos;
         at = errors.find("Procedure: Data_MapDone", at + 1))
        ++kept;
    EXPECT_EQ(kept, 1u);
}

TEST_F(MapTransfer, MapDoneWithNoMapAtAllShowsTheEmptyMap)
{
    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::Map, ov::MapRec{});
    EXPECT_FALSE(ov::GettingMap);
}

TEST_F(MapTransfer, ItemsAndNpcsFillTheirBuffersUntilMapDone)
{
    ov::HandleData(Pk(32, ItemFields()));
    EXPECT_EQ(ov::MapItemBuffer[8], (ov::MapItemRec{1, 8, 5, 8, 8}));
    EXPECT_EQ(ov::MapItem[8].Num, 0);

    // A bad slot 40: nothing of that packet is kept, not even the slots before it.
    ov::MapItemBuffer[39].Value = 7;
    const ov::MapItemTable before = ov::MapItemBuffer;
    ov::HandleData(Pk(32, ItemFields(40)));
    EXPECT_EQ(ov::MapItemBuffer, before);
    ov::MapItemBuffer[39].Value = 39;

    Strings npcs;
    for (int j = 1; j <= 14; ++j)
        for (int v : {j, j, 14 - j, j % 4})
            npcs.push_back(std::to_string(v));
    ov::MapNpc[3].HP = 50;
    ov::MapNpc[3].XOffset = 12;
    ov::MapNpc[3].Moving = 1;
    ov::HandleData(Pk(182, npcs));
    EXPECT_EQ(ov::MapNpcBuffer[3].Num, 3);
    EXPECT_EQ(ov::MapNpcBuffer[3].Y, 11);

    ov::MapBuffer = SmallMap("Wood", 1, 1);
    ov::MapBufferArrival = ov::MapArrival::Whole;
    ov::HandleData(Pk(183));
    EXPECT_EQ(ov::MapItem[39].Value, 39);
    // Only the four sent fields: vitals, offsets and movement start again from 0.
    EXPECT_EQ(ov::MapNpc[3], (ov::MapNpcRec{3, 0, 0, 3, 11, 3}));
}

TEST_F(MapTransfer, TheUploadReadBackIsTheSameMap)
{
    ov::MapRec m = SmallMap("  Round trip  ", 77, 9);
    m.Moral = 3;
    m.Weather = 5;
    m.Tile(0, 11).Type2 = 21;
    m.Tile(0, 11).Data3b = -7;
    Check(11, 77);
    ov::HandleData(MapData(m, 11));
    EXPECT_EQ(ov::MapBuffer.Name.Trimmed(), "Round trip");
    m.Name = "Round trip";
    EXPECT_EQ(ov::MapBuffer, m);
}

TEST_F(MapTransfer, MapDoneLeavesTheEditorWhateverTheSong)
{
    ov::MapBuffer = SmallMap("Town", 1, 1);
    ov::MapBuffer.Music = 12;
    ov::MapBufferArrival = ov::MapArrival::Whole;
    ov::InEditor = true;
    ov::frmOV()->picMapEditor->show();
    ov::MusicExtension = ".mp3";
    ov::SetCheckValue(ov::frmOptions()->chkMusic, 1);
    ov::HandleData(Pk(183));
    EXPECT_FALSE(ov::InEditor);
    EXPECT_TRUE(ov::frmOV()->picMapEditor->isHidden());
    ov::MusicExtension.clear();
}

TEST(MapMusic, TheRuleOfANewMapsMusic)
{
    using A = ov::MapMusicAction;
    struct Case {
        int music;
        bool on;
        const char *ext;
        const char *current;
        A action;
        const char *song;
    };
    const Case cases[] = {
        {0, true, ".mid", "", A::Stop, ""},
        {-3, false, "", "", A::Stop, ""},
        {12, true, ".mid", "", A::PlayMidi, "music12.mid"},
        {12, true, ".midi", "music12.midi", A::PlayMidi, "music12.midi"},
        {12, true, ".mp3", "12", A::Keep, ""},
        {12, true, ".mp3", "7", A::SwitchSong, "12"},
        {12, true, ".mp3", "", A::SwitchSong, "12"},
        {12, false, ".mp3", "", A::Keep, ""},
        {12, true, "", "", A::Keep, ""},
    };
    for (const Case &c : cases) {
        const ov::MapMusic m = ov::ChooseMapMusic(c.music, c.on, c.ext, c.current);
        EXPECT_EQ(m.action, c.action) << c.music << c.ext << c.current;
        EXPECT_EQ(m.song, c.song) << c.music << c.ext << c.current;
    }
}

} // namespace
