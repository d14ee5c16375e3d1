// Two real clients in the local world at once, each worked by a driving
// script: Wanderer (the demo account, staff) asks Roan to trade, Roan
// accepts; Wanderer offers his shield and Roan his amulet, both confirm, and
// each finds the other's item in his pack. Then Wanderer kicks Roan from the
// staff dialog, and Roan's client is told and closes.
#include "core/database.h"
#include "core/settings.h"
#include "support/client_run.h"
#include "support/local_world.h"
#include "testpeer/world.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"
#include "testpeer/world_local.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

class TwoPlayersE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        ovpeer::AttachLocalWorld(world);
        world.AddAccount("roan", "roan").characters[0] = ovpeer::WorldCharacter{"Roan", "", 0, 0, 1, 10, 9, 8, 5, 2};
        // Wanderer's script learns from a file that Roan is in the game.
        world.OnEnterGame([this](ovpeer::World &, ovpeer::WorldSession &s) {
            if (s.name == "Roan")
                wanderer.Write("roan-in", "");
        });
        // What Roan holds as he leaves (his session goes with him).
        world.OnLeaveGame([this](ovpeer::World &, ovpeer::WorldSession &s) {
            if (s.name == "Roan")
                roanLeftWith = s.State<ovpeer::PlayState>();
        });
        world.Attach(peer);
        for (ovtest::ClientFolder *f : {&wanderer, &roan})
            f->WriteFirstStartSettings();
    }

    ovpeer::Peer peer;
    ovpeer::World world;
    ovtest::ClientFolder wanderer, roan;
    ovpeer::PlayState roanLeftWith;
};

TEST_F(TwoPlayersE2E, TradeAnItemWithEachOtherThenAKickEndsTheOthersSession)
{
    const std::string shield = std::to_string(ovpeer::kWoodenShield), amulet = std::to_string(ovpeer::kAmulet);
    // Roan: accepts the request, offers his amulet (pack slot 5) once the
    // shield is offered, confirms, thanks Wanderer and plays on until he is
    // sent away.
    const std::string roanScript =
        ovtest::EnterGameScript(peer.Port(), "roan", "roan") + "until player me map=1 30000\n" +
        "until contains frmOV txtChat Wanderer wants to trade with you\n" + Say("/tradeaccept") +
        "wait frmPlayerTrade\n"
        "until line frmPlayerTrade Items2 1: Wooden Shield\n"
        "select frmPlayerTrade PlayerInv1 4\nclick frmPlayerTrade Command3\n"
        "click frmPlayerTrade lblTrade\n"
        "gone frmPlayerTrade Items1\n"
        "until item 5 " + shield + "\n" + Say("Thank you, Wanderer") +
        "until file " + roan.File("never") + " 170000\n";
    // Wanderer: asks, offers his shield (pack slot 4), confirms once the
    // amulet is offered, waits for the thanks and kicks Roan.
    const std::string wandererScript =
        ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n" + "until file " +
        wanderer.File("roan-in") + " 120000\n" + Say("/playertrade Roan") +
        "wait frmPlayerTrade\n"
        "select frmPlayerTrade PlayerInv1 3\nclick frmPlayerTrade Command3\n"
        "until line frmPlayerTrade Items2 1: Amulet\n"
        "click frmPlayerTrade lblTrade\n"
        "gone frmPlayerTrade Items1\n"
        "until item 4 " + amulet + "\n"
        "until contains frmOV txtChat Roan: Thank you, Wanderer\n" + Say("/kick Roan") +
        "wait frmManage txtReason\ntype frmManage txtReason a test of the kick\nclick frmManage cmdManage\n"
        "until contains frmOV txtChat Roan has been kicked.\nquit\n";
    roan.Write("drive.txt", roanScript);
    roan.Start({{"OV_TEST_DRIVE", roan.File("drive.txt")}});
    const ovtest::ClientReport w = wanderer.Drive(wandererScript, {}, 180000);
    const ovtest::ClientReport r = roan.Finish(60000);

    EXPECT_TRUE(r.failures.empty()) << "Roan: " << r.failures.front();
    ASSERT_TRUE(w.finished);
    ASSERT_TRUE(w.failures.empty()) << "Wanderer: " << w.failures.front();
    ASSERT_TRUE(r.finished) << "Roan's client did not end";
    // Roan was told why, then the client closed on the lost connection.
    EXPECT_NE(std::find(r.messages.begin(), r.messages.end(),
                        world.gameName + "|You have been kicked by Wanderer: a test of the kick"),
              r.messages.end())
        << ::testing::PrintToString(r.messages);
    EXPECT_EQ(world.FindPlayer("Roan"), nullptr);
    // Roan left with Wanderer's shield and without his amulet.
    EXPECT_EQ(ovpeer::CountItem(roanLeftWith, ovpeer::kWoodenShield), 2);
    EXPECT_EQ(ovpeer::CountItem(roanLeftWith, ovpeer::kAmulet), 0);
    for (const ovtest::ClientFolder *f : {&wanderer, &roan}) {
        const std::string errors = f->Read("Errors.txt");
        for (const char *module : {"File: modHandleData", "File: modGameLogic", "frmPlayerTrade"})
            EXPECT_EQ(errors.find(module), std::string::npos) << errors;
    }
}

} // namespace
