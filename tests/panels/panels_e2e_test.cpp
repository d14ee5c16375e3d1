// The real client in the local world, worked by a driving script: every side
// panel opened by its letter key and by its toolbar button; in the grid
// inventory an item used, one dropped at once and a stack dropped through the
// drop dialog, one moved by a drag and a helmet put on and taken off; a spell
// bound to F3 and cast with it. Each request reaches the world with its
// fields, and a screenshot shows the grid with the items' pictures.
#include "core/database.h"
#include "core/settings.h"
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/game_session.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_items.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

using Strings = std::vector<std::string>;

// A key pressed and let go.
std::string Tap(const std::string &key)
{
    return "press frmOV " + key + "\nrelease frmOV " + key + "\n";
}

class PanelsE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay, ovpeer::AttachWorldItems});
        // The item pictures as the game draws them, eight a row.
        for (const char *file : {"GFX/Items.bmp", "GFX/items.ini"}) {
            folder.Remove(file);
            QFile::copy(QStringLiteral(OV_APP_DIR "/") + file, QString::fromStdString(folder.File(file)));
        }
        // A first start's settings, with W, A, S, D movement: the letters act
        // while the chat line is closed.
        folder.WriteFirstStartSettings();
        const std::string ini = folder.File("data.ini");
        ov::PutVar(ini, "SETTINGS", "WASD", "1");
        ov::PutVar(ini, "SETTINGS", "VisInv", "1");
    }
    // The requests of the given codes, as "code field ...".
    Strings Requests(std::initializer_list<int> codes) const { return ovtest::RequestTexts(peer.Received(), codes); }
    bool Sent(const std::string &request, std::initializer_list<int> codes) const
    {
        const Strings r = Requests(codes);
        return std::find(r.begin(), r.end(), request) != r.end();
    }
};

TEST_F(PanelsE2E, PanelsByKeyAndButtonItemsAndAHotkeyCast)
{
    std::string script = ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n";
    // ---- Each panel by its key ----
    script += Tap("C") + "wait frmOV picPlayerStats\n";
    script += Tap("P") + "wait frmOV picPlayerSpells\ngone frmOV picPlayerStats\n";
    script += Tap("E") + "wait frmOV picEquipment\ngone frmOV picPlayerSpells\n";
    script += Tap("G") + "wait frmOV picPlayerGuild\n";
    script += Tap("I") + "wait frmOV picInv\n" + Tap("I") + "gone frmOV picInv\n";
    script += Tap("T") + Tap("R") + Tap("M") + "wait frmPM\n" + Tap("O") + "wait frmOptions\n";
    script += Tap("Q") + "wait frmOV picLogout\nclick frmOV NotLogout\ngone frmOV picLogout\n";
    // ---- Each by its button ----
    script += "click frmOV imgStats\nwait frmOV picPlayerStats\n"
              "click frmOV imgSpells\nwait frmOV picPlayerSpells\n"
              "click frmOV imgWorn\nwait frmOV picEquipment\n"
              "click frmOV imgGuild\nwait frmOV picPlayerGuild\n"
              "click frmOV imgOnlineList\nwait frmOV picOnline\ngone frmOV picPlayerGuild\n"
              "click frmOV imgTrade\nclick frmOV imgTrain\nclick frmOV imgSecurity\n"
              "click frmOV imgOpenPM\nclick frmOV imgOptions\n"
              "click frmOV imgQuit\nwait frmOV picLogout\nclick frmOV NotLogout\n"
              "click frmOV imgInventory\nwait frmOV picInv\n";
    // ---- The grid: its pictures, a use, two drops, a drag, a helmet ----
    script += "until drawn frmOV picInvItem[5]\n" + Tap("F11");
    script += "dblclick frmOV picInvItem[0]\n"
              "rclick frmOV picInvItem[4]\n"
              "rclick frmOV picInvItem[1]\n"
              "wait frmDrop\nclick frmDrop cmdPlus1\nclick frmDrop cmdOK\n"
              "drag frmOV picInvItem[2] picInvItem[10]\nuntil item 11 6\n"
              "dblclick frmOV picInvItem[10]\nuntil item 11 0\n" +
              Tap("E") + "wait frmOV picEquipment\ndblclick frmOV picEquip[0]\nuntil item 3 6\n";
    // ---- Spells: Fireball (slot 2) bound to F3, then cast with it; the
    // world takes its MP ----
    script += Tap("P") + "wait frmOV picPlayerSpells\nuntil value frmOV lstSpells 1: Heal (15-5)\n"
              "select frmOV lstSpells 1\ndblclick frmOV lstSpells\n" +
              Tap("F3") + Tap("F3") + "until value frmOV lblMP 32/40\nquit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 120000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    // The panels' requests, by key and by button.
    const Strings bare = Requests({17, 111, 120, 128, 135});
    for (const char *request : {"17", "111", "120", "128", "135"})
        EXPECT_TRUE(Sent(request, {17, 111, 120, 128, 135})) << request << ::testing::PrintToString(bare);
    EXPECT_GE(std::count(bare.begin(), bare.end(), std::string("111")), 2) << "T and the Trade button";
    // The items: a potion drunk, the amulet dropped at once, two blue potions
    // through the dialog, the helmet dragged to slot 11, put on and taken off.
    EXPECT_TRUE(Sent("14 1", {14})) << ::testing::PrintToString(Requests({14}));
    EXPECT_TRUE(Sent("33 5 0", {33})) << ::testing::PrintToString(Requests({33}));
    EXPECT_TRUE(Sent("33 2 2", {33})) << ::testing::PrintToString(Requests({33}));
    EXPECT_TRUE(Sent("225 3 11 1", {225})) << ::testing::PrintToString(Requests({225}));
    EXPECT_TRUE(Sent("14 11", {14})) << ::testing::PrintToString(Requests({14}));
    EXPECT_TRUE(Sent("51 0 6", {51})) << ::testing::PrintToString(Requests({51}));
    // The spell: bound, then cast from F3.
    EXPECT_EQ(ov::GetVar(folder.File("data.ini"), "SETTINGS", "Char1Spell3"), "2");
    EXPECT_EQ(Requests({121}), Strings{"121 2 2"});

    // The screenshot shows the grid with the potions', the helmet's and the gold's pictures.
    // The program made its screenshot folder at start-up, in lower case.
    const std::string shotFile = folder.Exists("screenshots/0.bmp") ? "screenshots/0.bmp" : "Screenshots/0.bmp";
    const QImage shot = QImage(QString::fromStdString(folder.File(shotFile))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull()) << "no screenshot";
    const QImage sheet = QImage(QStringLiteral(OV_APP_DIR "/GFX/Items.bmp")).convertToFormat(QImage::Format_RGB32);
    const auto cell = [&](int pic) { return sheet.copy((pic % 8) * 32, (pic / 8) * 32, 32, 32); };
    for (int pic : {1, 2, 20, 21, 0})
        EXPECT_TRUE(ovtest::FindShown(shot, cell(pic))) << "item picture " << pic;
    shot.save(QStringLiteral(OV_APP_DIR "/../panels_screenshot.png"));

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

// The game window's first look: the statistics panel lies over the online
// list, the other panels are hidden, and the first screenshot shows it.
TEST_F(PanelsE2E, TheFirstLookShowsTheStatisticsOverTheOnlineList)
{
    std::string script = ovtest::EnterGameScript(peer.Port()) + "until player me map=1 30000\n"
                         "wait frmOV picPlayerStats\nwait frmOV picOnline\n";
    for (const char *hidden : {"picPlayerSpells", "picEquipment", "picPlayerGuild", "picOldInv", "picInv"})
        script += "gone frmOV " + std::string(hidden) + "\n";
    script += Tap("F11") + "quit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 120000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    const std::string shotFile = folder.Exists("screenshots/0.bmp") ? "screenshots/0.bmp" : "Screenshots/0.bmp";
    const QImage shot = QImage(QString::fromStdString(folder.File(shotFile))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull()) << "no screenshot";
    // The statistics panel's picture, its top edge (no label lies there).
    const QImage stats = QImage(QStringLiteral(OV_APP_DIR "/GUI/Default/Stats.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(stats.isNull());
    EXPECT_TRUE(ovtest::FindShown(shot, stats.copy(0, 0, stats.width(), 8))) << "the statistics panel shows";
    shot.save(QStringLiteral(OV_APP_DIR "/../first_look_screenshot.png"));
}

} // namespace
