// The content search: the answer of every kind as its line and number, bad
// answers left out; the window's requests by type and option; answers of an
// earlier search ignored, the visible and hidden lists kept equal; Jump To on
// the line's own kind and number; the name finder; Copy; Edit and Delete with
// their rights.
#include "editor_fixture.h"

#include "core/player_accessors.h"
#include "core/user_rights.h"
#include "editors/frm_item_editor.h"
#include "editors/frm_search.h"
#include "net/fields.h"
#include "platform/msgbox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>

namespace {

using namespace edtest;

std::optional<ov::SearchAnswer> Answer(const Strings &fields, const std::string &item = "3: Sword")
{
    std::string packet = Code(129);
    for (const std::string &f : fields)
        packet += '\xFF' + f;
    const ov::Fields parse(packet);
    return ov::ReadSearchAnswer(parse, item);
}

TEST(SearchAnswers, EachKindMakesItsLineAndKeepsItsNumber)
{
    ov::Shop.Recreate(1, 5);
    ov::Npc.Recreate(1, 3);
    ov::Shop[2].Name = "Smithy";
    ov::Npc[3].Name = "Slime";
    const struct {
        Strings fields;
        const char *line;
        int32_t number;
    } cases[] = {
        {{"1", "12", "4", "7", "1"}, "Map: 12 X: 4 Y: 7 Val: 1", 12},
        {{"2", "12", "4", "7"}, "Map: 12 X: 4 Y: 7", 12},
        {{"3", "5", "2"}, "Map: 5 (2)", 5},
        {{"4", "12", "u"}, "Map: 12 (Up)", 12},
        {{"4", "12", "r"}, "Map: 12 (Right)", 12},
        {{"4", "12", "U", "3"}, "Map: 12 X: U Y: 3 (Warp)", 12},
        {{"5", "9"}, "Map: 9", 9},
        {{"6", "2", "40", " Gold ", "1"}, "Smithy (#2) sells for 40 Gold.", 2},
        {{"6", "2", "40", "Gold", "2"}, "Smithy (#2) buys for 40 Gold.", 2},
        {{"6", "99", "1", "Gem", "0"}, "Shop 99 (#99) buys for 1 Gem.", 99},
        {{"7", "3", "2", "25"}, "Slime (#3) drops 2 3: Sword at 1/25.", 3},
    };
    for (const auto &c : cases) {
        const auto a = Answer(c.fields);
        ASSERT_TRUE(a) << c.line;
        EXPECT_EQ(a->line, c.line);
        EXPECT_EQ(a->number, c.number) << c.line;
        EXPECT_EQ(a->kind, std::stoi(c.fields[0]));
    }
    const Strings bad[] = {{"0", "12"},          {"8", "12", "1", "1", "1"}, {"abc", "12"},
                           {"1", "12", "4"},     {"6", "2", "40", "Gold", "x"}, {"7", "x", "2", "25"},
                           {"4", "12", "U"},     {"5"},                      {}};
    for (const Strings &f : bad)
        EXPECT_FALSE(Answer(f)) << (f.empty() ? "no fields" : f[0]);
    ov::Shop = {};
    ov::Npc = {};
}

TEST(SearchFinder, FindsTheNextNameStartingWithTheText)
{
    const Strings items = {"No Item", "1: Shield", "2: Sword", "3: Swan", "4: Sw: odd"};
    EXPECT_EQ(ov::FindEntryByName(items, 1, "Sw"), 2);
    EXPECT_EQ(ov::FindEntryByName(items, 2, "sW"), 3);
    EXPECT_EQ(ov::FindEntryByName(items, 3, "Sw"), 4) << "the name ends at the next \": \"";
    EXPECT_EQ(ov::FindEntryByName(items, 4, "Sw"), -1) << "no wrap to the top";
    EXPECT_EQ(ov::FindEntryByName(Strings(items.begin(), items.begin() + 4), 0, " Sw"), -1)
        << "blanks around the text match no longer name";
    EXPECT_EQ(ov::FindEntryByName(items, 0, ""), -1);
    EXPECT_EQ(ov::SearchCopyText({"a", "b"}), "\r\na\r\nb");
    EXPECT_EQ(ov::SearchCopyText({}), "");
}

class SearchWindow : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ov::Item[1].Name = "Shield";
        ov::Item[2].Name = "Sword";
        ov::Item[3].Name = "Swan";
        ov::Shop[2].Name = "Smithy";
        ov::Npc[3].Name = "Slime";
        ov::SetPlayerAccess(ov::MyIndex, 4);
        f = ov::frmSearch();
        f->show();
    }
    void TearDown() override
    {
        if (ov::frmSearchLoaded())
            f->cmdCancel->click();
        ov::UserGroup[4] = ov::UserGroupRec{};
        ov::SetPlayerAccess(ov::MyIndex, 0);
        EditorTest::TearDown();
    }
    void Search(ov::SearchType type, QComboBox *list, int position)
    {
        f->optType[size_t(type)]->click();
        if (list)
            list->setCurrentIndex(position);
        f->cmdOk->click();
    }
    int Lines() const { return f->lstMaps->count(); }

    ov::FrmSearch *f = nullptr;
};

TEST_F(SearchWindow, RequestsFollowTheTypeAndTheKeptItemOption)
{
    EXPECT_EQ(f->windowTitle(), "Ostravale (Search)");
    EXPECT_FALSE(f->cmbItem->isHidden());
    EXPECT_TRUE(f->cmbNpc->isHidden());
    f->optInShop->setChecked(true);
    Search(ov::SearchType::Key, f->cmbItem, 2); // the hidden item options keep "Shops"
    f->optType[4]->click();
    f->txtMapNum->setText("12abc");
    f->cmdOk->click();
    f->txtMapNum->setText("");
    f->cmdOk->click();
    Search(ov::SearchType::Npc, f->cmbNpc, 3);
    Search(ov::SearchType::Shop, f->cmbShop, 0);
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "You must select an item before pressing search!");
    EXPECT_EQ(game.app.messages[0].title, "OV Client");
    EXPECT_EQ(game.sent, (Strings{Pk(129, {"6", "2"}), Pk(129, {"4", "12"}), Pk(129, {"4", "0"}),
                                  Pk(129, {"3", "3"})}));
}

TEST_F(SearchWindow, AnswersOfAnotherSearchAreLeftOutAndJumpToActsOnTheLine)
{
    // No search yet: nothing to answer.
    ASSERT_TRUE(Feed(129, {"1", "12", "4", "7", "1"}));
    EXPECT_EQ(Lines(), 0);

    f->optInShop->setChecked(true);
    Search(ov::SearchType::Item, f->cmbItem, 2);
    for (const Strings &answer : {Strings{"6", "2", "40", "Gold", "1"}, Strings{"1", "7", "1", "1", "1"},
                                  Strings{"6", "x"}, Strings{"8", "1"}, Strings{"6", "9", "1", "Gem", "0"}})
        ASSERT_TRUE(Feed(129, answer));
    ASSERT_EQ(Lines(), 2) << "the map answer is of another search; the bad ones are left out";
    EXPECT_EQ(f->lstMapsUN->count(), 2);
    EXPECT_EQ(f->lstMaps->item(0)->text(), "Smithy (#2) sells for 40 Gold.");
    EXPECT_EQ(f->lstMapsUN->item(1)->text(), "9");

    game.ClearSent();
    f->cmdWarp->click();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "Nothing selected!");
    f->lstMaps->setCurrentRow(0);
    f->cmdWarp->click();
    EXPECT_EQ(f->Type(), ov::SearchType::Shop);
    EXPECT_EQ(f->cmbShop->currentIndex(), 2);
    EXPECT_EQ(Lines(), 0) << "a new search empties the answers";
    ASSERT_TRUE(Feed(129, {"5", "4"}));
    ASSERT_TRUE(Feed(129, {"6", "2", "40", "Gold", "1"})) << "a late answer of the item search";
    ASSERT_EQ(Lines(), 1);
    f->lstMaps->setCurrentRow(0);
    f->cmdWarp->click();
    EXPECT_EQ(game.sent, (Strings{Pk(129, {"5", "2"}), Pk(24, {"4"})}));

    f->cmdCopy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\r\nMap: 4");
}

TEST_F(SearchWindow, ARefusedShopSearchEmptiesBothAnswerListsAndSendsNothing)
{
    f->optInShop->setChecked(true);
    Search(ov::SearchType::Item, f->cmbItem, 2);
    ASSERT_TRUE(Feed(129, {"6", "2", "40", "Gold", "1"}));
    ASSERT_EQ(Lines(), 1);
    game.ClearSent();

    Search(ov::SearchType::Shop, f->cmbShop, 0); // "No Shop"
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "You must select an item before pressing search!");
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(f->lstMapsUN->count(), 0);
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(SearchWindow, TheDroppedSearchNamesTheSearchedItemAndFollowsTheNpc)
{
    f->optNpcDrop->setChecked(true);
    Search(ov::SearchType::Item, f->cmbItem, 2);
    f->cmbItem->setCurrentIndex(3); // chosen after the search: the answers still name the sword
    ASSERT_TRUE(Feed(129, {"7", "3", "1", "10"}));
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(f->lstMaps->item(0)->text(), "Slime (#3) drops 1 2: Sword at 1/10.");
    f->lstMaps->setCurrentRow(0);
    f->cmdWarp->click();
    EXPECT_EQ(f->Type(), ov::SearchType::Npc);
    EXPECT_EQ(game.sent.back(), Pk(129, {"3", "3"}));
}

TEST_F(SearchWindow, TheFinderSearchesAtOnce)
{
    f->cmbItem->setCurrentIndex(1);
    f->txtSearch->setText("Sw");
    f->cmdSearch->click();
    EXPECT_EQ(f->cmbItem->currentIndex(), 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(f->txtSearch, &enter); // Enter in the box finds too
    EXPECT_EQ(f->cmbItem->currentIndex(), 3);
    f->cmdSearch->click();
    EXPECT_EQ(f->cmbItem->currentIndex(), 3);
    EXPECT_EQ(game.sent, (Strings{Pk(129, {"1", "2"}), Pk(129, {"1", "3"})}));
}

TEST_F(SearchWindow, EditAndDeleteNeedTheirRights)
{
    f->cmbItem->setCurrentIndex(2);
    f->cmdEdit->click();
    f->cmdDelete->click();
    ASSERT_EQ(game.app.messages.size(), 2u);
    EXPECT_EQ(game.app.messages[0].prompt, "You do not have rights to edit items!");
    EXPECT_EQ(game.app.messages[1].prompt, "You do not have rights to delete items!");
    EXPECT_TRUE(game.sent.empty());

    ov::SetRightByte(ov::UserGroup[4], ov::Right::CanEditItems, 1);
    game.app.messages.clear();
    game.app.answers = {ov::vbCancel};
    f->cmdDelete->click();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "Are you sure you wish to delete Sword?");
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Item[2].Name.Trimmed(), "Sword");
    game.app.answers = {ov::vbOK};
    f->cmdDelete->click();
    ASSERT_EQ(game.Requests().size(), 1u);
    EXPECT_EQ(game.Requests()[0].code, Code(60));
    EXPECT_EQ(game.Requests()[0].fields.at(1), "") << "the item is sent cleared";
    EXPECT_EQ(ov::Item[2].Name.Trimmed(), "");

    // Edit opens the item editor on the record the server sends back.
    game.ClearSent();
    f->cmbItem->setCurrentIndex(3);
    f->cmdEdit->click();
    EXPECT_EQ(game.sent, (Strings{Pk(59, {"3"})}));
    WhileOpen(IfLoaded<ov::frmItemEditorLoaded, ov::frmItemEditor>, [] {
        EXPECT_EQ(ov::frmItemEditor()->txtName->text(), "Swan");
        ov::frmItemEditor()->cmdCancel->click();
    }, [this] {
        Strings record = {"3", "Swan", "0", "0"};
        record.resize(40, "0");
        record.push_back("1"); // open the editor
        EXPECT_TRUE(Feed(59, record));
    });
}

} // namespace
