// The editor road against the local world, the client's own code in this
// process: the staff member asks for a kind, picks a record from the world's
// list, edits it and saves it; the world keeps the save, tells everyone the
// new name, and answers a later request with the saved record.
#include "editor_fixture.h"

#include "editors/frm_class_editor.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_moral_editor.h"
#include "editors/frm_script_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "net/requests_staff.h"
#include "platform/events.h"
#include "testpeer/world_editors.h"
#include "testpeer/world_staff.h"

namespace {

using namespace edtest;

// Joins a client to a world running in the same process and gives that session staff rights. The
// tests can then look at both ends: the windows and tables of the client, and the records and log
// of the world.
class WorldEditors : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ovpeer::AttachWorldStaff(road);
        ovpeer::AttachWorldEditors(road);
        me = ovtest::JoinWorld(road, game);
        ASSERT_NE(me, nullptr);
        me->name = "Wanderer";
        // Set on the world's side of the session. Without it the requests for an editor go
        // unanswered, as the last test shows.
        me->access = ovpeer::kStaffLevel;
        road.SetLog([this](const std::string &line) { log.push_back(line); });
    }
    // The save and its effects arrive after the click has returned, so they are waited for. When
    // the limit runs out this gives false, and the ASSERT around it ends the test.
    static bool Until(const std::function<bool()> &done) { return ov::WaitUntil(done, 10000); }
    static bool PickerShows() { return ov::frmIndexLoaded() && ov::frmIndex()->isVisible(); }
    // Asks for the list, waits for the picker and picks the line of record n.
    void Pick(void (*openRequest)(), int line)
    {
        openRequest();
        ASSERT_TRUE(Until(PickerShows));
        // The row counts from 0, the records not always: row 1 is sign 2, dialogue 2 or spell 2
        // and row 0 is item 1, while classes and morals start at 0, so row 2 is class 2 or moral
        // 2.
        ov::frmIndex()->lstIndex->setCurrentRow(line);
        ov::frmIndex()->cmdOk->click();
    }

    ovpeer::World road;
    ovpeer::WorldSession *me = nullptr;
    Strings log;
};

TEST_F(WorldEditors, ASignIsPickedEditedSavedAndComesBackAsSaved)
{
    WhileOpen(IfLoaded<ov::frmSignEditorLoaded, ov::frmSignEditor>, [] {
        ov::FrmSignEditor *f = ov::frmSignEditor();
        EXPECT_EQ(f->txtHeader->text(), "Notice Board");
        EXPECT_EQ(f->txtLine1->text(), "Rats in the cellar!");
        f->txtHeader->setText("Town Board");
        f->txtLine3->setText("Reward: 5 gold");
        f->cmdSubmit->click();
    }, [this] { Pick(ov::SendRequestEditSign, 1); });
    // The window has closed by now, but the world may not have handled the save yet. Its first log
    // line shows that it has.
    ASSERT_TRUE(Until([this] { return !log.empty(); }));
    const ovpeer::WorldRecord *kept = ovpeer::FindWorldRecord(road, "sign", 2);
    ASSERT_NE(kept, nullptr);
    // The world keeps a record without its number, so there are four fields. The two middle lines
    // were not touched and must come back from the window unchanged.
    EXPECT_EQ(*kept, (Strings{"Town Board", "Rats in the cellar!", "Ask Mira for a", "Reward: 5 gold"}));
    // The separator and the 2 are separate literals because a hex escape takes every hex digit
    // that follows: "\xFF2" would be read as one character code.
    const std::string update = Code(193) + "\xFF" + "2" + "\xFF" + "Town Board";
    ASSERT_TRUE(Until([this, &update] {
        // rfind with position 0 matches at the start only, so this looks for a handled message
        // that begins with the update.
        return std::any_of(game.handled.begin(), game.handled.end(),
                           [&](const std::string &p) { return p.rfind(update, 0) == 0; });
    })) << "the world's update";
    EXPECT_NE(std::find(log.begin(), log.end(), "Wanderer saved sign 2"), log.end());

    // A second request brings the saved record.
    WhileOpen(IfLoaded<ov::frmSignEditorLoaded, ov::frmSignEditor>, [] {
        EXPECT_EQ(ov::frmSignEditor()->txtLine3->text(), "Reward: 5 gold");
        // The picker must have gone by the time the editor is up.
        EXPECT_EQ(ov::frmIndexLoaded() && ov::frmIndex()->isVisible(), false);
        ov::frmSignEditor()->cmdCancel->click();
    }, [this] { Pick(ov::SendRequestEditSign, 1); });
}

// All twelve texts go to the world and come back: the dialogue opens again.
TEST_F(WorldEditors, ADialogueKeepsItsTwelveTextsAndOpensAgain)
{
    WhileOpen(IfLoaded<ov::frmScriptEditorLoaded, ov::frmScriptEditor>, [] {
        ov::FrmScriptEditor *f = ov::frmScriptEditor();
        EXPECT_EQ(f->txtName->text(), "Guard");
        f->txtQuestion[2]->setText("Who goes there?");
        f->txtResponse[4]->setText("The last answer.");
        f->cmdSave->click();
    }, [this] { Pick(ov::SendRequestEditScript, 1); });
    ASSERT_TRUE(Until([this] { return !log.empty(); }));
    const ovpeer::WorldRecord *kept = ovpeer::FindWorldRecord(road, "dialogue", 2);
    ASSERT_NE(kept, nullptr);
    // One name, one spoken text, five questions and five responses. Without the number in front,
    // question[2] is field 2 + 2 = 4 and response[4] is field 7 + 4 = 11.
    ASSERT_EQ(kept->size(), 12u);
    EXPECT_EQ((*kept)[4], "Who goes there?");
    EXPECT_EQ((*kept)[11], "The last answer.");

    // The checks inside the lambda say nothing if it never runs; the flag turns that into a
    // failure.
    bool opened = false;
    WhileOpen(IfLoaded<ov::frmScriptEditorLoaded, ov::frmScriptEditor>, [&opened] {
        opened = true;
        ov::FrmScriptEditor *f = ov::frmScriptEditor();
        EXPECT_EQ(f->txtQuestion[2]->text(), "Who goes there?");
        EXPECT_EQ(f->txtResponse[4]->text(), "The last answer.");
        f->cmdCancel->click();
    }, [this] { Pick(ov::SendRequestEditScript, 1); });
    EXPECT_TRUE(opened) << "the saved dialogue opens again";
}

TEST_F(WorldEditors, AClassCarriesItsStartingVitalsBothWaysAndNewCharactersTakeIt)
{
    WhileOpen(IfLoaded<ov::frmClassEditorLoaded, ov::frmClassEditor>, [] {
        ov::FrmClassEditor *f = ov::frmClassEditor();
        EXPECT_EQ(f->txtName->text(), "Mage");
        f->txtName->setText("Wizard");
        f->scrlStartMP->setValue(80);
        f->scrlStartSP->setValue(30);
        f->cmdEditClass->click();
    }, [this] { Pick(ov::SendRequestEditClass, 2); });
    // The world's class table is watched as well as its record, because new characters are made
    // from that table.
    ASSERT_TRUE(Until([this] { return road.classes[2].name == "Wizard"; }));
    EXPECT_EQ((*ovpeer::FindWorldRecord(road, "class", 2))[8], "80") << "kept in the save's order";
    // Waits until the client's own table has the new name too, before the class is asked for a
    // second time.
    ASSERT_TRUE(Until([] { return ov::Class[2].Name.Trimmed() == "Wizard"; }));

    WhileOpen(IfLoaded<ov::frmClassEditorLoaded, ov::frmClassEditor>, [] {
        ov::FrmClassEditor *f = ov::frmClassEditor();
        EXPECT_EQ(f->scrlStartMP->value(), 80);
        EXPECT_EQ(f->scrlStartSP->value(), 30);
        f->cmdCancel->click();
    }, [this] { Pick(ov::SendRequestEditClass, 2); });
}

TEST_F(WorldEditors, AMoralIsEditedOnTheClientsOwnCopyAndTheWorldTellsEveryone)
{
    ov::SendRequestEditMoral();
    ASSERT_TRUE(Until(PickerShows));
    ov::frmIndex()->lstIndex->setCurrentRow(2);
    ov::frmIndex()->cmdOk->click();
    // Checked straight after the click, without waiting: the moral opens from the client's own
    // table, so no record has to arrive first.
    ASSERT_TRUE(ov::frmMoralEditorLoaded());
    ov::FrmMoralEditor *f = ov::frmMoralEditor();
    f->txtName->setText("Duel Ground");
    f->cmdOk->click();
    ASSERT_TRUE(Until([this] {
        const ovpeer::WorldRecord *r = ovpeer::FindWorldRecord(road, "moral", 2);
        // The record may not be there yet, so the pointer is tested before the name is read, on
        // every try.
        return r && (*r)[0] == "Duel Ground";
    }));
    ASSERT_TRUE(Until([] { return ov::Moral[2].Known && ov::Moral[2].Name == "Duel Ground"; }));
}

TEST_F(WorldEditors, ASpellIsEditedAndTheSecondRequestBringsTheSavedRecord)
{
    WhileOpen(IfLoaded<ov::frmSpellEditorLoaded, ov::frmSpellEditor>, [] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        EXPECT_EQ(f->txtName->text(), "Fireball");
        f->txtName->setText("Fire Ball");
        f->scrlVitalMod->setValue(40);
        f->txtCastingTime->setText("750");
        f->cmdOk->click();
    }, [this] { Pick(ov::SendRequestEditSpell, 1); });
    ASSERT_TRUE(Until([this] {
        const ovpeer::WorldRecord *r = ovpeer::FindWorldRecord(road, "spell", 2);
        return r && (*r)[0] == "Fire Ball";
    }));
    // Indexes are one lower than in the save request, as the number is not kept: the first data
    // value moves from 3 to 2 and the casting time from 16 to 15.
    const ovpeer::WorldRecord &kept = *ovpeer::FindWorldRecord(road, "spell", 2);
    EXPECT_EQ(kept[2], "40") << "the damage";
    EXPECT_EQ(kept[15], "750") << "the casting time";

    WhileOpen(IfLoaded<ov::frmSpellEditorLoaded, ov::frmSpellEditor>, [] {
        EXPECT_EQ(ov::frmSpellEditor()->txtCastingTime->text(), "750");
        EXPECT_EQ(ov::frmSpellEditor()->scrlVitalMod->value(), 40);
        ov::frmSpellEditor()->cmdCancel->click();
    }, [this] { Pick(ov::SendRequestEditSpell, 1); });
}

TEST_F(WorldEditors, ARefusedItemSaveLeavesTheFieldsTheWindowKeepsAsTheWorldSentThem)
{
    // Gold is a currency: the window neither shows nor writes its data fields.
    auto &gold = const_cast<ovpeer::WorldRecord &>(*ovpeer::FindWorldRecord(road, "item", 1));
    ASSERT_EQ(gold[2], "12");
    gold[4] = "7", gold[5] = "-8", gold[6] = "9", gold[7] = "3";
    WhileOpen(IfLoaded<ov::frmItemEditorLoaded, ov::frmItemEditor>, [this] {
        ov::FrmItemEditor *f = ov::frmItemEditor();
        EXPECT_EQ(f->txtName->text(), "Gold");
        // The detour matters: as a potion the item has data of its own, and the refused save must
        // not leave any of it in the record the window works on. 40000 is past the 32767 allowed,
        // which brings the refusal.
        f->cmbType->setCurrentIndex(ov::ITEM_TYPE_POTIONADDHP); // looked at as a potion
        f->txtLevelReq->setText("40000");
        f->cmdOk->click();
        EXPECT_TRUE(f->isVisible()) << "refused";
        ASSERT_FALSE(game.app.messages.empty());
        EXPECT_EQ(game.app.messages.back().prompt, "The level requirement of this item be between 0 and 32767.");
        f->cmbType->setCurrentIndex(ov::ITEM_TYPE_CURRENCY);
        f->txtLevelReq->setText("7");
        f->cmdOk->click();
    }, [this] { Pick(ov::SendRequestEditItem, 0); });
    // Field 10 is the level requirement; its 7 marks the second save, the one that was accepted.
    ASSERT_TRUE(Until([this] { return (*ovpeer::FindWorldRecord(road, "item", 1))[10] == "7"; }));
    const ovpeer::WorldRecord &kept = *ovpeer::FindWorldRecord(road, "item", 1);
    EXPECT_EQ(kept[2], "12") << "still a currency";
    EXPECT_EQ((Strings{kept[4], kept[5], kept[6], kept[7]}), (Strings{"7", "-8", "9", "3"}))
        << "the three data and the arrow kind as the world sent them";
}

TEST_F(WorldEditors, TheWorldAnswersOnlyStaffWithTheRight)
{
    me->access = 0;
    // Counted before the requests go out, so that the wait below can tell when exactly these two
    // have arrived.
    const size_t before = game.peer.Received().size();
    ov::SendRequestEditSign();
    ov::SendRequestEditClass();
    // An answer that must not come cannot be waited for, so the arrival of the requests is. Giving
    // the right back any earlier could let the world answer them as a staff member's.
    ASSERT_TRUE(Until([&] { return game.peer.Received().size() == before + 2; })) << "both handled by the world";
    me->access = ovpeer::kStaffLevel;
    ov::SendRequestEditArrow(); // answered: the two before it were not
    ASSERT_TRUE(Until(PickerShows));
    EXPECT_TRUE(ov::ArrowEditorOpen);
    EXPECT_EQ(ov::frmIndex()->lstIndex->count(), 5);

    const Strings group = ovpeer::StaffGroupFields(road);
    ASSERT_EQ(group.size(), 56u);
    EXPECT_EQ(group[0], "3");
    EXPECT_EQ(group[2 + 20], "1") << "Edit Signs";
    // Rights start at index 2, but the name colour takes the place after right 38. Later rights
    // therefore sit one further on: right 39, Edit Classes, is at 2 + 40 and right 50, Edit Map
    // Morals, at 2 + 51.
    EXPECT_EQ(group[2 + 39], "14") << "the name colour between rights 38 and 39";
    EXPECT_EQ(group[2 + 40], "1") << "Edit Classes";
    EXPECT_EQ(group[2 + 51], "1") << "Edit Map Morals";
    EXPECT_EQ(group[2 + 0], "0") << "Kick is not granted";
}

} // namespace
