// The staff panel: the rights table, the gates of its buttons (a table of
// rights and the buttons they enable), and the requests its buttons send from
// a table of inputs.
#include "staff_fixture.h"

#include "admin/staff_checks.h"
#include "admin/staff_panel.h"
#include "core/play_state.h"
#include "gameplay/frm_ov.h"
#include "gameplay/input_keys.h"
#include "gameplay/pending_calls.h"
#include "panels/online_list.h"
#include "platform/key_state.h"
#include "platform/msgbox.h"

#include <set>

namespace {

using namespace stafftest;
using ov::Right;
using enum ov::Right;

// Drives the staff panel through the main window and checks which buttons it enables and what they
// send. Staff() sets the own player's level and the rights of that level's group, ToggleAdminPanel
// turns them into enabled buttons on opening, and Enabled(), game.sent or Shown() gives the
// outcome. So a test sets the rights first and opens the panel afterwards. The panel, the groups
// and the online list are program-wide state, which is why the panel is closed and the groups are
// cleared around each test.
class StaffPanel : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        // A panel left open would make a test's first ToggleAdminPanel close it instead of opening
        // it.
        Close();
    }
    void TearDown() override
    {
        Close();
        StaffTest::TearDown();
    }
    static void Close()
    {
        // The call is a toggle, so without this check it would open a panel that was closed.
        if (ov::StaffPanelOpen())
            ov::ToggleAdminPanel();
    }
    static std::set<std::string> Enabled()
    {
        std::set<std::string> on;
        for (const ov::StaffButtonRow &b : ov::StaffButtons()) {
            QPushButton *button = ov::StaffButton(b.name);
            // Rows of frame 0 must also be shown inside their parent; for the other frames being
            // enabled is enough. isVisibleTo asks relative to the parent, so the answer does not
            // depend on the window being on screen.
            const bool quickShown = b.frame != 0 || button->isVisibleTo(button->parentWidget());
            if (button->isEnabled() && quickShown)
                on.insert(b.name);
        }
        return on;
    }
    static void Players(std::vector<std::string> names)
    {
        ov::OnlinePlayers = std::move(names);
        // The list has to be refreshed after the names are replaced, or the click that follows
        // could still act on the players of the row before.
        ov::RefreshOnlineList();
    }
};

TEST(RightsTable, EveryRightHasOnePlaceAroundTheNameColourAndItsAllBoxes)
{
    std::set<int> places;
    std::array<int, ov::kRightFrames> perFrame{};
    for (const ov::RightInfo &r : ov::Rights()) {
        places.insert(r.place);
        ++perFrame[static_cast<size_t>(r.frame)];
        // Places count from 1 and the record's bytes from 0, hence the minus one below. Addresses
        // are compared and not values, because in a fresh record a wrong byte could hold the same
        // value as the right one.
        ov::UserGroupRec g;
        // The record's byte at the right's place is the right.
        EXPECT_EQ(ov::UserGroupByte(g, r.place - 1), &g.Right[static_cast<size_t>(r.right)]) << r.field;
        EXPECT_EQ(&ov::RightRow(r.right), &r);
    }
    EXPECT_EQ(places.size(), 53u);
    EXPECT_EQ(places.count(ov::kNameColorPlace), 0u);
    EXPECT_EQ(*places.rbegin(), 54);
    // 6 + 16 + 13 + 8 + 10 = 53, as many rows as there are distinct places, so no two rights share
    // one.
    EXPECT_EQ(perFrame, (std::array<int, 5>{6, 16, 13, 8, 10}));
    EXPECT_STREQ(ov::RightRow(CanEditStats).caption, "Edit Stats");
    EXPECT_EQ(ov::RightRow(CanEditStats).place, 39);
    EXPECT_EQ(ov::RightRow(CanEditClasses).place, 41);
    // The "All" boxes follow the numbers, not the frames, in three places.
    auto boxes = [](Right r) { return ov::RightRow(r).allBoxes; };
    // Bit n stands for chkAll[n] in the group editor. Mute has bits 1 and 3, so either of those
    // two boxes sets it, while Rename has bit 4 alone.
    EXPECT_EQ(boxes(CanMuteUnmute), (1 << 1) | (1 << 3));
    EXPECT_EQ(boxes(CanRename), 1 << 4);
    EXPECT_EQ(boxes(CanEditClasses), 1 << 4);
    EXPECT_EQ(boxes(CanSpawnItems), 1 << 2);
    EXPECT_EQ(boxes(CanDisableGlobal), 1 << 2);
}

TEST_F(StaffPanel, RightsEnableTheirButtonsWhenThePanelOpens)
{
    struct Case {
        int level;
        // The rights in each row's braces live as long as the cases array, because aggregate
        // initialisation extends them. Rows copied out of this function would point at dead
        // storage.
        std::initializer_list<Right> rights;
        std::set<std::string> enabled;
    };
    // Some buttons hang on the level as well: cmdRestrictions comes with CanEditRestrictions at
    // level 5, but also at level 9 with no rights at all, where cmdChatViewer joins it. Level 8
    // gets neither.
    const Case cases[] = {
        {3, {}, {"cmdInfo"}},
        {3, {CanUnban}, {"cmdInfo", "cmdBanlist"}},
        {3, {CanViewBanlist}, {"cmdInfo", "cmdBanlist"}},
        {3, {CanMuteUnmute}, {"cmdInfo", "cmdGiveVoice", "cmdTakeVoice", "imgVoice"}},
        {3, {CanKick, CanBan, CanJail, CanKill}, {"cmdInfo", "cmdKick", "cmdBan", "cmdJail", "imgKick", "imgBan",
                                                  "imgJail", "imgKill"}},
        {5, {CanEditRestrictions, CanEditStats, CanEditScripting},
         {"cmdInfo", "cmdRestrictions", "cmdEditStats", "cmdReloadScript"}},
        {9, {}, {"cmdInfo", "cmdChatViewer", "cmdRestrictions"}},
        {8, {CanWarn, CanLocation, CanWarpTo}, {"cmdInfo", "cmdWarn", "cmdLoc", "cmdWarpTo"}},
        {12, {}, {"cmdInfo"}}, // a level without a group reads no rights
    };
    for (const Case &c : cases) {
        Staff(c.level, c.rights);
        ov::ToggleAdminPanel();
        EXPECT_TRUE(ov::StaffPanelOpen()) << c.level;
        EXPECT_TRUE(ov::StaffPanel().fralvl2->isVisibleTo(ov::frmOV()));
        EXPECT_EQ(Enabled(), c.enabled) << "level " << c.level;
        ov::ToggleAdminPanel();
        EXPECT_FALSE(ov::StaffPanelOpen());
        // Since closing falls back to cmdInfo alone, no row can pass by inheriting the buttons of
        // the row before.
        EXPECT_EQ(Enabled(), std::set<std::string>{"cmdInfo"}) << "closing disables again";
    }
    // A right 2 counts for the panel.
    Staff(3, {CanJail}, 2);
    // The loop ended with the panel closed, so this opens it. A gate that compared the right's
    // byte with 1 would leave cmdJail off here.
    ov::ToggleAdminPanel();
    EXPECT_TRUE(Enabled().count("cmdJail"));
}

TEST_F(StaffPanel, F1AndTheXOpenAndCloseItOnlyForStaff)
{
    // Group 0 does grant CanKick here, so it is the level that keeps the panel shut and not a
    // missing right.
    Staff(0, {CanKick});
    ov::KeyUp(ov::VirtualKeyOfF(1), 0);
    EXPECT_FALSE(ov::StaffPanelOpen());
    Staff(2, {CanKick});
    ov::KeyUp(ov::VirtualKeyOfF(1), 0);
    EXPECT_TRUE(ov::StaffPanelOpen());
    EXPECT_TRUE(ov::StaffButton("cmdKick")->isEnabled());
    // The rights change and the panel is reopened: the buttons follow.
    Staff(2, {CanWarn});
    ov::ToggleAdminPanel();
    ov::ToggleAdminPanel();
    EXPECT_FALSE(ov::StaffButton("cmdKick")->isEnabled());
    EXPECT_TRUE(ov::StaffButton("cmdWarn")->isEnabled());
    emit ov::StaffPanel().lblCloseACP->clicked();
    EXPECT_FALSE(ov::StaffPanelOpen());
    // Demoted to 0 while open: a refresh closes it and it stays closed.
    ov::KeyUp(ov::VirtualKeyOfF(1), 0);
    Staff(0, {});
    ov::ToggleAdminPanel();
    // For staff two toggles end with the panel open again, as above; at level 0 the second one has
    // no effect.
    ov::ToggleAdminPanel();
    EXPECT_FALSE(ov::StaffPanelOpen());
}

TEST_F(StaffPanel, ButtonsSendTheirRequestsFromTheChosenPlayerAndTheBoxes)
{
    struct Case {
        const char *button;
        std::vector<std::string> players;
        const char *sprite, *map;
        std::vector<int> answers;
        Strings sent;
        Strings shown;
        std::string chat = {}; // the chat box's last line
    };
    const std::string choose = ov::kChoosePlayer;
    const std::string noSprite = "You must first enter the sprite you wish to use.";
    const std::string noMap = "You must first enter the map number to warp to.";
    // The first name in the list is the chosen player, and a blank name counts as no choice.
    // cmdWarpTo accepts 1 to MAX_MAPS, which the fixture sets to 30: " 7 " goes out as 7, while 0,
    // 31 and abc only give the chat line. cmdWarpplayer sends 99 as typed. Sprites go out from 0
    // to 32767; one step outside on either side sends nothing and shows nothing. The voice
    // request's last field is 0 to give and 1 to take.
    const Case cases[] = {
        {"cmdInfo", {"Ann", "Bob"}, "", "", {}, {Pk(21, {"Ann"})}, {}},
        {"cmdInfo", {}, "", "", {}, {}, {choose}},
        {"cmdWarpToMe", {"  "}, "", "", {}, {}, {choose}},
        {"cmdWarpMeTo", {"Bob"}, "", "", {}, {Pk(22, {"Bob"})}, {}},
        {"cmdJail", {"Ann"}, "", "", {}, {Pk(57, {"Ann"})}, {}},
        {"cmdGiveVoice", {"Ann"}, "", "", {}, {Pk(83, {"Ann", "0"})}, {}},
        {"cmdTakeVoice", {"Ann"}, "", "", {}, {Pk(83, {"Ann", "1"})}, {}},
        {"cmdWarpTo", {}, "", "", {}, {}, {noMap}},
        {"cmdWarpTo", {}, "", " 7 ", {}, {Pk(24, {"7"})}, {}},
        {"cmdWarpTo", {}, "", "0", {}, {}, {}, "Invalid map number."},
        {"cmdWarpTo", {}, "", "31", {}, {}, {}, "Invalid map number."},
        {"cmdWarpTo", {}, "", "abc", {}, {}, {}, "Invalid map number."},
        {"cmdWarpplayer", {"Ann"}, "", "99", {}, {Pk(26, {"Ann", "99"})}, {}},
        {"cmdWarpplayer", {"Ann"}, "", "", {}, {}, {noMap}},
        {"cmdSetSprite", {}, "", "", {}, {}, {noSprite}},
        {"cmdSetSprite", {}, "0", "", {}, {Pk(27, {"0"})}, {}},
        {"cmdSetSprite", {}, "32767", "", {}, {Pk(27, {"32767"})}, {}},
        {"cmdSetSprite", {}, "32768", "", {}, {}, {}},
        {"cmdSetSprite", {}, "-1", "", {}, {}, {}},
        {"cmdSetPlayerSprite", {"Bob"}, "12", "", {}, {Pk(28, {"Bob", "12"})}, {}},
        {"cmdMapreport", {}, "", "", {}, {Pk(35)}, {}},
        {"cmdRestart", {}, "", "", {ov::vbNo}, {}, {"Are you sure you wish to restart the server?"}},
        {"cmdRestart", {}, "", "", {ov::vbYes}, {Pk(52)}, {"Are you sure you wish to restart the server?"}},
        {"cmdRestrictions", {}, "", "", {}, {Pk(132)}, {}},
        {"cmdGuildPerm", {}, "", "", {}, {Pk(212)}, {}},
        {"cmdBanlist", {}, "", "", {}, {Pk(88)}, {}},
    };
    std::vector<Right> all;
    for (const ov::RightInfo &r : ov::Rights())
        all.push_back(r.right);
    // Level 9 with all rights enables the buttons pressed below. Qt's click() does nothing on a
    // disabled button, so a closed gate would look like a request that was not sent.
    ov::SetPlayerAccess(ov::MyIndex, 9);
    for (Right r : all)
        ov::SetRightByte(ov::UserGroup[9], r, 1);
    ov::ToggleAdminPanel();
    for (const Case &c : cases) {
        Players(c.players);
        ov::frmOV()->txtSpriteNum->setText(c.sprite);
        ov::frmOV()->txtMapNum->setText(c.map);
        // Several rows in a row expect the same refusal, so the chat is emptied to make sure the
        // line comes from this click.
        ov::frmOV()->txtChat->clear();
        // The answer must be waiting before the click, since the restart question is asked during
        // it. vbNo shows the question and sends nothing.
        game.app.answers = c.answers;
        game.ClearSent();
        ov::StaffButton(c.button)->click();
        EXPECT_EQ(game.sent, c.sent) << c.button << " map " << c.map << " sprite " << c.sprite;
        // Shown() also empties the message list, so each row is compared with its own prompts
        // only.
        EXPECT_EQ(Shown(), c.shown) << c.button;
        EXPECT_TRUE(ov::frmOV()->txtChat->toPlainText().endsWith(QString::fromStdString(c.chat))) << c.button;
    }
}

} // namespace
