// The rights and list records: the user-group editor round-trips a record
// byte for byte, its "All" boxes, the guild rank editor, the ban and mute
// editor's fixed mode, and the messages with bad numbers and short fields.
#include "editors/editor_fixture.h"
#include "core/globals.h"
#include "staff_fixture.h"

#include "admin/frm_ban_editor.h"
#include "admin/rights_editors.h"
#include "core/editor_flags.h"
#include "editors/editor_flow.h"
#include "net/connection.h"

namespace {

using edtest::EditorTest;
using stafftest::Pk;
using stafftest::Strings;
using ov::Right;

// Feeds server messages to the client and checks the records, the editor windows and the requests
// that go back. A list message fills the index form, PickRecord asks for the chosen entry, and the
// record's message opens its editor, whose Save sends the whole record. WhileOpen takes a window
// getter such as this one, the steps to do in the open window and, last, the call that opens it.
// The tables and the open flags are program-wide, so the fixture sizes and clears the tables
// around each test.
QWidget *GroupWindow()
{
    return edtest::IfLoaded<ov::frmUserGroupLoaded, ov::frmUserGroup>();
}
QWidget *RankWindow()
{
    return edtest::IfLoaded<ov::frmGuildPermissionsLoaded, ov::frmGuildPermissions>();
}
QWidget *BanWindow()
{
    return edtest::IfLoaded<ov::frmBanEditorLoaded, ov::frmBanEditor>();
}

class StaffRecords : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ov::MAX_BANS = 20;
        // Both lists run from 1 to 20 in step with MAX_BANS, so 0, -1 and 21 lie outside them in
        // the tests below.
        ov::Bans.Recreate(1, 20);
        ov::Mutes.Recreate(1, 20);
        for (ov::UserGroupRec &g : ov::UserGroup)
            g = ov::UserGroupRec{};
        for (ov::GuildRankRec &r : ov::GuildRank)
            r = ov::GuildRankRec{};
    }
    void TearDown() override
    {
        // Replacing the whole table also drops its size, which matters after the test that grows
        // the bans to 1000.
        ov::Bans = {};
        ov::Mutes = {};
        for (ov::UserGroupRec &g : ov::UserGroup)
            g = ov::UserGroupRec{};
        EditorTest::TearDown();
    }
    // A user group's message fields: number, name, 54 bytes.
    static Strings GroupFields(const std::string &n, const std::string &name, int colour)
    {
        Strings f = {n, name};
        // Byte 39 carries the colour, and of the others each third one is 1 (0, 3, 6 and so on).
        // The uneven pattern makes a record that slipped by one byte differ from the original.
        for (int b = 0; b < 54; ++b)
            f.push_back(b == 39 ? std::to_string(colour) : std::to_string(b % 3 == 0 ? 1 : 0));
        return f;
    }
};

TEST_F(StaffRecords, TheUserGroupEditorRoundTripsARecordByteForByte)
{
    ASSERT_TRUE(Feed(132, {}));
    EXPECT_TRUE(ov::UserGroupEditorOpen);
    ASSERT_EQ(ov::frmIndex()->lstIndex->count(), 10);
    EXPECT_EQ(ov::frmIndex()->lstIndex->text(0), "0: ");
    game.ClearSent();
    // Groups are numbered from 0, so row 3 asks for group 3. The guild ranks and bans start at 1,
    // and there the number sent is the row plus one.
    ov::PickRecord(3);
    EXPECT_EQ(game.sent, (Strings{Pk(208, {"3"})}));
    Strings fields = GroupFields("3", "Moderators", 12);
    WhileOpen(GroupWindow, [] {
        ov::FrmUserGroup *f = ov::frmUserGroup();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Usergroup Manager)");
        EXPECT_EQ(f->txtGroupName->text(), "Moderators");
        EXPECT_TRUE(f->chkAbility[0]->isChecked());
        EXPECT_FALSE(f->chkAbility[1]->isChecked());
        EXPECT_EQ(f->scrlNameColor->value(), 12);
        EXPECT_TRUE(f->lblNotice->isHidden());
        f->cmdSave->click();
    }, [&] { ASSERT_TRUE(Feed(208, fields)); });
    ASSERT_EQ(game.sent.size(), 2u);
    // The saved record is compared with the very fields that were fed in, so a byte lost, moved or
    // changed on its way through the boxes fails. The request for the record is still at index 0,
    // hence two in all.
    EXPECT_EQ(game.sent[1], Pk(209, fields));
    EXPECT_FALSE(ov::UserGroupEditorOpen);
}

TEST_F(StaffRecords, AllBoxesSetAndClearTheirGroupsAndSaveCutsTheName)
{
    // The editor is started directly here, without the list and the server's record, so the flag
    // and the index that those steps would set are set by hand.
    ov::UserGroupEditorOpen = true;
    ov::EditorIndex = 0;
    WhileOpen(GroupWindow, [] {
        ov::FrmUserGroup *f = ov::frmUserGroup();
        auto on = [f](Right r) { return f->chkAbility[static_cast<size_t>(r)]->isChecked(); };
        f->chkAll[3]->click(); // Lead Developer
        EXPECT_TRUE(on(Right::CanKill));
        EXPECT_TRUE(on(Right::CanMuteUnmute));
        EXPECT_TRUE(on(Right::CanEditMapMorals));
        // Rename and Edit Classes carry only bit 4 in the rights table, so box 3 leaves them
        // alone.
        EXPECT_FALSE(on(Right::CanRename)) << "the server owner's box sets it";
        EXPECT_FALSE(on(Right::CanEditClasses));
        f->chkAll[2]->click(); // Developer on, then off
        EXPECT_TRUE(on(Right::CanSpawnItems));
        f->chkAll[2]->click();
        EXPECT_FALSE(on(Right::CanSpawnItems));
        EXPECT_FALSE(on(Right::CanDisableGlobal));
        EXPECT_TRUE(on(Right::CanKill)) << "another frame's boxes stay";
        f->txtGroupName->setText("A name that is longer than twenty");
        f->cmdSave->click();
    }, [] { ov::UserGroupEditorInit(); });
    ASSERT_EQ(game.sent.size(), 1u);
    const std::vector<ovpeer::Packet> sent = game.Requests();
    // Number, name and 54 bytes make 56 fields.
    ASSERT_EQ(sent[0].fields.size(), 56u);
    EXPECT_EQ(sent[0].fields[0], "0");
    // The name is cut to 20 characters, which ends it inside the word "longer".
    EXPECT_EQ(sent[0].fields[1], "A name that is longe");
    // Save also updates the record in memory and does not wait for the server to send it back.
    EXPECT_EQ(ov::RightByte(ov::UserGroup[0], Right::CanKill), 1);
}

TEST_F(StaffRecords, ARecordOfTheOpenGroupIsAnnouncedAndCancelKeepsTheServers)
{
    ov::UserGroup[4].Name = "Old";
    ov::UserGroupEditorOpen = true;
    ov::EditorIndex = 4;
    WhileOpen(GroupWindow, [this] {
        // A record for the group being edited arrives while its window is open. It must raise the
        // notice and leave the typed boxes as they are, or the user's work would be overwritten.
        ASSERT_TRUE(Feed(208, GroupFields("4", "Newer", 3)));
        ov::FrmUserGroup *f = ov::frmUserGroup();
        EXPECT_TRUE(f->lblNotice->isVisible());
        EXPECT_TRUE(f->lblNotice->text().contains("newer record"));
        EXPECT_EQ(f->txtGroupName->text(), "Old");
        f->cmdCancel->click();
    }, [] { ov::UserGroupEditorInit(); });
    EXPECT_TRUE(game.sent.empty());
    // The arriving record went into the table at once, and Cancel does not put back the one the
    // window was opened with.
    EXPECT_EQ(ov::UserGroup[4].Name.Trimmed(), "Newer");
    EXPECT_FALSE(ov::UserGroupEditorOpen);
}

TEST_F(StaffRecords, GuildRankEditorSavesTenFieldsWithTheColourEighth)
{
    ASSERT_TRUE(Feed(212, {}));
    ASSERT_EQ(ov::frmIndex()->lstIndex->count(), 9);
    game.ClearSent();
    ov::PickRecord(4);
    EXPECT_EQ(game.sent, (Strings{Pk(211, {"5"})}));
    WhileOpen(RankWindow, [] {
        ov::FrmGuildPermissions *f = ov::frmGuildPermissions();
        EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Guild Permissions)"));
        EXPECT_EQ(f->txtGroupName->text(), "Officer");
        EXPECT_TRUE(f->chkAbility[5]->isChecked()); // Invite
        EXPECT_FALSE(f->chkAbility[4]->isChecked());
        // The boxes skip the colour: box 4 is the seventh field, the colour the eighth and box 5
        // the ninth. Checking box 4 therefore turns the seventh field from 0 to 1, and the slider
        // turns the eighth from 7 to 18.
        f->chkAbility[4]->setChecked(true);
        f->scrlNameColor->setValue(18);
        f->cmdSave->click();
    }, [this] { ASSERT_TRUE(Feed(211, {"5", "Officer", "1", "1", "0", "0", "0", "7", "1", "0"})); });
    EXPECT_EQ(game.sent.back(), Pk(210, {"5", "Officer", "1", "1", "0", "0", "1", "18", "1", "0"}));
}

TEST_F(StaffRecords, TheBanEditorKeepsItsModeAndPadsEveryText)
{
    ov::SetPlayerAccess(ov::MyIndex, 3);
    // This right is what enables Save for a ban entry; the mute entry further down is opened with
    // the same rights and stays locked.
    ov::SetRightByte(ov::UserGroup[3], Right::CanUnban, 1);
    ASSERT_TRUE(Feed(88, {}));
    EXPECT_EQ(ov::frmIndex()->lstIndex->count(), 20);
    game.ClearSent();
    ov::PickRecord(1);
    EXPECT_EQ(game.sent, (Strings{Pk(91, {"2"})}));
    const Strings entry = {"2", "Bob", "bobacct", "10.0.0.9", "SER", "griefing", "1/2/2026", "10:00", "Ann", "2/2/2026"};
    WhileOpen(BanWindow, [this] {
        ov::FrmBanEditor *f = ov::frmBanEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Ban Editor)");
        EXPECT_EQ(f->lblBannedBy->text(), "Banned By");
        EXPECT_EQ(f->txtUnban->text(), "2/2/2026");
        EXPECT_FALSE(f->txtUnban->isEnabled());
        EXPECT_TRUE(f->cmdSave->isEnabled());
        // The mute list arrives meanwhile: this window still saves a ban.
        ASSERT_TRUE(Feed(90, {}));
        f->cmdUnban->click();
    }, [&] { ASSERT_TRUE(Feed(91, entry)); });
    // Unban sends the entry with its eight texts blanked, each as spaces at full width: 20
    // characters, or 255 for the reason. The number stays, and so does the end date, whose 8
    // characters are padded with 12 spaces to 20.
    const std::string b20(20, ' ');
    EXPECT_EQ(game.sent.back(), Pk(113, {"2", b20, b20, b20, b20, std::string(255, ' '), b20, b20, b20,
                                         "2/2/2026" + std::string(12, ' ')}));

    // A mute entry opened next: the mute labels, no end date, and without the right nothing to save.
    ov::PickerCancel();
    ASSERT_TRUE(Feed(90, {}));
    ov::PickRecord(0);
    WhileOpen(BanWindow, [] {
        ov::FrmBanEditor *f = ov::frmBanEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Mute Editor)");
        EXPECT_EQ(f->lblName->text(), "Mute Name");
        EXPECT_EQ(f->cmdUnban->text(), "Unmute");
        // A mute record has nine fields where a ban has ten; the missing one is the end date.
        EXPECT_TRUE(f->txtUnban->text().isEmpty());
        EXPECT_FALSE(f->cmdSave->isEnabled());
        f->imgCancel->click();
    }, [this] { ASSERT_TRUE(Feed(95, {"1", "Cat", "cat", "", "", "noise", "", "", "Ann"})); });
    EXPECT_FALSE(ov::MuteEditorOpen);
}

TEST_F(StaffRecords, BadNumbersAndShortRecordsChangeNothingOutsideTheTables)
{
    // A reason set beforehand shows whether a message that should change only the name replaces
    // the whole entry.
    ov::Bans[3].Reason = "kept";
    // The numbers lie just past the ends of their tables: bans 1 to 20, groups 0 to 9. Rank 12 is
    // beyond the nine guild ranks, and the last row has a valid number but too few fields.
    const struct {
        int code;
        Strings fields;
    } cases[] = {
        {114, {"3", " Newname "}}, // fine: only the name changes
        {114, {"21", "Far"}},
        {114, {"-1", "Far"}},
        {47, {"0", "Far"}},
        {208, GroupFields("10", "Ten", 1)},
        {208, GroupFields("-1", "Neg", 1)},
        {213, {"12", "Far", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {91, {"2", "Short"}},
    };
    for (const auto &c : cases)
        Feed(c.code, c.fields);
    EXPECT_EQ(ov::Bans[3].Name.Trimmed(), "Newname");
    EXPECT_EQ(ov::Bans[3].Reason.Trimmed(), "kept");
    // The short record for entry 2 is dropped whole; not even the name it did carry is stored.
    EXPECT_TRUE(ov::Bans[2].Name.IsBlank());
    Strings thousand;
    // The table and MAX_BANS are raised together, since the list that follows has to show one row
    // for each of the 1000 entries.
    ov::Bans.Recreate(1, 1000);
    ov::MAX_BANS = 1000;
    ASSERT_TRUE(Feed(88, {}));
    EXPECT_EQ(ov::frmIndex()->lstIndex->count(), 1000);
}

} // namespace
