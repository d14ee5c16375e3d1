// The real client in the local world, pictured where the player reads most:
// the character list, the options window, Hild's shop with a deal's options
// and the private-message window. Each picture is compared with the one kept
// in tests/fixtures/screens (OV_UPDATE_GOLDEN=1 writes them anew after a
// person has looked at them), so a text that no longer fits shows.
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

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

namespace {

using ovtest::Say;

class ScreensE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap,
              ovpeer::AttachWorldPlay,
              ovpeer::AttachWorldChat,
              ovpeer::AttachWorldItems,
              ovpeer::AttachWorldEconomy});
        folder.WriteFirstStartSettings();
    }
};

// The picture against the kept one, pixel by pixel; OV_UPDATE_GOLDEN=1 keeps it instead.
void ExpectLikeKept(const QImage &shot, const std::string &name)
{
    const QString kept = QStringLiteral(OV_TEST_FIXTURES "/screens/") + QString::fromStdString(name);
    if (std::getenv("OV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(shot.save(kept)) << kept.toStdString();
        return;
    }
    const QImage want = QImage(kept).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "missing " << kept.toStdString() << " (OV_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(shot.size(), want.size()) << name;
    int differ = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            differ += shot.pixel(x, y) != want.pixel(x, y);
    EXPECT_EQ(differ, 0) << name << ": " << differ << " pixels differ";
}

TEST_F(ScreensE2E, TheCharacterListOptionsShopAndPrivateMessagesShowWholeTexts)
{
    std::string script = ovtest::EnterGameScript(peer.Port());
    const std::string chars = "wait frmMenu picChars\n";
    script.replace(script.find(chars), chars.size(), chars + "shot frmMenu " + folder.File("chars.png") + "\n");
    script += "until player me map=1 30000\n"
              "click frmOV imgOptions\nwait frmOptions\n"
              "shot frmOptions " + folder.File("options.png") + "\n"
              "click frmOptions lblOptions1\nwait frmOptions picOptions1\n"
              "shot frmOptions " + folder.File("options-graphics.png") + "\n"
              "click frmOptions cmdOptionsCancel\n"
              // Hild keeps a stall north of the path, east of the start: walk
              // below it, face her and open her shop.
              "press frmOV Right\nuntil player me x=" + std::to_string(ovpeer::kShopkeeper.x) +
              "\nrelease frmOV Right\nuntil player me moving=0\n"
              "press frmOV Up\nuntil player me dir=0\nrelease frmOV Up\nuntil player me moving=0\n"
              "click frmOV imgTrade\nuntil value frmOV lblShopName Hild's Goods\n"
              "until drawn frmOV picTradeItem[0]\n"
              "rclick frmOV picTradeItem[0]\nwait frmOV picTradeOptions\n"
              "shot frmOV " + folder.File("shop.png") + " picTradeWindow picTradeOptions\n"
              "shot frmOV " + folder.File("shop-options.png") + " picTradeOptions\n"
              "shot frmOV " + folder.File("shop-hint.png") + " lblShopInstructions\n"
              "click frmOV lblTradeCancel\ngone frmOV picTradeWindow\n"
              "click frmOV imgOpenPM\nwait frmPM\nuntil value frmPM cmbPlayerTo Wanderer\n"
              "shot frmPM " + folder.File("pm.png") + "\nquit\n";
    folder.Write("drive.txt", script);
    const ovtest::ClientReport r = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.failures.empty()) << r.failures.front();

    // The shop's deals are drawn by its timer, so its whole picture is for a
    // person to look at; its popup and its hint are compared.
    for (const char *name : {"chars.png", "options.png", "options-graphics.png", "shop.png", "shop-options.png",
                             "shop-hint.png", "pm.png"}) {
        SCOPED_TRACE(name);
        const QImage shot = QImage(QString::fromStdString(folder.File(name))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(shot.isNull());
        // Kept beside the build for a person to look at.
        shot.save(QStringLiteral(OV_APP_DIR "/../screens-") + name);
        if (std::string(name) != "shop.png")
            ExpectLikeKept(shot, name);
    }
}

} // namespace
