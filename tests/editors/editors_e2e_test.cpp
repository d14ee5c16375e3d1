// The real client in the peer's local world, with the demo account's staff
// rights: "/sign", "/book", "/arrow", "/moral", "/class", "/item", "/npc",
// "/spell", "/quest" and "/shop" typed into the chat line each bring the record picker; a record is
// chosen by the picker's search, edited and saved, and the world keeps it; a
// saved dialogue ("/script") opens again with all its texts. A
// screenshot taken while the sign editor is open shows it with the skin's sign
// picture.
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_editors.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"
#include "testpeer/world_search.h"
#include "testpeer/world_staff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

#include <string>

namespace {

using namespace ovtest;

// The command's picker, record 2 found by its number and asked for.
std::string PickSecond(const std::string &command)
{
    return Say(command) + "wait frmIndex lstIndex\n"
                          "type frmIndex txtSearch #2\n"
                          "key frmIndex txtSearch Return\n"
                          "click frmIndex cmdOk\n";
}

// A text box emptied and typed into.
std::string Retype(const std::string &window, const std::string &box, const std::string &text)
{
    return "wait " + window + " " + box + "\nclear " + window + " " + box + "\ntype " + window + " " + box + " " +
           text + "\n";
}

// Whether the picture's top-left block shows anywhere on the screen.
bool BlockAnywhere(const QImage &shot, const QImage &picture)
{
    const QImage block = picture.copy(0, 0, 24, 24).convertToFormat(QImage::Format_RGB32);
    const QImage screen = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + 24 <= screen.height(); ++y)
        for (int x = 0; x + 24 <= screen.width(); ++x) {
            bool same = true;
            for (int r = 0; r < 24 && same; ++r)
                for (int c = 0; c < 24 && same; ++c)
                    same = (screen.pixel(x + c, y + r) & 0xFFFFFF) == (block.pixel(c, r) & 0xFFFFFF);
            if (same)
                return true;
        }
    return false;
}

// Record 2 of each kind as the script saves it.
const std::pair<const char *, const char *> kSaved[] = {
    {"sign", "Town Board"}, {"book", "Diary Two"}, {"arrow", "Iron Bolt"}, {"moral", "Duel Ground"},
    {"class", "Wizard"},    {"spell", "Fire Ball"}, {"quest", "Lost Amulet"}, {"shop", "Forge"},
    {"item", "Long Sword"}, {"npc", "Blue Slime"},
};

class EditorsE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap,
              ovpeer::AttachWorldPlay,
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldStaff(w); },
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldEditors(w); }});
    }
    // A field of a record the world keeps, without the blanks a full-width save pads it with.
    std::string Kept(const char *kind, int n, size_t field) const
    {
        const ovpeer::WorldRecord *r = ovpeer::FindWorldRecord(const_cast<ovpeer::World &>(world), kind, n);
        return r && field < r->size() ? QString::fromStdString((*r)[field]).trimmed().toStdString()
                                      : std::string("(none)");
    }
};

TEST_F(EditorsE2E, EachCommandOpensThePickerAndTheEditedRecordIsKept)
{
    VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    const std::string shotDone = folder.File("shot-taken");
    const std::string script =
        EnterGameScript(peer.Port()) + "until player me map=1\n" +
        // The sign: the screenshot is taken while its editor shows.
        PickSecond("/sign") + "wait frmSignEditor txtHeader\nvalue frmSignEditor txtHeader\n" +
        "until file " + shotDone + "\n" + Retype("frmSignEditor", "txtHeader", "Town Board") +
        "click frmSignEditor cmdSubmit\n" +
        // The book, the arrow kind, the moral, the class, the item, the NPC, the spell, the quest, the shop.
        PickSecond("/book") + Retype("frmBookEditor", "txtBookTitle", "Diary Two") + "click frmBookEditor cmdOk\n" +
        PickSecond("/arrow") + Retype("frmEditArrows", "txtName", "Iron Bolt") + "click frmEditArrows cmdOk\n" +
        PickSecond("/moral") + Retype("frmMoralEditor", "txtName", "Duel Ground") + "click frmMoralEditor cmdOk\n" +
        PickSecond("/class") + Retype("frmClassEditor", "txtName", "Wizard") + "click frmClassEditor cmdEditClass\n" +
        PickSecond("/item") + Retype("frmItemEditor", "txtName", "Long Sword") + "click frmItemEditor cmdOk\n" +
        PickSecond("/npc") + Retype("frmNpcEditor", "txtName", "Blue Slime") + "click frmNpcEditor cmdOk\n" +
        PickSecond("/spell") + Retype("frmSpellEditor", "txtName", "Fire Ball") + "click frmSpellEditor cmdOk\n" +
        PickSecond("/quest") + Retype("frmQuestEditor", "txtName", "Lost Amulet") + "click frmQuestEditor cmdSubmit\n" +
        PickSecond("/shop") + Retype("frmShopEditor", "txtName", "Forge") + "click frmShopEditor cmdOk\n" +
        "until file " + folder.File("all-kept") + "\nquit\n";
    folder.Write("drive.txt", script);

    // The screenshot once the driving script reports the sign editor; the
    // end once the world keeps every save.
    const QString shotFile =
        QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../editors_screenshot.png";
    QImage shot;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (shot.isNull() && folder.Read("test-report.txt").find("VALUE\tfrmSignEditor\ttxtHeader") != std::string::npos) {
            shot = display.Capture(shotFile);
            folder.Write("shot-taken", "");
        }
        if (std::all_of(std::begin(kSaved), std::end(kSaved),
                        [&](const auto &s) { return Kept(s.first, 2, 0) == s.second; }))
            folder.Write("all-kept", "");
    });
    watch.start(200);
    const ClientReport run = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")},
                                         {"QT_QPA_PLATFORM", "xcb"},
                                         {"DISPLAY", display.Name()}},
                                        180000);
    watch.stop();
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.failures.empty()) << run.failures.front();
    for (const auto &[kind, name] : kSaved)
        EXPECT_EQ(Kept(kind, 2, 0), name) << kind;
    EXPECT_EQ(Kept("sign", 2, 1), "Rats in the cellar!") << "the lines not typed over are kept";
    EXPECT_EQ(Kept("class", 2, 1), "3") << "the class's strength as it was";
    EXPECT_EQ(world.classes[2].name, "Wizard");
    // The slime's first drop (chance, item) and critical hit rate as they were.
    EXPECT_EQ(Kept("npc", 2, 20), "2");
    EXPECT_EQ(Kept("npc", 2, 21), "2");
    EXPECT_EQ(Kept("npc", 2, 17), "5");
    ASSERT_FALSE(shot.isNull()) << "no screenshot taken";
    EXPECT_TRUE(BlockAnywhere(shot, Picture("GUI/Default/Sign.png"))) << "no sign picture; see "
                                                                        << shotFile.toStdString();
    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: frmIndex", "File: frmSignEditor", "File: frmBookEditor",
                               "File: frmEditArrows", "File: frmMoralEditor", "File: frmClassEditor",
                               "File: frmSpellEditor", "File: frmQuestEditor", "File: frmItemEditor", "File: frmNpcEditor",
                               "File: frmShopEditor"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

TEST_F(EditorsE2E, SearchFindsAnItemsShopAndJumpsToItsMap)
{
    ovpeer::AttachWorldSearch(world, map);
    std::vector<std::string> warps;
    world.On(std::string(1, '\x18'), [&warps](ovpeer::World &, ovpeer::WorldSession &, const ovpeer::Packet &p) {
        warps.push_back(p.fields.empty() ? std::string() : p.fields[0]);
    });
    // The red potion (item 2): the shops that sell it, the General Store's
    // line followed into the search of its map, the map line warped to.
    const std::string script = EnterGameScript(peer.Port()) + "until player me map=1\n" + Say("/search") +
                               "wait frmSearch cmbItem\n"
                               "check frmSearch optInShop 1\n"
                               "select frmSearch cmbItem 2\n"
                               "click frmSearch cmdOk\n"
                               "until line frmSearch lstMaps Hild's Goods (#1) sells for 10 Gold.\n"
                               "select frmSearch lstMaps 0\n"
                               "click frmSearch cmdWarp\n"
                               "until value frmSearch cmbShop 1: Hild's Goods\n"
                               "until line frmSearch lstMaps Map: 1\n"
                               "select frmSearch lstMaps 0\n"
                               "click frmSearch cmdWarp\n"
                               "until file " +
                               folder.File("warped") + "\nquit\n";
    folder.Write("drive.txt", script);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!warps.empty())
            folder.Write("warped", "");
    });
    watch.start(200);
    const ClientReport run = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    watch.stop();
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.failures.empty()) << run.failures.front();
    EXPECT_EQ(warps, (std::vector<std::string>{"1"}));
    EXPECT_EQ(folder.Read("Errors.txt").find("File: frmSearch"), std::string::npos);
}

// All twelve texts of a dialogue go to the world and come back: the saved
// dialogue opens again in the editor.
TEST_F(EditorsE2E, ASavedDialogueOpensAgain)
{
    const std::string script = EnterGameScript(peer.Port()) + "until player me map=1\n" + PickSecond("/script") +
                               Retype("frmScriptEditor", "txtQuestion3", "Who goes there?") +
                               Retype("frmScriptEditor", "txtResponse5", "The last answer.") +
                               "click frmScriptEditor cmdSave\n"
                               "until file " + folder.File("kept") + "\n" + PickSecond("/script") +
                               "until value frmScriptEditor txtResponse5 The last answer.\n"
                               "until value frmScriptEditor txtQuestion3 Who goes there?\n"
                               "click frmScriptEditor cmdCancel\nquit\n";
    folder.Write("drive.txt", script);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Kept("dialogue", 2, 11) == "The last answer.")
            folder.Write("kept", "");
    });
    watch.start(200);
    const ClientReport run = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}}, 180000);
    watch.stop();
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.failures.empty()) << run.failures.front();
    EXPECT_EQ(Kept("dialogue", 2, 4), "Who goes there?");
    EXPECT_EQ(folder.Read("Errors.txt").find("needed"), std::string::npos) << folder.Read("Errors.txt");
}

} // namespace
