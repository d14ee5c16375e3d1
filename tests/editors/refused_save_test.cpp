// A refused save changes nothing, in every editor: a record is opened and
// saved at once, which gives the save of the record as received; then it is
// opened again, the save is refused (a value out of range, or the connection
// down), the window is looked through (the item and spell types switched and
// back), and the next saves go out byte for byte the same as the first. A
// refused save followed by Cancel stores and sends nothing.
#include "editor_fixture.h"

#include "editors/frm_book_editor.h"
#include "editors/frm_class_editor.h"
#include "editors/frm_edit_arrows.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_moral_editor.h"
#include "editors/frm_npc_editor.h"
#include "editors/frm_quest_editor.h"
#include "editors/frm_script_editor.h"
#include "editors/frm_shop_editor.h"
#include "editors/frm_sign_editor.h"
#include "editors/frm_spell_editor.h"
#include "core/server_state.h"
#include "net/connection.h"
#include "platform/msgbox.h"
#include "render/surfaces.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

namespace {

using namespace edtest;

// One editor: how its record arrives, where its buttons are, how a save is
// refused and how the refusal is put right, and what is looked at between.
struct EditorCase {
    const char *name;
    ov::EditorKind kind;
    int recordCode; // 0: the editor opens on the client's own copy (morals)
    Strings record;
    std::function<QWidget *()> window;
    std::function<QAbstractButton *()> save, cancel;
    std::function<void()> refuse;  // makes the next save refused (in the open window)
    std::function<void()> fix;     // puts the refusal right
    std::function<void()> look;    // what a staff member views between the saves (may be empty)
};

class RefusedSave : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        perRow = ov::ItemsPerRow;
        ov::ItemsPerRow = 22;
        sprites = ov::NumSprites;
        ov::NumSprites = 12 * 10;
        maps = ov::MAX_MAPS;
        ov::MAX_MAPS = 20;
        ov::StatName1 = "Strength";
        ov::Class[0].Name = "Warrior";
        ov::Class[2].Name = "Mage";
        for (int n = 1; n <= 5; ++n) {
            ov::Item[n].Name = "Item " + std::to_string(n);
            ov::Arrow[n].Name = "Arrow " + std::to_string(n);
        }
        ov::Npc[2].Name = "Mira";
        ov::Quest[2].Name = "Amulet";
        ov::Books[2].Title = "Herbs";
        ov::Spell[2].Name = "Fireball";
        ov::Script[2].Name = "Greeting";
    }
    void TearDown() override
    {
        if (!ov::IsConnected()) {
            EXPECT_TRUE(ov::ConnectToServer());
            EXPECT_TRUE(game.peer.WaitForClient());
        }
        ov::ItemsPerRow = perRow;
        ov::NumSprites = sprites;
        ov::MAX_MAPS = maps;
        EditorTest::TearDown();
    }

    // Opens the editor on the case's record and runs `act` in it.
    void OpenAnd(const EditorCase &c, const std::function<void()> &act)
    {
        if (c.recordCode == 0) {
            // The moral editor opens on the client's copy, not modal.
            ov::MoralEditorOpen = true;
            ov::EditorIndex = std::stoi(c.record.at(0));
            ov::Moral[ov::EditorIndex] = {c.record.at(1), uint8_t(std::stoi(c.record.at(2))),
                                          uint8_t(std::stoi(c.record.at(3))), uint8_t(std::stoi(c.record.at(4))), true};
            ov::MoralEditorShow();
            act();
            return;
        }
        WhileOpen(c.window, act, [&] {
            Record(c.kind, std::stoi(c.record.at(0)), c.recordCode, c.record);
        });
    }

    // A save the connection refuses, and the connection back.
    std::function<void()> Disconnect()
    {
        return [] { ov::CloseConnection(); };
    }
    std::function<void()> Reconnect()
    {
        return [this] {
            EXPECT_TRUE(ov::ConnectToServer());
            EXPECT_TRUE(game.peer.WaitForClient());
        };
    }

    std::vector<EditorCase> Cases();

    int32_t perRow = 1, sprites = 0, maps = 0;
};

// A number box given a value it refuses, and given back what it showed.
std::function<void()> TypeOut(QLineEdit *(*box)(), const char *bad, QString &keep)
{
    return [box, bad, &keep] {
        keep = box()->text();
        box()->setText(QString::fromLatin1(bad));
    };
}
std::function<void()> TypeBack(QLineEdit *(*box)(), QString &keep)
{
    return [box, &keep] { box()->setText(keep); };
}

std::vector<EditorCase> RefusedSave::Cases()
{
    using namespace ov;
    // Item: a currency whose data the window never writes, looked at as a potion and back.
    Strings item = {"3", "Coin", "45", "12", "1", "-7", "321", "9", "4", "2", "Mages", "5", "100", "2", "0",
                    "A coin", "1", "2", "3", "4", "10", "-20", "30", "5", "6", "7", "8", "20", "800", "1", "2", "4",
                    "1", "11", "-12", "13", "14", "12", "77", "88", "1"};
    // Spell: a cure whose Data2 and Data3 the window never writes, looked at as Give Item and back.
    Strings spell = {"2", "Mend", "0", "25", "7", "5", "12", "3", "Mages", "10", "6", "8", "60", "3", "20", "0",
                     "1500", "0", "0", "0", "0", "0", "0", "15", "0", "0", "0", "0", "0", "0"};
    Strings npc = {"2", "Rat", "Squeak!", "7", "40", "12", "60", "3", "2", "4", "2", "5", "99", "2", "1", "1", "1",
                   "77", "10", "0", "True"};
    for (int d = 0; d < 10; ++d)
        for (const char *v : {"25", "3", "2"})
            npc.push_back(d < 2 ? v : "0");
    Strings shop = {"2", "Store", "Hello!", "Bye!", "1", "0", "50", "100", "3"};
    shop.resize(9 + 45 * 9, "0");
    for (int k = 0; k < 9; ++k)
        shop[9 + size_t(k)] = std::to_string(k + 1);
    Strings quest = {"2", "Rats", "2", "3", "1", "50", "4", "100", "1", "Clear the cellar!", "Thanks!", "No potion?",
                     "Not yet.", "Done already.", "1", "0", "1", "0", "5", "6", "7", "8", "12", "3", "True", "3", "0",
                     "0", "4", "9", "0", "0", "0", "0", "0", "1", "0", "0", "2"};

    // The same at the limits of their fields (a currency still: the data go back untouched).
    Strings itemEdge = {"4", std::string(25, 'W'), "0", "12", "1", "-32768", "32767", "-32768", "32767", "0",
                        std::string(20, 'G'), "32767", "2147483647", "9", "0", std::string(100, 'D'), "32767",
                        "32767", "32767", "32767", "9999", "-9999", "9999", "-9999", "9999", "-9999", "9999", "100",
                        "5000", "1", "5", "14", "1", "-9999", "9999", "100", "100", "2147483647", "255",
                        "-2147483648", "1"};
    Strings questEdge = quest;
    questEdge[0] = "3";
    for (size_t f : {3, 5, 7, 27, 29, 31, 33})
        questEdge[f] = "2147483647";
    questEdge[38] = "32767"; // a quest past the list: none, on both saves

    static QString keep; // the refused box's text while the refusal is tried
    return {
        {"item", EditorKind::Item, 59, item, IfLoaded<frmItemEditorLoaded, frmItemEditor>,
         [] { return frmItemEditor()->cmdOk; }, [] { return frmItemEditor()->cmdCancel; },
         TypeOut([] { return frmItemEditor()->txtLevelReq; }, "32768", keep),
         TypeBack([] { return frmItemEditor()->txtLevelReq; }, keep),
         [] {
             frmItemEditor()->cmbType->setCurrentIndex(ITEM_TYPE_POTIONADDHP);
             frmItemEditor()->cmdOk->click(); // refused too
             frmItemEditor()->cmbType->setCurrentIndex(ITEM_TYPE_CURRENCY);
         }},
        {"item at its limits", EditorKind::Item, 59, itemEdge, IfLoaded<frmItemEditorLoaded, frmItemEditor>,
         [] { return frmItemEditor()->cmdOk; }, [] { return frmItemEditor()->cmdCancel; },
         TypeOut([] { return frmItemEditor()->txtShopValue; }, "2147483648", keep),
         TypeBack([] { return frmItemEditor()->txtShopValue; }, keep),
         [] {
             frmItemEditor()->cmbType->setCurrentIndex(kItemTypes - 1);
             frmItemEditor()->cmbType->setCurrentIndex(ITEM_TYPE_CURRENCY);
         }},
        {"spell", EditorKind::Spell, 80, spell, IfLoaded<frmSpellEditorLoaded, frmSpellEditor>,
         [] { return frmSpellEditor()->cmdOk; }, [] { return frmSpellEditor()->cmdCancel; },
         TypeOut([] { return frmSpellEditor()->txtCastingTime; }, "x", keep),
         TypeBack([] { return frmSpellEditor()->txtCastingTime; }, keep),
         [] {
             frmSpellEditor()->cmbType->setCurrentIndex(kSpellGiveItem);
             frmSpellEditor()->cmdOk->click(); // refused too
             frmSpellEditor()->cmbType->setCurrentIndex(0);
         }},
        {"npc", EditorKind::Npc, 85, npc, IfLoaded<frmNpcEditorLoaded, frmNpcEditor>,
         [] { return frmNpcEditor()->cmdOk; }, [] { return frmNpcEditor()->cmdCancel; },
         TypeOut([] { return frmNpcEditor()->txtStartHP; }, "-1", keep),
         TypeBack([] { return frmNpcEditor()->txtStartHP; }, keep),
         [] { frmNpcEditor()->scrlDropItem->setValue(2); }},
        {"shop", EditorKind::Shop, 86, shop, IfLoaded<frmShopEditorLoaded, frmShopEditor>,
         [] { return frmShopEditor()->cmdOk; }, [] { return frmShopEditor()->cmdCancel; },
         TypeOut([] { return frmShopEditor()->txtBuyRate; }, "300", keep),
         TypeBack([] { return frmShopEditor()->txtBuyRate; }, keep), {}},
        {"quest", EditorKind::Quest, 71, quest, IfLoaded<frmQuestEditorLoaded, frmQuestEditor>,
         [] { return frmQuestEditor()->cmdSubmit; }, [] { return frmQuestEditor()->cmdCancel; },
         TypeOut([] { return frmQuestEditor()->txtExpGet; }, "3e9", keep),
         TypeBack([] { return frmQuestEditor()->txtExpGet; }, keep), {}},
        {"quest at its limits", EditorKind::Quest, 71, questEdge, IfLoaded<frmQuestEditorLoaded, frmQuestEditor>,
         [] { return frmQuestEditor()->cmdSubmit; }, [] { return frmQuestEditor()->cmdCancel; },
         TypeOut([] { return frmQuestEditor()->txtItemGetValue; }, "-1", keep),
         TypeBack([] { return frmQuestEditor()->txtItemGetValue; }, keep), {}},
        {"sign", EditorKind::Sign, 62, {"2", "Old Well", "Draw water", "here", "now"},
         IfLoaded<frmSignEditorLoaded, frmSignEditor>, [] { return frmSignEditor()->cmdSubmit; },
         [] { return frmSignEditor()->cmdCancel; }, Disconnect(), Reconnect(), {}},
        {"book", EditorKind::Book, 65, {"3", "Herbs", "Of the Vale", "Sage heals.", "Never the red ones.", "2", "1"},
         IfLoaded<frmBookEditorLoaded, frmBookEditor>, [] { return frmBookEditor()->cmdOk; },
         [] { return frmBookEditor()->cmdCancel; }, Disconnect(), Reconnect(), {}},
        {"arrow", EditorKind::Arrow, 125, {"2", "Steel Bolt"}, IfLoaded<frmEditArrowsLoaded, frmEditArrows>,
         [] { return frmEditArrows()->cmdOk; }, [] { return frmEditArrows()->Command1; }, Disconnect(), Reconnect(),
         {}},
        {"class", EditorKind::Class, 216, {"2", "Mage", "10", "4", "5", "6", "3", "0", "30", "40", "50"},
         IfLoaded<frmClassEditorLoaded, frmClassEditor>, [] { return frmClassEditor()->cmdEditClass; },
         [] { return frmClassEditor()->cmdCancel; }, Disconnect(), Reconnect(), {}},
        {"dialogue", EditorKind::Script, 68,
         {"2", "Greeting", "Hello", "Q1", "Q2", "Q3", "Q4", "Q5", "R1", "R2", "R3", "R4", "R5"},
         IfLoaded<frmScriptEditorLoaded, frmScriptEditor>, [] { return frmScriptEditor()->cmdSave; },
         [] { return frmScriptEditor()->cmdCancel; }, Disconnect(), Reconnect(), {}},
        {"moral", EditorKind::Moral, 0, {"4", "Safe Haven", "5", "1", "0"},
         IfLoaded<frmMoralEditorLoaded, frmMoralEditor>, [] { return frmMoralEditor()->cmdOk; },
         [] { return frmMoralEditor()->cmdCancel; }, Disconnect(), Reconnect(), {}},
    };
}

TEST_F(RefusedSave, EveryEditorSendsTheRecordAsReceivedAfterARefusal)
{
    for (const EditorCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        // The save of the record as received.
        game.ClearSent();
        OpenAnd(c, [&] { c.save()->click(); });
        ASSERT_EQ(game.sent.size(), 1u);
        const std::string asReceived = game.sent[0];

        // Refused, looked through, refused again, then put right.
        game.ClearSent();
        game.app.messages.clear();
        OpenAnd(c, [&] {
            c.refuse();
            c.save()->click();
            EXPECT_TRUE(c.window() && c.window()->isVisible()) << "a refused save keeps the window open";
            if (c.look)
                c.look();
            c.save()->click();
            c.fix();
            c.save()->click();
        });
        EXPECT_GE(game.app.messages.size(), 2u) << "each refusal says why";
        EXPECT_EQ(game.sent, (Strings{asReceived}));
    }
}

TEST_F(RefusedSave, CancelAfterARefusalStoresAndSendsNothing)
{
    for (const EditorCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        game.ClearSent();
        OpenAnd(c, [&] {
            c.refuse();
            c.save()->click();
            c.fix();
            // The window is back as it opened: Cancel asks nothing.
            game.app.messages.clear();
            c.cancel()->click();
            EXPECT_TRUE(game.app.messages.empty());
        });
        EXPECT_TRUE(game.sent.empty());
        EXPECT_FALSE(c.window() && c.window()->isVisible());
        EXPECT_FALSE(*ov::KindInfo(c.kind).flag);
    }
}

TEST_F(RefusedSave, CancelAsksBeforeThrowingTypedChangesAway)
{
    for (const EditorCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        game.ClearSent();
        OpenAnd(c, [&] {
            c.refuse();
            // A typed name: a change the save would send.
            QLineEdit *typed = nullptr;
            for (const char *name : {"txtName", "txtHeader", "txtBookTitle"})
                if (!typed)
                    typed = c.window()->findChild<QLineEdit *>(QString::fromLatin1(name));
            ASSERT_NE(typed, nullptr);
            typed->setText("Renamed");
            game.app.messages.clear();
            game.app.answers = {ov::vbNo};
            c.cancel()->click();
            ASSERT_EQ(game.app.messages.size(), 1u);
            EXPECT_EQ(game.app.messages[0].title, "Ostravale");
            EXPECT_TRUE(c.window()->isVisible()) << "No keeps the window and the changes";
            EXPECT_EQ(typed->text(), "Renamed");
            game.app.answers = {ov::vbYes};
            c.cancel()->click();
            EXPECT_EQ(game.app.messages.size(), 2u);
            c.fix();
        });
        EXPECT_TRUE(game.sent.empty());
        EXPECT_FALSE(c.window() && c.window()->isVisible());
        EXPECT_FALSE(*ov::KindInfo(c.kind).flag);
    }
}

} // namespace
