// The real client as staff in the local world: F1 opens the staff panel (a
// screenshot shows it), a player is warned, a character's statistics are
// looked up and saved, a user group and a ban entry are edited and saved.
// Each request arrives at the peer with its fields.
#include "support/client_run.h"
#include "support/local_world.h"
#include "testpeer/world.h"
#include "testpeer/world_local.h"
#include "testpeer/world_staff_desk.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

class StaffE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({[](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachLocalWorld(w); }});
    }
    // The fields of every request of that code the peer received.
    std::vector<std::vector<std::string>> Requests(int code) const
    {
        std::vector<std::vector<std::string>> out;
        for (const ovpeer::Packet &p : peer.Received())
            if (p.code == std::string(1, static_cast<char>(code)))
                out.push_back(p.fields);
        return out;
    }
};

TEST_F(StaffE2E, OpensThePanelWarnsEditsStatisticsAGroupAndABan)
{
    const std::string shot = folder.File("staff_panel.png");
    const std::string script =
        ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n"
        "until value frmOV cmbPlayer Wanderer\n"
        "release frmOV F1\n"
        "wait frmOV fralvl2\n"
        "shot frmOV " + shot + "\n"
        "report\n"
        // Warn the player chosen in the panel.
        "click frmOV cmdWarn\n"
        "wait frmManage txtReason\n"
        "type frmManage txtReason standing in the pond\n"
        "click frmManage cmdManage\n"
        "until contains frmOV txtChat Wanderer has been warned.\n"
        // Look a character up and save its statistics.
        "click frmOV cmdEditStats\n"
        "wait frmPlayerStats txtSearchName\n"
        "type frmPlayerStats txtSearchName Wanderer\n"
        "click frmPlayerStats cmdSearch\n"
        "until value frmPlayerStats txtName Wanderer\n"
        "clear frmPlayerStats txtSTR\n"
        "type frmPlayerStats txtSTR 14\n"
        "click frmPlayerStats cmdSave\n"
        "until contains frmOV txtChat The statistics of Wanderer have been saved.\n"
        // The staff's own user group: the Moderator frame's "All" and a new name.
        "click frmOV cmdRestrictions\n"
        "wait frmIndex lstIndex\n"
        "select frmIndex lstIndex 3\n"
        "click frmIndex cmdOk\n"
        "wait frmUserGroup txtGroupName\n"
        "value frmUserGroup txtGroupName\n"
        "click frmUserGroup chkAll[0]\n"
        "clear frmUserGroup txtGroupName\n"
        "type frmUserGroup txtGroupName Wardens\n"
        "click frmUserGroup cmdSave\n"
        // The saved group comes back and the open panel follows it.
        "wait frmOV fralvl2\n"
        // The first ban entry.
        "click frmOV cmdBanlist\n"
        "wait frmIndex lstIndex\n"
        "until value frmIndex lstIndex 1: Grimble\n"
        "click frmIndex cmdOk\n"
        "wait frmBanEditor txtReason\n"
        "value frmBanEditor txtIP\n"
        "clear frmBanEditor txtReason\n"
        "type frmBanEditor txtReason brought the bucket back\n"
        "click frmBanEditor cmdSave\n"
        "until contains frmOV txtChat Ban entry 1 saved.\n"
        "quit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    const auto warns = Requests(36);
    ASSERT_EQ(warns.size(), 1u);
    EXPECT_EQ(warns[0], (std::vector<std::string>{"Wanderer", "standing in the pond"}));
    const auto saves = Requests(131);
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(saves[0].size(), 15u);
    EXPECT_EQ(saves[0][0], "Wanderer");
    EXPECT_EQ(saves[0][4], "14");
    EXPECT_EQ(saves[0][11], "") << "the world sent no password, so none goes back";
    const auto groups = Requests(209);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].size(), 56u);
    EXPECT_EQ(groups[0][0], "3");
    EXPECT_EQ(groups[0][1], "Wardens");
    for (int place : {1, 2, 48, 49, 53, 54}) // the Moderator frame's rights
        EXPECT_EQ(groups[0][static_cast<size_t>(place + 1)], "1") << place;
    const auto bans = Requests(113);
    ASSERT_EQ(bans.size(), 1u);
    ASSERT_EQ(bans[0].size(), 10u);
    EXPECT_EQ(bans[0][0], "1");
    EXPECT_EQ(bans[0][1], "Grimble" + std::string(13, ' '));
    EXPECT_EQ(bans[0][5].substr(0, 23), "brought the bucket back");
    EXPECT_EQ(bans[0][5].size(), 255u);
    EXPECT_EQ(world.Shared<ovpeer::WorldDesk>().bans[0][4], "brought the bucket back");

    // The screenshot shows the panel's frames in their colour.
    const QImage picture(QString::fromStdString(shot));
    ASSERT_FALSE(picture.isNull());
    const QString kept = QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/staff_panel.png";
    QFile::remove(kept);
    QFile::copy(QString::fromStdString(shot), kept);
    const ovtest::ReportedControl *frame = r.Control("frmOV", "fralvl2");
    ASSERT_TRUE(frame && frame->visible);
    int framed = 0;
    for (int y = frame->y; y < frame->y + frame->height && y < picture.height(); ++y)
        for (int x = frame->x; x < frame->x + frame->width && x < picture.width(); ++x)
            framed += QColor(picture.pixel(x, y)) == QColor(128, 159, 255);
    EXPECT_GT(framed, frame->width * 4) << "the Developers frame is not on the screenshot";
    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: frmManage", "File: frmPlayerStats", "File: frmUserGroup", "File: frmBanEditor",
                               "File: frmIndex", "File: modHandleData", "Procedure: cmd"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
    EXPECT_EQ(errors.find("10.0.0.66"), std::string::npos) << "addresses shown to staff are never logged";
}

} // namespace
