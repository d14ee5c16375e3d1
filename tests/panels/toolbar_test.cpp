// The thirteen toolbar buttons: each one's tooltip, and for each button and
// its letter key the requests sent and the side panels shown afterwards; the
// guild panel's fill, resync's waits, training, the web address rule and the
// layout mode's right button.
#include "core/database.h"
#include "core/server_state.h"
#include "gameplay/input_keys.h"
#include "gameplay/window_shell.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "panels/frm_pm.h"
#include "panels/toolbar.h"
#include "panels_fixture.h"
#include "platform/key_state.h"
#include "skin/skin_values.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <functional>

namespace {

using namespace paneltest;
using ov::ToolButton;

// The side panels shown, in a fixed order.
std::string Shown()
{
    ov::FrmOV *ov = ov::frmOV();
    // The order here is the order of the words in the result, so expected texts such as "stats
    // online" depend on it.
    const std::pair<QWidget *, const char *> panels[] = {
        {ov->picPlayerStats, "stats"}, {ov->picPlayerSpells, "spells"}, {ov->picEquipment, "equipment"},
        {ov->picPlayerGuild, "guild"}, {ov->picOldInv, "list"},         {ov->picOnline, "online"},
        {ov->picInv, "grid"},          {ov->picLogout, "leave"},
    };
    std::string out;
    // isHidden() reads the panel's own flag, so a panel counts as shown even if the window around
    // it is not on screen; isVisible() would depend on that window too.
    for (auto [panel, name] : panels)
        if (!panel->isHidden())
            out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

// A mouse button let go over the toolbar button.
void Release(ToolButton button, Qt::MouseButton mouse = Qt::LeftButton)
{
    ov::ImageBox *image = ov::ToolbarControl(ov::frmOV(), button);
    const QPointF at(image->width() / 2.0, image->height() / 2.0);
    // The held-buttons argument is NoButton because at a release the button is already up. No
    // press is sent first, so the toolbar has to act on the release alone.
    QMouseEvent e(QEvent::MouseButtonRelease, at, image->mapToGlobal(at), mouse, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the button's work is done when this returns and the event may
    // live on the stack.
    QApplication::sendEvent(image, &e);
}

// Puts the windows, the inventory setting and the skin width into a known state before a test. The
// tests then act through Release() or a letter key and read the result from Sent(), LastChat() and
// Shown(). SetUp may run more than once within a test, as the table of button cases relies on it
// to get back to the same start.
class Toolbar : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        // The three windows are reached through global accessors and can still be open from an
        // earlier test or case.
        ov::frmPM()->hide();
        ov::frmOptions()->hide();
        ov::frmMenu()->hide();
        // With "0" the Inventory button shows the list panel; with "1" it toggles the grid.
        ov::PutSetting("VisInv", "0");
        game.UseSkin("[MAIN]\r\nMainWidth=12090\r\n");
    }
    // WASD mode with the chat line closed: the letters act.
    void ChatLineClosed()
    {
        ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
        ov::frmOV()->txtMSG->setEnabled(false);
    }
};

TEST_F(Toolbar, EveryButtonHasItsTooltip)
{
    // The loop below checks just what the table holds, so the count is what catches a lost entry.
    ASSERT_EQ(ov::ToolbarEntries().size(), 13u);
    for (const ov::ToolbarEntry &e : ov::ToolbarEntries())
        EXPECT_EQ(ov::ToolbarControl(ov::frmOV(), e.button)->toolTip().toStdString(), e.tooltip) << e.control;
    // The loop compares the controls with the table; these two fixed texts also catch a wrong text
    // in the table itself.
    EXPECT_EQ(ov::frmOV()->imgStats->toolTip(), "Shows your character stats (C)");
    EXPECT_EQ(ov::frmOV()->imgQuit->toolTip(), "Exit this Realm (Q)");
}

// Each button, clicked and (where it has one) by its letter key, from the
// same start: the requests sent and the panels shown.
TEST_F(Toolbar, EachButtonAndItsKeySendAndShow)
{
    struct Case {
        ToolButton button;
        std::function<void()> before; // the panels shown before the click
        Strings sent;
        std::string shown;
        QWidget *opens = nullptr; // a window the button shows
    };
    ov::FrmOV *ov = ov::frmOV();
    const auto none = [] {};
    const auto stats = [ov] { ov->picPlayerStats->show(); };
    const auto spells = [ov] { ov->picPlayerSpells->show(); };
    // Equipment is opened along with the online list so that the cases can show which panels a
    // button closes: Stats keeps the online list but drops equipment.
    const auto online = [ov] {
        ov->picOnline->show();
        ov->picEquipment->show();
    };
    // Spells asks for the list just when its panel was closed, while Stats and OnlineList send
    // their request even if their panel is already open.
    const Case cases[] = {
        {ToolButton::Stats, online, {"17"}, "stats online"},
        {ToolButton::Stats, stats, {"17"}, "stats"},
        {ToolButton::Spells, stats, {"120"}, "spells"},
        {ToolButton::Spells, spells, {}, "spells"},
        {ToolButton::Worn, spells, {}, "equipment"},
        {ToolButton::Guild, stats, {}, "guild"},
        {ToolButton::OnlineList, spells, {"128"}, "online"},
        {ToolButton::OnlineList, online, {"128"}, "online"},
        {ToolButton::Inventory, stats, {}, "list"},
        {ToolButton::Trade, none, {"111"}, ""},
        {ToolButton::Train, none, {"17"}, ""},
        {ToolButton::Security, none, {"135"}, ""},
        {ToolButton::OpenPM, none, {}, "", ov::frmPM()},
        {ToolButton::Options, none, {}, "", ov::frmOptions()},
        {ToolButton::Quit, stats, {}, "stats leave"},
    };
    ChatLineClosed();
    for (const Case &c : cases) {
        const ov::ToolbarEntry &entry = ov::ToolbarEntryOf(c.button);
        for (bool byKey : {false, true}) {
            // A key of 0 marks a button without a letter, which is tested by click alone.
            if (byKey && entry.key == 0)
                continue;
            // Starts every case afresh, so panels and windows opened by the previous one do not
            // count. The chat line is closed again afterwards because the letter keys depend on
            // it.
            SetUp();
            ChatLineClosed();
            // Without points Train still sends its request but leaves the training window closed.
            ov->lblPoints->setText("0");
            // 20000 ms is beyond the 15 second wait, so Security may send.
            ov::Player[1].ResyncTimer = static_cast<int32_t>(game.now - 20000);
            c.before();
            // Drops requests made while preparing the case, leaving those of the button or key.
            Sent();
            if (byKey)
                ov::CheckInput(ov::VirtualKeyOfLetter(entry.key));
            else
                Release(c.button);
            const std::string how = std::string(entry.control) + (byKey ? " by key" : " by click");
            EXPECT_EQ(Sent(), c.sent) << how;
            EXPECT_EQ(Shown(), c.shown) << how;
            if (c.opens) {
                EXPECT_TRUE(c.opens->isVisible()) << how;
            }
        }
    }
    // Opening the PM window in the cases above also stored that it is open.
    EXPECT_EQ(ov::GetSetting("PMWindow"), "1");
}

TEST_F(Toolbar, TradeClosesAnOpenShopInstead)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->lblStats->setText("Sword 40g");
    OpenShop(50);
    Release(ToolButton::Trade);
    // The click is used up by closing the shop, so no trade request 111 goes out.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(ov->picTradeWindow->isHidden());
    EXPECT_TRUE(ov->lblStats->text().isEmpty());
}

TEST_F(Toolbar, GuildPanelFromTheRankAndItsRights)
{
    ov::FrmOV *ov = ov::frmOV();
    // Old text shows that a player without a guild gets the labels cleared, not left as they were.
    ov->lblGuildName->setText("old");
    Release(ToolButton::Guild);
    EXPECT_EQ(ov->lblGuildName->text(), "");
    EXPECT_EQ(ov->lblGuildStatus->text(), "");

    ov::Player[1].Guild.Set("Wolves");
    ov::Player[1].GuildAccess = 9;
    // The player's GuildAccess is the index into this table, so entry 9 supplies both the name and
    // the rights.
    ov::GuildRank[9].Name.Set("Leader");
    ov::GuildRank[9].Resign = 1;
    ov::GuildRank[9].Promote = 1;
    Release(ToolButton::Guild);
    EXPECT_EQ(ov->lblGuildName->text(), "Wolves");
    EXPECT_EQ(ov->lblGuildStatus->text(), "Leader(9)");
    EXPECT_FALSE(ov->cmdQuitGuild->isHidden());
    EXPECT_FALSE(ov->cmdPromote->isHidden());
    EXPECT_TRUE(ov->cmdInvite->isHidden());
    // The name box is there although Invite is not granted; Promote is held here.
    EXPECT_FALSE(ov->txtPlayerNameGuild->isHidden());
    // The rank table is global, so the entry is emptied again for later tests.
    ov::GuildRank[9] = ov::GuildRankRec{};

    // A rank the table does not hold: no name, no rights, nothing read past it.
    ov::Player[1].GuildAccess = 200;
    Release(ToolButton::Guild);
    EXPECT_EQ(ov->lblGuildStatus->text(), "(200)");
    EXPECT_TRUE(ov->cmdQuitGuild->isHidden());
    ov::Player[1].Guild.Set("");
}

TEST_F(Toolbar, ResyncWaitsFifteenSecondsAndNotWhileWalking)
{
    ov::PlayerRec &me = ov::Player[1];
    // Never resynced: it goes, whenever the program started.
    game.now = 3000;
    // A stamp of 0 means never resynced and has to skip the wait: by subtraction just 3000 ms
    // would have passed, and the request would be refused.
    me.ResyncTimer = 0;
    Release(ToolButton::Security);
    EXPECT_EQ(Sent(), Strings{"135"});
    game.now = 100000;
    // Exactly 15000 ms is still too early; the wait ends at 15001, after the increment below.
    me.ResyncTimer = static_cast<int32_t>(game.now - 15000);
    Release(ToolButton::Security);
    EXPECT_EQ(LastChat(), "You must wait at least 15 seconds to resync!");
    EXPECT_TRUE(Sent().empty());
    ++game.now;
    me.Moving = 2;
    Release(ToolButton::Security);
    EXPECT_EQ(LastChat(), "You can't resync while walking!");
    me.Moving = 0;
    // The refusal while walking left the stamp alone, so standing still is enough to send at the
    // same game.now.
    Release(ToolButton::Security);
    EXPECT_EQ(Sent(), Strings{"135"});
    EXPECT_EQ(me.ResyncTimer, static_cast<int32_t>(game.now));

    // Across the wrap of the 32-bit stamp the wait still holds.
    game.now = 0x100000000LL + 100;
    // As a signed value this stamp is -256. The clock's low 32 bits are 100, so 356 ms have
    // passed, and the wait holds. Subtracting from the full 64-bit clock would give over four
    // billion and let the request through. Adding 15000 makes it 15356, which is enough.
    me.ResyncTimer = static_cast<int32_t>(0xFFFFFF00u);
    Release(ToolButton::Security);
    EXPECT_EQ(LastChat(), "You must wait at least 15 seconds to resync!");
    game.now += 15000;
    Release(ToolButton::Security);
    EXPECT_EQ(Sent(), Strings{"135"});
}

TEST_F(Toolbar, TrainOpensTheTrainingViewWhenThereArePoints)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->lblPoints->setText("0");
    Release(ToolButton::Train);
    EXPECT_EQ(LastChat(), "You have no skill points to train with!");
    EXPECT_FALSE(ov::frmMenu()->isVisible());

    ov->lblPoints->setText("3");
    ov::StatName1 = "Might";
    Release(ToolButton::Train);
    // One request per click: the first is from the refused click above, since Sent() was not
    // called in between.
    EXPECT_EQ(Sent(), (Strings{"17", "17"}));
    ov::FrmMenu *menu = ov::frmMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle().toStdString(), ov::GameName + " (Train)");
    ASSERT_EQ(menu->cmbStat->count(), 4);
    EXPECT_EQ(menu->cmbStat->itemText(0), "Might");
    // The box does not follow the numbering of the names: its third line is StatName4.
    EXPECT_EQ(menu->cmbStat->itemText(2), QString::fromStdString(ov::StatName4));
    EXPECT_EQ(menu->cmbStat->currentIndex(), 0);
    menu->hide();
    // The stat name is a global, so the usual text is put back for later tests.
    ov::StatName1 = "Strength";
}

TEST_F(Toolbar, WebOpensOnlyHttpAddresses)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ov::kDefaultWebsite},
        {"http://ostravale.example/forum", "http://ostravale.example/forum"},
        {"HTTPS://ostravale.example/", "HTTPS://ostravale.example/"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
        {"http://", ""},
        {"ftp://ostravale.example/", ""},
    };
    for (auto [setting, opened] : cases)
        EXPECT_EQ(ov::WebAddressFor(setting), opened) << setting;
}

TEST_F(Toolbar, InLayoutModeTheRightButtonDoesNotAct)
{
    ov::SkinDebug = "1";
    Release(ToolButton::Stats, Qt::RightButton);
    EXPECT_TRUE(Sent().empty());
    Release(ToolButton::Stats, Qt::LeftButton);
    EXPECT_EQ(Sent(), Strings{"17"});
    // Also a global: left at "1", it would make the right button dead in the checks below and in
    // later tests.
    ov::SkinDebug = "0";
    // Outside it any button acts.
    Release(ToolButton::Stats, Qt::RightButton);
    Release(ToolButton::Stats, Qt::MiddleButton);
    EXPECT_EQ(Sent(), (Strings{"17", "17"}));
}

TEST_F(Toolbar, GridToggleKeepsTheWidthInTwipsAndLeavesAResizedWindow)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::PutSetting("VisInv", "1");
    ov::SetMainOuterWidth(12090);
    Release(ToolButton::Inventory);
    EXPECT_FALSE(ov->picInv->isHidden());
    // The grid adds 3310 twips. At 15 twips to the pixel 15400 is not a whole number of pixels, so
    // a width worked out from the pixel size could not give this value exactly.
    EXPECT_EQ(ov::MainOuterWidth(), 15400);
    Release(ToolButton::Inventory);
    EXPECT_TRUE(ov->picInv->isHidden());
    EXPECT_EQ(ov::MainOuterWidth(), 12090);
    // A window the user made wider keeps its width; only the grid toggles.
    ov->resize(ov->width() + 50, ov->height());
    const int width = ov->width();
    // The grid starts hidden, so three clicks show, hide and show it, and it must end visible
    // while the width stays the same throughout.
    Release(ToolButton::Inventory);
    Release(ToolButton::Inventory);
    Release(ToolButton::Inventory);
    EXPECT_FALSE(ov->picInv->isHidden());
    EXPECT_EQ(ov->width(), width);
    // Toggling the grid is local to the window and asks nothing of the server.
    EXPECT_TRUE(Sent().empty());
}

} // namespace
