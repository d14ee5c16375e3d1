// The content tables' record and update messages: a record opens its editor
// only when it was asked for, and then on the record it carries; any other
// record only fills the table; bad records are reported and change nothing
// beyond the fields read before the fault; updates keep the names current.
#include "editor_fixture.h"

#include "editors/frm_class_editor.h"
#include "editors/frm_sign_editor.h"

namespace {

using namespace edtest;

class RecordMessages : public EditorTest {
protected:
    static bool SignEditorShown() { return ov::frmSignEditorLoaded() && ov::frmSignEditor()->isVisible(); }
    std::string Errors() const { return game.app.Read("Errors.txt"); }
};

TEST_F(RecordMessages, ARecordForAnotherNumberOpensOnThatNumber)
{
    WhileOpen(IfLoaded<ov::frmSignEditorLoaded, ov::frmSignEditor>, [] {
        ov::FrmSignEditor *f = ov::frmSignEditor();
        EXPECT_EQ(f->Index(), 5);
        EXPECT_EQ(f->txtHeader->text(), "Five");
        f->cmdSubmit->click();
    }, [this] { Record(ov::EditorKind::Sign, 2, 62, {"5", "Five", "", "", ""}); });
    EXPECT_EQ(ov::EditorIndex, 5);
    EXPECT_EQ(game.sent, (Strings{Pk(63, {"5", "Five", "", "", ""})}));
}

TEST_F(RecordMessages, ARecordNobodyAskedForOnlyFillsTheTable)
{
    ASSERT_TRUE(Feed(62, {"3", "Danger", "Deep water", "", ""}));
    EXPECT_EQ(ov::Sign[3].Header.Trimmed(), "Danger");
    EXPECT_FALSE(SignEditorShown());

    // Asked for a book: a sign's record still only fills its table.
    ov::BookEditorOpen = true;
    ov::AskForRecord(ov::EditorKind::Book, 1);
    ASSERT_TRUE(Feed(62, {"4", "North", "", "", ""}));
    EXPECT_EQ(ov::Sign[4].Header.Trimmed(), "North");
    EXPECT_FALSE(SignEditorShown());

    // The item, spell and quest records fill their tables (their editors come later).
    ASSERT_TRUE(Feed(71, {"2", " Rats ", "1", "2", "3", "4", "5", "6", "12ab", "Say", "Had", "NotHad", "NotReady",
                          "Done", "1", "0", "0", "0", "0", "0", "0", "0", "7", "8", "True", "2", "0", "0", "0", "0",
                          "0", "0", "0", "0", "0", "0", "0", "0", "3"}));
    EXPECT_EQ(ov::Quest[2].Name.Trimmed(), "Rats");
    EXPECT_EQ(ov::Quest[2].QuestNpc.Trimmed(), "12");
    EXPECT_EQ(ov::Quest[2].NotReady.Trimmed(), "NotReady");
    EXPECT_EQ(ov::Quest[2].Completed.Trimmed(), "Done");
    EXPECT_EQ(ov::Quest[2].Once, -1);
    EXPECT_EQ(ov::Quest[2].NextQuest, 3);
}

TEST_F(RecordMessages, BadRecordsAreReportedAndNeverOpenAnEditor)
{
    ov::SignEditorOpen = true;
    ov::AskForRecord(ov::EditorKind::Sign, 2);
    ASSERT_TRUE(Feed(62, {"99", "Far", "", "", ""})); // past the last sign
    ASSERT_TRUE(Feed(62, {"2", "Short"}));            // fields missing
    EXPECT_FALSE(SignEditorShown());
    EXPECT_EQ(ov::Sign[2].Header.Trimmed(), "");
    EXPECT_NE(Errors().find("record 99"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("2 fields, 5 needed"), std::string::npos) << Errors();

    // A class whose hidden switch is empty: not even the fields before it are stored.
    ov::Class[1].Sprite = 3;
    ov::ClassEditorOpen = true;
    ov::AskForRecord(ov::EditorKind::Class, 1);
    ASSERT_TRUE(Feed(216, {"1", "Ranger", "6", "5", "9", "4", "12", "", "0", "0", "0"}));
    EXPECT_EQ(ov::Class[1].Sprite, 3);
    EXPECT_EQ(ov::Class[1].Name.Trimmed(), "");
    EXPECT_EQ(ov::Class[1].Hidden, 0);
    EXPECT_FALSE(ov::frmClassEditorLoaded());

    // A name of 200 characters is cut to the field's width; the editor takes it.
    WhileOpen(IfLoaded<ov::frmSignEditorLoaded, ov::frmSignEditor>, [] {
        EXPECT_EQ(ov::frmSignEditor()->txtHeader->text(), QString(25, 'N'));
        ov::frmSignEditor()->cmdCancel->click();
    }, [this] { Record(ov::EditorKind::Sign, 6, 62, {"6", std::string(200, 'N'), "", "", ""}); });
    EXPECT_EQ(ov::Sign[6].Header.Raw(), std::string(25, 'N'));
}

TEST_F(RecordMessages, UpdatesKeepTheNamesCurrentAndLeaveTheRestAlone)
{
    ov::Sign[1].Line1 = "kept";
    ov::Class[2].StartHP = 40;
    ov::Class[2].Hidden = 1;
    const std::pair<int, Strings> updates[] = {
        {193, {"1", "  Inn  "}},
        {195, {"2", "  Diary"}},
        {194, {"3", " Rats "}},
        {196, {"4", " Guard"}},
        {215, {"2", "Mage", "3", "4", "6", "11", "14", "70", "120", "50"}},
        {202, {"2", " Smithy"}},
        {227, {"5", " Arena ", "12", "0", "1"}},
    };
    for (const auto &[code, fields] : updates)
        ASSERT_TRUE(Feed(code, fields)) << code;
    EXPECT_EQ(ov::Sign[1].Header.Trimmed(), "Inn");
    EXPECT_EQ(ov::Sign[1].Line1.Trimmed(), "kept");
    EXPECT_EQ(ov::Books[2].Title.Raw().substr(0, 7), "  Diary") << "a book's title comes as it is";
    EXPECT_EQ(ov::Quest[3].Name.Raw().substr(0, 5), "Rats ");
    EXPECT_EQ(ov::Script[4].Name.Raw().substr(0, 6), " Guard");
    const ov::ClassRec &c = ov::Class[2];
    EXPECT_EQ(c.Name.Trimmed(), "Mage");
    EXPECT_EQ(c.Sprite, 14);
    EXPECT_EQ(c.MaxHP, 70);
    EXPECT_EQ(c.MaxSP, 50);
    EXPECT_EQ(c.StartHP, 40);
    EXPECT_EQ(c.Hidden, 1);
    EXPECT_EQ(ov::Moral[5].Name, "Arena");
    EXPECT_TRUE(ov::Moral[5].Known);
    EXPECT_EQ(ov::Shop[2].Name.Raw().substr(0, 7), " Smithy");

    // A number outside the table is reported and changes nothing.
    ASSERT_TRUE(Feed(193, {"11", "Beyond"}));
    EXPECT_NE(Errors().find("record 11"), std::string::npos) << Errors();
    ASSERT_TRUE(Feed(227, {"16", "Pit", "3", "0", "0"}));
    EXPECT_NE(Errors().find("record 16"), std::string::npos) << Errors();
}

TEST_F(RecordMessages, AUserGroupBringsItsRights)
{
    Strings group = {"3", "Staff"};
    for (int byte = 0; byte < 54; ++byte)
        group.push_back(byte == 20 || byte == 40 ? "1" : byte == 39 ? "14" : "0");
    ASSERT_TRUE(Feed(207, group));
    EXPECT_EQ(ov::UserGroup[3].Name.Trimmed(), "Staff");
    EXPECT_EQ(ov::UserGroup[3].Right[20], 1) << "Edit Signs";
    EXPECT_EQ(ov::UserGroup[3].Right[39], 1) << "Edit Classes, after the name colour";
    EXPECT_EQ(ov::UserGroup[3].NameColor, 14);
    ov::UserGroup[3] = ov::UserGroupRec{};
}

TEST_F(RecordMessages, NpcMessagesListStoreAndUpdate)
{
    ov::Npc[2].Name = "Mira";
    ASSERT_TRUE(Feed(74, {}));
    ASSERT_TRUE(ov::frmIndexLoaded());
    EXPECT_TRUE(ov::NpcEditorOpen);
    EXPECT_EQ(ov::frmIndex()->lstIndex->text(1), "2: Mira");
    ov::PickerCancel();

    // The full record: drops travel as chance, item, amount; the bubble as a flag.
    Strings npc = {"3", "Rat", "Squeak!", "7", "40", "12", "60", "0", "3", "4", "2", "5", "99", "1", "0", "1", "2",
                   "77", "10", "16", "True"};
    for (int d = 1; d <= 10; ++d)
        for (const std::string &f : Strings{std::to_string(d * 10), std::to_string(d), "1"})
            npc.push_back(f);
    ASSERT_TRUE(Feed(85, npc));
    const ov::NpcRec &r = ov::Npc[3];
    EXPECT_EQ(r.Name.Trimmed(), "Rat");
    EXPECT_EQ(r.CriticalHit, 10);
    EXPECT_EQ(r.Reserved2, 77);
    EXPECT_EQ(r.Bubble, -1);
    EXPECT_EQ(r.Drop[1].Chance, 10);
    EXPECT_EQ(r.Drop[10].Item, 10);
    EXPECT_FALSE(ov::NpcEditorOpen) << "nothing asked for it";

    // The update keeps the critical hit rate and clears what only the record tells.
    ASSERT_TRUE(Feed(199, {"3", "Big Rat", "8", "4", "false", "  Grr  "}));
    EXPECT_EQ(r.Name.Trimmed(), "Big Rat");
    EXPECT_EQ(r.Sprite, 8);
    EXPECT_EQ(r.NameColor, 4);
    EXPECT_EQ(r.Bubble, 0);
    EXPECT_EQ(r.AttackSay.Trimmed(), "Grr");
    EXPECT_EQ(r.StartHP, 0);
    EXPECT_EQ(r.Drop[1].Chance, 0);
    EXPECT_EQ(r.CriticalHit, 10);
    EXPECT_EQ(r.Reserved2, 77);
}

} // namespace
