// The real client in the local world, worked by a driving script through the
// economy and the post: gold withdrawn from Bram's bank, deposited back and
// a bank slot moved; a potion bought once and twice more with Buy X, two
// sold; the worn-down sword mended at Oswin's; a skill point trained; the
// shield traded to Tor for his potions; a note written and read back; a
// private message to Mira and her answer in the private-message window.
// Each request reaches the world with its fields.
#include "core/database.h"
#include "core/settings.h"
#include "support/client_run.h"
#include "support/game_session.h"
#include "support/local_world.h"
#include "testpeer/world.h"
#include "testpeer/world_chat.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"
#include "testpeer/world_staff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

using Strings = std::vector<std::string>;

// A key held until the own player turns, then let go (the figure in the way
// keeps him on his tile).
std::string Turn(const std::string &key, int dir)
{
    return "press frmOV " + key + "\nuntil player me dir=" + std::to_string(dir) + "\nrelease frmOV " + key +
           "\nuntil player me moving=0\n";
}

// A key held until the own player has walked to the column, then let go.
std::string WalkTo(const std::string &key, int x)
{
    return "press frmOV " + key + "\nuntil player me x=" + std::to_string(x) + "\nrelease frmOV " + key +
           "\nuntil player me moving=0\n";
}

class EconomyE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap,
              ovpeer::AttachWorldPlay,
              ovpeer::AttachWorldChat,
              ovpeer::AttachWorldItems,
              ovpeer::AttachWorldEconomy,
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldStaff(w); }});
        folder.WriteFirstStartSettings();
        ov::PutVar(folder.File("data.ini"), "SETTINGS", "VisInv", "1");
    }
    Strings Requests(std::initializer_list<int> codes) const { return ovtest::RequestTexts(peer.Received(), codes); }
    void ExpectSent(const std::string &request, std::initializer_list<int> codes) const
    {
        const Strings r = Requests(codes);
        EXPECT_NE(std::find(r.begin(), r.end(), request), r.end()) << request << " in " << ::testing::PrintToString(r);
    }
};

TEST_F(EconomyE2E, BankShopSmithTrainingTradeNotesAndPrivateMessages)
{
    std::string script = ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\nuntil item 7 3\n";
    script += "click frmOV imgInventory\nwait frmOV picInv\n";
    // ---- The bank: Bram's stall, the first east of the start, faced from the path ----
    script += WalkTo("Right", ovpeer::kBanker.x) + Turn("Up", 0) + "click frmOV imgTrade\nwait frmOV picTradeWindow\nuntil value "
              "frmOV lblShopName Bram's Bank\n"
              "until drawn frmOV picTradeItem[0]\n"
              "answer 100\ndblclick frmOV picTradeItem[0]\n"
              "answer 50\ndblclick frmOV picInvItem[5]\n"
              "drag frmOV picTradeItem[1] picTradeItem[5]\nuntil drawn frmOV "
              "picTradeItem[5]\n"
              "click frmOV lblTradeCancel\ngone frmOV picTradeWindow\n";
    // ---- Hild's goods, the next stall: buy one, Buy X two, sell two ----
    script += WalkTo("Right", ovpeer::kShopkeeper.x) + Turn("Up", 0) + "click frmOV imgTrade\nuntil value frmOV lblShopName Hild's "
                              "Goods\nuntil drawn frmOV picTradeItem[0]\n"
                              "rclick frmOV picTradeItem[0]\nwait frmOV picTradeOptions\nclick "
                              "frmOV lblBuy1\n"
                              "rclick frmOV picTradeItem[0]\nanswer 2\nclick frmOV lblBuyX\n"
                              "answer 2\nrclick frmOV picInvItem[0]\nclick frmOV "
                              "lblTradeCancel\ngone frmOV picTradeWindow\n";
    // ---- Oswin's smithy, the last stall: mend the sword ----
    script += WalkTo("Right", ovpeer::kSmith.x) + Turn("Up", 0) + "click frmOV imgTrade\nuntil value frmOV lblShopName Oswin's "
                                 "Smithy\nwait frmOV imgFix\nclick frmOV imgFix\n"
                                 "wait frmMenu picFixItem\nuntil value frmMenu cmbItem Short Sword "
                                 "- 35/60\n"
                                 "click frmMenu imgFixIt\n"
                                 // The list follows the repair.
                                 "until value frmMenu cmbItem No Item\nclick frmMenu imgFixCancel\n";
    // ---- Training ----
    script += "click frmOV imgTrain\nwait frmMenu picTraining\nselect frmMenu "
              "cmbStat 1\nclick frmMenu imgTrain\n"
              "click frmMenu imgTrainCancel\n";
    // ---- A trade with Tor: the shield (slot 4) for two blue potions ----
    script += Say("/playertrade Tor") + "wait frmPlayerTrade\nuntil line frmPlayerTrade Items2 1: 2 Blue Potion\n"
                                        "select frmPlayerTrade PlayerInv1 3\nclick frmPlayerTrade Command3\n"
                                        "until line frmPlayerTrade PlayerInv1 4: Wooden Shield **\nclick "
                                        "frmPlayerTrade lblTrade\n"
                                        "gone frmPlayerTrade Items1\nuntil item 4 0\n";
    // ---- A note written, then read back from the list ----
    script += Say("/note") +
              "wait frmNote lstNotes\nuntil line frmNote lstNotes Welcome to the town\n"
              "click frmNote cmdAdd\nwait frmNote picAddNote\ntype frmNote txtTitle "
              "Market day\n"
              "type frmNote txtBody Bring your apples at noon\nclick frmNote cmdSave\n"
              "until contains frmOV txtChat Your note is pinned\n" +
              Say("/note") +
              "until line frmNote lstNotes Market day (Wanderer)\n"
              "select frmNote lstNotes 0\ndblclick frmNote lstNotes\n"
              "until contains frmNote txtBody Bring your apples at noon\nclick frmNote "
              "cmdClose\n";
    // ---- The notes window closed by the window manager's close box while
    // a note is being written: "/note" shows the list again, afresh ----
    script += Say("/note") +
              "wait frmNote lstNotes\nclick frmNote cmdAdd\nwait frmNote picAddNote\n"
              "type frmNote txtTitle Half written\nclose frmNote\ngone frmNote lstNotes\n" +
              Say("/note") +
              "wait frmNote lstNotes\ngone frmNote picAddNote\nuntil line frmNote lstNotes Welcome to the town\n"
              "until value frmNote txtTitle \n"
              "key frmNote lstNotes Escape\ngone frmNote lstNotes\n";
    // ---- A private message and its answer ----
    script += "click frmOV imgOpenPM\nwait frmPM\nuntil value frmPM cmbPlayerTo "
              "Wanderer\nselect frmPM cmbPlayerTo Mira\n"
              "type frmPM txtSay   good day  \nkey frmPM txtSay Return\n"
              "until contains frmPM txtMSG Mira tells you\nquit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    // Bank: withdraw 100 of slot 1, deposit 50 from inventory slot 6, move 2
    // to 6.
    ExpectSent("112 1 1 1 1 100", {112});
    ExpectSent("112 6 1 1 0 50", {112});
    ExpectSent("225 2 6 2", {225});
    // Shop: Buy 1 and Buy X (2) of deal 1, a separator before the end; sell 2
    // potions.
    ExpectSent("112 1 1 0 0 ", {112});
    ExpectSent("112 1 2 0 0 ", {112});
    ExpectSent("219 1 2", {219});
    // Smith: the carried sword in slot 7.
    ExpectSent("115 i 7", {115});
    EXPECT_EQ(Requests({20}), Strings{"20 1"});
    // Trade: the shield offered in offer slot 1, confirmed.
    ExpectSent("233 1 7 50 1", {233});
    ExpectSent("234", {234});
    // Notes: the list, a new note (id 0) of regular importance, its body asked
    // for.
    ExpectSent("222 0 Market day Bring your apples at noon 0", {222});
    ExpectSent("221 2", {221});
    // The private message, without the blanks around it.
    ExpectSent("11 Mira good day", {11});

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV", "frmPlayerTrade", "frmNote"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
