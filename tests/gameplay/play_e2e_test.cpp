// The real client in the peer's local world, played with the keyboard by a
// driving script: walking with the arrow keys, running, crossing the map's
// edge, attacking; then with W, A, S, D: a step, a turn against an NPC, an
// attack that hits it, and picking up the gold. Each request reaches the
// peer with its fields, and another player's steps slide on the client.
#include "core/database.h"
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/game_session.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

using ovpeer::Packet;
using Strings = std::vector<std::string>;

std::string EnterGame(int port)
{
    return ovtest::EnterGameScript(port) + "until player me map=1\n";
}

// A key pressed until the own player shows the field's value, then let go;
// the step it started plays out before the script goes on.
std::string Hold(const std::string &key, const std::string &until)
{
    return "press frmOV " + key + "\nuntil player me " + until + "\nrelease frmOV " + key +
           "\nuntil player me moving=0\n";
}

// A key pressed and let go at once.
std::string Tap(const std::string &key)
{
    return "press frmOV " + key + "\nrelease frmOV " + key + "\n";
}

// "key=value" of a reported player line.
int Field(const std::string &line, const std::string &key)
{
    const size_t at = line.find(" " + key + "=");
    return at == std::string::npos ? -9999 : std::atoi(line.c_str() + at + key.size() + 2);
}

// A reported value; empty (and a failure) when the script did not get there.
std::string Value(const ovtest::ClientReport &r, const std::string &key)
{
    const auto it = r.values.find(key);
    if (it == r.values.end()) {
        ADD_FAILURE() << "no value " << key;
        return {};
    }
    return it->second;
}

class PlayE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay});
    }
    // The client's requests of these codes since the last start, as "code field ...".
    Strings Requests(std::initializer_list<int> codes) const { return ovtest::RequestTexts(peer.Received(), codes); }
    bool Sent(const std::string &request, std::initializer_list<int> codes) const
    {
        const Strings r = Requests(codes);
        return std::find(r.begin(), r.end(), request) != r.end();
    }
    ovtest::ClientReport Run(const std::string &script)
    {
        folder.Write("drive.txt", script);
        return folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    }
};

TEST_F(PlayE2E, WalksRunsCrossesAttacksAndPicksUpAndSeesOthersSlide)
{
    // Mira, the first other player, walks to and fro below the path while the
    // client watches her.
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        if (map.players.empty() || world.PlayingOn(ovpeer::kWorldMapNum).empty())
            return;
        ovpeer::WorldActor &m = map.players[0];
        const int dir = m.x == 10 ? 3 : 2;
        m.x = dir == 3 ? 11 : 10;
        m.dir = dir;
        world.SendToMap(ovpeer::kWorldMapNum, "\x0C",
                       {std::to_string(m.slot), std::to_string(m.x), std::to_string(m.y), std::to_string(dir), "1"});
    });
    mira.start(450);

    // ---- The arrow keys: a step up, then up the column until the edge takes
    // the player over to the neighbour (the map itself, from below); a run to
    // the left; an attack into the air; Mira watched meanwhile.
    std::string arrows = EnterGame(peer.Port()) + "player me start\n" + Hold("Up", "y=5") + "player me stepped\n" +
                         Hold("Up", "y=11") + "player me crossed\n" + Tap("Shift") + Hold("Left", "x=6") +
                         Tap("Shift") + "player me ran\n";
    // Mira seen on both tiles, and caught part-way through a step.
    arrows += "until player 2 x=10\nuntil player 2 x=11\nuntil player 2 sliding 60000 slide\n";
    // The attack, and the end once the world has it.
    const std::string attacked = folder.File("attacked");
    arrows += Hold("Control", "attacking=1") + "until file " + attacked + "\nquit\n";
    QTimer attackSeen;
    QObject::connect(&attackSeen, &QTimer::timeout, [&] {
        if (Sent("15", {15}))
            folder.Write("attacked", "");
    });
    attackSeen.start(50);
    const ovtest::ClientReport first = Run(arrows);
    mira.stop();
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front();

    const std::string start = Value(first, "player/me:start");
    EXPECT_EQ(Field(start, "x"), 7) << start;
    EXPECT_EQ(Field(start, "y"), 6) << start;
    EXPECT_EQ(Field(Value(first, "player/me:stepped"), "y"), 5);
    // Turn and step, walking, for each tile up; then the crossing upwards.
    EXPECT_TRUE(Sent("13 0", {13})) << ::testing::PrintToString(Requests({12, 13, 29}));
    const Strings moves = Requests({12});
    EXPECT_EQ(std::count(moves.begin(), moves.end(), std::string("12 0 1")), 6) << ::testing::PrintToString(moves);
    EXPECT_TRUE(Sent("29 0", {29})) << ::testing::PrintToString(Requests({12, 13, 29}));
    const std::string crossed = Value(first, "player/me:crossed");
    EXPECT_EQ(Field(crossed, "y"), 11) << crossed;
    EXPECT_EQ(Field(crossed, "map"), 1) << crossed;
    // Running: the step carries 2.
    EXPECT_TRUE(Sent("12 2 2", {12})) << ::testing::PrintToString(moves);
    EXPECT_EQ(Field(Value(first, "player/me:ran"), "x"), 6);
    EXPECT_TRUE(Sent("15", {15}));

    // Mira's steps slide: caught part-way, walking along her row.
    const std::string slide = Value(first, "player/2:slide");
    EXPECT_EQ(Field(slide, "moving"), 1) << slide;
    EXPECT_GT(std::abs(Field(slide, "xoffset")), 0) << slide;
    EXPECT_LT(std::abs(Field(slide, "xoffset")), 32) << slide;
    EXPECT_EQ(Field(slide, "yoffset"), 0) << slide;

    // ---- W, A, S, D with the chat line closed: a step down, a turn to the
    // villager standing to the right, an attack that hits him, a step onto the
    // gold and Space to pick it up.
    ov::PutVar(folder.File("data.ini"), "SETTINGS", "WASD", "1");
    peer.ConsumeAll();
    const size_t before = peer.Received().size();
    const std::string wasd = EnterGame(peer.Port()) + Hold("S", "y=7") + "player me down\n" + Hold("D", "dir=3") +
                             Hold("Control", "attacking=1") + "until value frmOV lblTarget Villager\nvalue frmOV lblTarget\n" +
                             Hold("S", "y=8") + Tap("Space") + "until player me inv1=1\nplayer me gold\nquit\n";
    const ovtest::ClientReport second = Run(wasd);
    ASSERT_TRUE(second.finished);
    ASSERT_TRUE(second.failures.empty()) << second.failures.front();
    Strings later;
    for (size_t i = before; i < peer.Received().size(); ++i) {
        const Packet &p = peer.Received()[i];
        std::string s = std::to_string(static_cast<unsigned char>(p.code[0]));
        for (const std::string &f : p.fields)
            s += " " + f;
        later.push_back(s);
    }
    auto has = [&](const std::string &r) { return std::find(later.begin(), later.end(), r) != later.end(); };
    EXPECT_TRUE(has("12 1 1")) << ::testing::PrintToString(later);
    EXPECT_EQ(Field(Value(second, "player/me:down"), "y"), 7);
    EXPECT_TRUE(has("13 3")) << ::testing::PrintToString(later);
    EXPECT_TRUE(has("15"));
    EXPECT_EQ(Value(second, "frmOV/lblTarget"), "Villager");
    EXPECT_TRUE(has("32")) << ::testing::PrintToString(later);
    EXPECT_EQ(Field(Value(second, "player/me:gold"), "y"), 8);
    EXPECT_TRUE(std::none_of(map.items.begin(), map.items.end(), [](const ovpeer::WorldItem &i) { return i.num == 1; }));

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
