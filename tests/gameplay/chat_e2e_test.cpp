// The real client in the peer's local world, chatting through its chat line:
// a line said, then with the map tab chosen a global line, a private line to
// one of the world's figures and a guild line. The world's answers land in
// their boxes, the tabs not shown carry their unread marks, and a click on a
// tab takes the marks away.
#include "platform/ui/controls.h"
#include "support/client_run.h"
#include "support/local_world.h"
#include "testpeer/world.h"
#include "testpeer/world_chat.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <string>

namespace {

using ovtest::Say;

class ChatE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay, ovpeer::AttachWorldChat});
    }
    // What a tab shows, as the driving script reports it.
    std::string TabPicture(const std::string &name) const
    {
        const std::string file = folder.File("GUI/Default/Chat/" + name + ".png");
        return "picture " + ov::PictureDigest(QPixmap(QString::fromStdString(file)));
    }
    std::string Value(const ovtest::ClientReport &r, const std::string &key) const
    {
        const auto it = r.values.find(key);
        if (it == r.values.end()) {
            ADD_FAILURE() << "no value " << key;
            return {};
        }
        return it->second;
    }
};

TEST_F(ChatE2E, SaysGlobalAndPrivateLinesAndSeesTheAnswersInTheirTabs)
{
    auto shows = [this](const std::string &tab, const std::string &picture) {
        return "until value frmOV " + tab + " " + TabPicture(picture) + "\n";
    };
    const std::string script =
        ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n" + Say("hello there") +
        "until contains frmOV txtChat Wanderer: hello there\n"
        "until contains frmOV txtMapChat Wanderer: hello there\n"
        "until value frmOV txtMSG \n"
        "click frmOV tabMapChat\n" +
        Say("'hi everyone") + "until contains frmOV txtGlobalChat Wanderer (global): hi everyone\n" +
        Say("!Mira good morning") + "until contains frmOV txtChat Mira tells you, 'Hello, Wanderer!\n" +
        Say("@guild news") + "until contains frmOV txtGuildChat [Guild] Wanderer: guild news\n" +
        // The map tab is shown: its own lines mark nothing; the global and
        // guild lines came while neither their box nor the main box showed.
        shows("tabMapChat", "Map_down") + shows("tabGlobalChat", "Global_u") + shows("tabGuildChat", "Guild_u") +
        shows("tabDefaultChat", "Default_d") + "value frmOV txtMapChat\n" +
        // A click on the global tab chooses it and takes every mark away.
        "click frmOV tabGlobalChat\n" + shows("tabGlobalChat", "Global_down") + shows("tabGuildChat", "Guild_d") +
        "value frmOV txtGlobalChat\nquit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 120000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();
    EXPECT_EQ(Value(r, "frmOV/txtMapChat").find("global"), std::string::npos) << "each channel in its own box";
    EXPECT_NE(Value(r, "frmOV/txtGlobalChat").find("Wanderer (global): hi everyone"), std::string::npos);

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
