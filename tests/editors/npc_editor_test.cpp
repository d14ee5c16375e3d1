// The NPC editor: filled from a recorded record message, fields and drops
// changed and the save compared byte for byte (the critical hit rate and the
// server's reserved fields go back as received); drops are edited in a copy;
// corrected values; refused numbers; the item finder; the range labels; the
// sprite timer runs only while the window shows.
#include "editor_fixture.h"

#include "editors/frm_npc_editor.h"
#include "render/surfaces.h"

namespace {

using namespace edtest;

QWidget *NpcWindow()
{
    return IfLoaded<ov::frmNpcEditorLoaded, ov::frmNpcEditor>();
}

// Field positions in the record message (0 the NPC's number).
enum : size_t { kSprite = 3, kStartHP = 4, kRange = 8, kDrops = 21 };

// An NPC record as the server sends it: a shop keeper facing left, with
// drop 1 of two swords and drop 2 of an item the client does not know.
Strings NpcRecord(int n)
{
    Strings f = {std::to_string(n), "Rat", "Squeak!", "7", "40", "12", "60", "3", "2", "4", "2", "5", "99", "2",
                 "1", "1", "1", "77", "10", "0", "True"};
    const Strings drops[] = {{"25", "3", "2"}, {"4", "99", "5"}};
    for (int d = 0; d < 10; ++d)
        for (const std::string &v : d < 2 ? drops[d] : Strings{"0", "0", "0"})
            f.push_back(v);
    return f;
}

// The save of a record: the same fields and a trailing separator.
std::string SaveOf(Strings record)
{
    record.push_back("");
    return Pk(75, record);
}

class NpcEditor : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        sprites = ov::NumSprites;
        ov::NumSprites = 12 * 10; // sprites 0 to 9
        ov::Item[3].Name = "Sword";
        ov::Item[4].Name = "Apple";
        ov::Item[5].Name = "Swamp Herb";
        ov::Script[2].Name = "Greeting";
        ov::Quest[1].Name = "Rats";
    }
    void TearDown() override
    {
        ov::NumSprites = sprites;
        EditorTest::TearDown();
    }
    void Open(const Strings &record) { Record(ov::EditorKind::Npc, std::stoi(record.at(0)), 85, record); }
    static std::string Notice() { return ov::frmNpcEditor()->lblNotice->text().toStdString(); }

    int32_t sprites = 0;
};

TEST_F(NpcEditor, AnNpcShowsItsFieldsAndSavesTheExactRequest)
{
    WhileOpen(NpcWindow, [] {
        ov::FrmNpcEditor *f = ov::frmNpcEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Npc Editor)");
        EXPECT_EQ(f->txtName->text(), "Rat");
        EXPECT_EQ(f->txtAttackSay->text(), "Squeak!");
        EXPECT_EQ(f->scrlSprite->maximum(), 9);
        EXPECT_EQ(f->lblSprite->text(), " 7");
        EXPECT_EQ(f->cmbBehavior->currentText(), "Shop keeper");
        EXPECT_EQ(f->lblRange->text(), "Left");
        EXPECT_EQ(f->cmbScript->currentText(), "2: Greeting");
        EXPECT_EQ(f->cmbQuest->currentText(), "1: Rats");
        EXPECT_EQ(f->cmbElement->currentText(), "Earth");
        EXPECT_EQ(f->cmbSpawnTime->currentText(), "Day");
        EXPECT_EQ(f->scrlCriticalHit->value(), 10);
        EXPECT_FALSE(f->scrlCriticalHit->isEnabled());
        EXPECT_TRUE(f->chkBubble->isChecked());
        EXPECT_EQ(f->lblExampleName->text(), "Example Name");
        EXPECT_EQ(f->txtChance->text(), " 25");
        EXPECT_EQ(f->cmbItem->currentText(), "3: Sword");
        EXPECT_EQ(f->txtValue->text(), "2");
        EXPECT_NE(Notice().find("Drop 2 names item 99"), std::string::npos) << Notice();

        f->txtName->setText("Big Rat");
        f->scrlDropItem->setValue(2);
        EXPECT_EQ(f->lblDropItem->text(), "2/10");
        EXPECT_EQ(f->cmbItem->currentIndex(), 0) << "an item that no longer exists drops nothing";
        EXPECT_EQ(f->txtValue->text(), "0");
        f->txtSearch->setText("sw");
        f->cmdSearch->click();
        EXPECT_EQ(f->cmbItem->currentText(), "3: Sword");
        f->cmdSearch->click();
        EXPECT_EQ(f->cmbItem->currentText(), "5: Swamp Herb") << "the finder goes on after the chosen item";
        f->cmdSearch->click();
        EXPECT_EQ(f->cmbItem->currentText(), "5: Swamp Herb") << "nothing further: the choice stays";
        f->txtValue->setText("12.5");
        f->txtChance->setText("abc");
        f->scrlDropItem->setValue(1);
        EXPECT_EQ(f->txtChance->text(), "25");
        f->chkBubble->setChecked(false);
        f->scrlSTR->setValue(300);
        f->cmdOk->click();
    }, [this] { Open(NpcRecord(2)); });

    Strings saved = NpcRecord(2);
    saved[1] = "Big Rat";
    saved[9] = "300";
    saved[20] = "False";
    saved[kDrops + 3] = "0", saved[kDrops + 4] = "5", saved[kDrops + 5] = "12";
    EXPECT_EQ(game.sent, (Strings{SaveOf(saved)}));
    EXPECT_EQ(ov::Npc[2].Drop[2].Item, 5);
    EXPECT_EQ(ov::Npc[2].CriticalHit, 10) << "kept as received";
    EXPECT_EQ(ov::Npc[2].Reserved1, 99);
    EXPECT_FALSE(ov::NpcEditorOpen);
    EXPECT_FALSE(ov::frmNpcEditorLoaded());
}

TEST_F(NpcEditor, CancelKeepsTheDropsAndRefusedNumbersSendNothing)
{
    Strings record = NpcRecord(3);
    record[kSprite] = "40"; // past the last sprite
    record[kRange] = "20";
    record[kStartHP] = "0";
    WhileOpen(NpcWindow, [this] {
        ov::FrmNpcEditor *f = ov::frmNpcEditor();
        EXPECT_TRUE(f->tmrSprite->isActive()) << "the preview runs while the window shows";
        EXPECT_EQ(f->scrlSprite->value(), 0);
        EXPECT_EQ(f->scrlRange->value(), 15);
        EXPECT_EQ(f->lblRange->text(), "Random");
        EXPECT_EQ(f->txtStartHP->text(), "1");
        f->txtValue->setText("40");
        for (const char *hp : {"-5", "abc", "2147483648", ""}) {
            game.app.messages.clear();
            f->txtStartHP->setText(hp);
            f->Command1->click();
            ASSERT_EQ(game.app.messages.size(), 1u) << hp;
            EXPECT_EQ(game.app.messages[0].prompt, "Values can not exceed 2147483647!");
        }
        EXPECT_TRUE(game.sent.empty());
        EXPECT_TRUE(f->isVisible());
        game.app.messages.clear();
        game.app.answers = {ov::vbYes}; // throw the typed changes away
        f->cmdCancel->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "Throw away the changes you made to this record?");
    }, [&] { Open(record); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Npc[3].Drop[1].Value, 2) << "the drop edit was in the editor's copy";
    EXPECT_EQ(ov::Npc[3].Drop[2].Item, 99);
    EXPECT_FALSE(ov::frmNpcEditorLoaded()) << "the window and its timer are gone";

    WhileOpen(NpcWindow, [] {
        ov::FrmNpcEditor *f = ov::frmNpcEditor();
        f->txtStartHP->setText("2147483647");
        f->Command1->click();
    }, [&] { Open(record); });
    ASSERT_EQ(game.Requests().size(), 2u);
    EXPECT_EQ(game.Requests()[0].fields.at(kStartHP), "2147483647");
    EXPECT_EQ(game.Requests()[0].fields.at(kSprite), "0");
    EXPECT_EQ(game.Requests()[0].fields.at(kRange), "15");
    EXPECT_EQ(game.Requests()[1].code, Code(73)) << "Save and Return asks for the list again";
}

TEST(NpcRangeText, AShopKeepersRangeIsTheWayItFaces)
{
    const struct {
        int behavior, range;
        const char *text;
    } cases[] = {{3, 0, "Down"}, {3, 1, "Up"}, {3, 2, "Left"}, {3, 3, "Right"}, {3, 9, "Random"}, {4, 3, " 3"},
                 {0, 0, " 0"}};
    for (const auto &c : cases)
        EXPECT_EQ(ov::NpcRangeText(c.behavior, c.range).toStdString(), c.text) << c.behavior << " " << c.range;
}

TEST_F(NpcEditor, EveryNumberAtItsEdgesOpensFittedOrIsRefused)
{
    // As for items: -1 and the 32-bit top do not fit the record's bytes, so
    // those records are refused; the others open, and no drop of an item
    // that does not exist is sent.
    for (const std::string v : {"-1", "0", "255", "2147483647"}) {
        Strings record(51, v);
        record[0] = "1";
        record[1] = "Edge", record[2] = "", record[20] = "False";
        game.ClearSent();
        if (v == "-1" || v == "2147483647") {
            Record(ov::EditorKind::Npc, 1, 85, record);
            EXPECT_FALSE(ov::frmNpcEditorLoaded()) << v;
            EXPECT_TRUE(game.sent.empty()) << v;
            continue;
        }
        WhileOpen(NpcWindow, [] {
            ov::FrmNpcEditor *f = ov::frmNpcEditor();
            for (QLineEdit *box : {f->txtStartHP, f->txtExpGiven, f->txtSpawnSecs})
                box->setText("1");
            f->cmdOk->click();
        }, [&] { Open(record); });
        ASSERT_EQ(game.Requests().size(), 1u) << v;
        for (int d = 0; d < 10; ++d)
            EXPECT_NE(game.Requests()[0].fields.at(size_t(kDrops + 1 + 3 * d)), "2147483647")
                << v << ": a drop of an item that does not exist";
    }
}

} // namespace
