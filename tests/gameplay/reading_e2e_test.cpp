// The real client in the local world, worked by a driving script: a click on
// the Villager opens his conversation (a screenshot shows the panel) and its
// first answer accepts his quest; the book on the house's table is read to
// its end, the chest's quest book accepted; a walk to the signpost and Enter
// read the sign; from the guild panel Tor is invited and promoted. Each
// request reaches the world with its fields.
#include "support/client_run.h"
#include "support/game_session.h"
#include "support/local_world.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_guild.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"
#include "testpeer/world_talk.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

using Strings = std::vector<std::string>;

// A click on the middle of a map tile.
std::string ClickTile(int x, int y)
{
    return "clickat frmOV picScreen " + std::to_string(x * 32 + 16) + " " + std::to_string(y * 32 + 16) + "\n";
}

class ReadingE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay, ovpeer::AttachWorldTalk, ovpeer::AttachWorldGuild});
        // The default media's sprites, so that the Villager shows in his box.
        folder.Remove("GFX");
        ovtest::CopyMedia("GFX", folder.Path());
    }
    Strings Requests(std::initializer_list<int> codes) const { return ovtest::RequestTexts(peer.Received(), codes); }
};

TEST_F(ReadingE2E, TalksReadsAndRunsTheGuild)
{
    const ovpeer::WorldActor villager = world.Shared<ovpeer::WorldState>().npcs.front();
    std::string script = ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n";
    // ---- The Villager: his words, a screenshot, his quest ----
    script += ClickTile(villager.x, villager.y) + "wait frmOV picNpcConvo\n"
              "until contains frmOV lblYourMsg[0] Accept Quest\n"
              "until drawn frmOV picNpcConvoSprite\n"
              "press frmOV F11\nrelease frmOV F11\n"
              "click frmOV lblYourMsg[2]\nuntil contains frmOV lblNpcMsg Just a villager\n"
              "click frmOV lblYourMsg[0]\ngone frmOV picNpcConvo\n"
              "until contains frmOV txtChat Quest accepted: Slime trouble\n";
    // ---- The book on the table, to its end; the chest's quest book ----
    script += ClickTile(ovpeer::kTableX, ovpeer::kTableY) + "wait frmOV picBook\n"
              "until value frmOV lblClose Next Page\nclick frmOV lblClose\n"
              "until value frmOV lblHeader The Hollow's Tale, part two\n"
              "until value frmOV lblClose Close Book\nclick frmOV lblClose\ngone frmOV picBook\n" +
              ClickTile(ovpeer::kChestX, ovpeer::kChestY) +
              "wait frmOV lblBack\nuntil value frmOV lblBack Accept Quest\nclick frmOV lblBack\n"
              "gone frmOV picBook\nuntil contains frmOV txtChat Quest accepted: The lost ledger\n";
    // ---- Two steps right, below the signpost, and Enter on the empty chat line ----
    script += "press frmOV Right\nuntil player me x=9\nrelease frmOV Right\nuntil player me moving=0\n"
              "key frmOV txtMSG Return\nwait frmOV picSign\nuntil value frmOV lblNameTop Green Hollow\n"
              "value frmOV lblLine1Btm\nclick frmOV imgExit\ngone frmOV picSign\n";
    // ---- The guild panel: Tor invited, then promoted ----
    script += "click frmOV imgGuild\nwait frmOV cmdInvite\nuntil value frmOV lblGuildName Hollow Wardens\n"
              "type frmOV txtPlayerNameGuild Tor\nclick frmOV cmdInvite\n"
              "until contains frmOV txtChat Tor joins the Hollow Wardens.\n"
              "click frmOV cmdPromote\nuntil contains frmOV txtChat Tor is now a Scout.\nquit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    const Strings clicks = Requests({116});
    EXPECT_NE(std::find(clicks.begin(), clicks.end(),
                        "116 " + std::to_string(villager.x) + " " + std::to_string(villager.y) + " 0"),
              clicks.end());
    EXPECT_EQ(Requests({137}), Strings{"137 1"});
    EXPECT_EQ(Requests({150}), (Strings{"150 1 2", "150 3 accept"}));
    EXPECT_EQ(Requests({134}), Strings{"134"});
    EXPECT_EQ(Requests({104, 101}), (Strings{"104 Tor", "101 Tor"}));
    EXPECT_EQ(r.values.count("frmOV/lblLine1Btm"), 1u);
    if (r.values.count("frmOV/lblLine1Btm")) {
        EXPECT_EQ(r.values.at("frmOV/lblLine1Btm"), "North: the old well") << "the shadow line";
    }

    // The screenshot shows the conversation panel's picture with the Villager in it.
    const std::string shotFile = folder.Exists("screenshots/0.bmp") ? "screenshots/0.bmp" : "Screenshots/0.bmp";
    const QImage shot = QImage(QString::fromStdString(folder.File(shotFile))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull()) << "no screenshot";
    shot.save(QStringLiteral(OV_APP_DIR "/../reading_screenshot.png"));
    const QImage panel =
        QImage(QString::fromStdString(folder.File("GUI/Default/NpcChat.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(panel.isNull());
    const auto at = ovtest::FindShown(shot, panel.copy(0, 0, panel.width(), 6));
    ASSERT_TRUE(at) << "no conversation panel on the screenshot";
    EXPECT_TRUE(ovtest::FindShown(shot.copy(at->x(), at->y(), panel.width(), panel.height()),
                                  ovtest::Frame(villager.sprite, 1, 0)))
        << "the Villager in the sprite box";

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
