// The chat writers: colours, time stamps, the line bound, the channel tabs
// and logs, the paused chat viewer and the private window.
#include "core/chat_log.h"
#include "core/database.h"
#include "gameplay/chat_line.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "handlers/handle_data.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "platform/events.h"
#include "skin/skin_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextDocument>

#include <string>
#include <vector>

namespace {

// Needs at least one line in the box, because the last line's index is LineCount() - 1.
QString LastLine(const ov::LineBox *box)
{
    return box->LineText(box->LineCount() - 1);
}

QColor LastLineColour(const ov::LineBox *box)
{
    return box->LineColour(box->LineCount() - 1);
}

class Chat : public ::testing::Test {
protected:
    // Leaves the main box showing and the four channel boxes hidden. The tab marks depend on which
    // boxes show, so the tests below count on this start.
    void SetUp() override
    {
        ov::FrmOV *ov = ov::frmOV();
        for (ov::LineBox *box : {ov->txtChat, ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat})
            box->clear();
        ov->txtChat->show();
        for (ov::LineBox *box : {ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat})
            box->hide();
    }
    // A skin whose tabs have their unread pictures.
    void SkinWithTabs()
    {
        // ListForeground is the colour that the private lines must come out in, checked below as
        // QColor(10, 20, 30).
        game.UseSkin("[GENERAL]\r\nButtonFormat=.png\r\nListForeground=10,20,30\r\n");
        ov::ButtonFormat = ".png";
        QImage tab(70, 18, QImage::Format_RGB32);
        tab.fill(Qt::green);
        for (const char *name : {"Global_u", "Admin_u", "Map_u", "Guild_u"}) {
            const std::string file = game.app.File(std::string("GUI/Test/Chat/") + name + ".png");
            // The empty file is put in place first and the picture then overwrites it at the same
            // path, since QImage::save makes no folders of its own.
            game.app.Write(std::string("GUI/Test/Chat/") + name + ".png", "");
            tab.save(QString::fromStdString(file));
        }
    }
    // As a fixture member it is built anew for each test, before SetUp runs, and is still there
    // for the whole test body.
    ovtest::GameSession game;
};

TEST_F(Chat, ALineInItsColourOrTheBoxsOrNone)
{
    ov::LineBox *box = ov::frmOV()->txtChat;
    ov::AddText("Hello", 12);
    EXPECT_EQ(box->toPlainText(), "\nHello"); // the line break comes first
    EXPECT_EQ(LastLineColour(box), QColor(255, 0, 0));
    ov::AddText("Orange", 17);
    EXPECT_EQ(LastLineColour(box), QColor(255, 140, 0));
    ov::AddText("Sienna", 16);
    EXPECT_EQ(LastLineColour(box), QColor(160, 82, 45));
    // Number 20 brings no colour of its own, so the line keeps the (160, 82, 45) that number 16
    // left behind.
    ov::AddText("Same", 20);
    EXPECT_EQ(LastLine(box), "Same");
    EXPECT_EQ(LastLineColour(box), QColor(160, 82, 45));
    // With -1 the text is dropped altogether, so the last line is still "Same".
    ov::AddText("Nothing", -1);
    EXPECT_EQ(LastLine(box), "Same");
}

TEST_F(Chat, TimeStampsWhenTheOptionIsOn)
{
    ov::frmOptions()->chkTimestamps->setCheckState(Qt::Checked);
    ov::AddText("Stamped", 15);
    const QString line = LastLine(ov::frmOV()->txtChat);
    // The time differs from run to run, so just the opening bracket and the end of the line are
    // compared.
    EXPECT_TRUE(line.startsWith("[")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("] Stamped")) << line.toStdString();
}

TEST_F(Chat, ABoxKeepsItsNewestLinesOnly)
{
    ov::LineBox *box = ov::frmOV()->txtChat;
    // The numbers start at 0, so the last line added is kChatBoxLines + 499, and at least the 500
    // oldest have to go to keep the bound.
    for (int i = 0; i < ov::kChatBoxLines + 500; ++i)
        ov::AddText("line " + std::to_string(i), 7);
    EXPECT_EQ(box->LineCount(), ov::kChatBoxLines);
    EXPECT_EQ(LastLine(box), QString("line %1").arg(ov::kChatBoxLines + 499));
}

// A handler's line is in its box at once, before the pass ends.
TEST_F(Chat, AHandlersLineIsInTheBoxAtOnce)
{
    ov::LineBox *box = ov::frmOV()->txtChat;
    std::vector<QString> seen;
    // Takes a copy of the box's text straight after each packet, so a line that was put off until
    // both packets were handled would show up as a missing "first".
    ov::SetPacketDispatcher([&](std::string_view packet) {
        ov::HandleData(packet);
        seen.push_back(box->toPlainText());
    });
    // Both frames arrive in a single call, so the two packets are handled in the same pass.
    ov::ReceiveBytes(ovpeer::Frame("\x06", {"first", "7"}) + ovpeer::Frame("\x06", {"last", "7"}));
    EXPECT_EQ(seen, (std::vector<QString>{"\nfirst", "\nfirst\nlast"}));
    // The lambda holds seen and box by reference, so it has to be replaced before they go out of
    // scope.
    ov::SetPacketDispatcher({});
}

TEST_F(Chat, ChannelLinesMarkTheirTabWhenNeitherBoxShows)
{
    SkinWithTabs();
    ov::FrmOV *ov = ov::frmOV();
    // Starts the tab without a picture, so a picture found later can only be the unread mark.
    ov->tabGlobalChat->SetPicture(QPixmap());
    ov::AddGlobalText("seen in the main box", 14);
    EXPECT_TRUE(ov->tabGlobalChat->Picture().isNull());
    EXPECT_EQ(LastLine(ov->txtGlobalChat), "seen in the main box");

    // With the main box hidden and the admin box shown instead, a global line is in no visible box
    // and its tab gets the mark.
    ov->txtChat->hide();
    ov->txtAdminChat->show();
    ov::AddGlobalText("unread", 14);
    EXPECT_FALSE(ov->tabGlobalChat->Picture().isNull());

    // A hidden admin tab has to come back by itself when a line for it arrives.
    ov->tabAdminChat->hide();
    ov::AddAdminText("staff", 13);
    EXPECT_FALSE(ov->tabAdminChat->isHidden());
}

TEST_F(Chat, AMissingUnreadPictureCostsTheMarkNotTheLine)
{
    // This skin has no tab pictures, and with the main box hidden below, both guild lines call for
    // a mark that can't be loaded.
    game.UseSkin("[GENERAL]\r\nButtonFormat=.png\r\n");
    ov::FrmOV *ov = ov::frmOV();
    ov->txtChat->hide();
    ov::AddGuildText("first", 2);
    ov::AddGuildText("second", 2);
    EXPECT_EQ(LastLine(ov->txtGuildChat), "second");
    const std::string errors = game.app.Read("Errors.txt");
    EXPECT_NE(errors.find("AddGuildText"), std::string::npos);
    // The first and the last match are at the same place, so the name occurs once for two lines.
    // The check before it is needed too, as two failed searches would also be equal.
    EXPECT_EQ(errors.find("AddGuildText"), errors.rfind("AddGuildText")); // once
}

TEST_F(Chat, ChannelLogsWhenLoggingIsOn)
{
    ov::AddMapText("not logged: logging off", 2);
    EXPECT_FALSE(game.app.Exists("map.txt"));

    ov::frmOptions()->chkLogChat->setCheckState(Qt::Checked);
    ov::AddMapText("a map notice", 9); // shown, never logged
    EXPECT_EQ(LastLine(ov::frmOV()->txtMapChat), "a map notice");
    EXPECT_FALSE(game.app.Exists("map.txt"));
    ov::AddMapText("hello map", 2);
    ov::AddGlobalText("hello world", 14);
    const std::string log = game.app.Read("map.txt");
    EXPECT_EQ(log.front(), '[');
    EXPECT_NE(log.find("] - hello map\r\n"), std::string::npos);
    EXPECT_EQ(log.find("a map notice"), std::string::npos);
    // The global line goes to a file of its own, with the same "] - " before the text and the same
    // CRLF at the end.
    EXPECT_NE(game.app.Read("global.txt").find("] - hello world\r\n"), std::string::npos);
}

TEST_F(Chat, TheLogLineCarriesDateAndTime)
{
    const QDateTime when(QDate(2009, 11, 27), QTime(21, 15, 3));
    const std::string line = ov::ChatLogLine("text", when);
    EXPECT_EQ(line, "[" + ov::ShortDateText(when.date()) + " " + ov::LongTimeText(when.time()) + "] - text\r\n");
    // The hour is left out of the literal, because 21 may be written as 9 under a twelve-hour
    // format.
    EXPECT_NE(ov::LongTimeText(when.time()).find("15:03"), std::string::npos);
}

TEST_F(Chat, PrivateLinesShowTheWindowWithTheSenderChosen)
{
    SkinWithTabs();
    ov::FrmPM *pm = ov::frmPM();
    // The sender is chosen when the line has to open the window, so it must start hidden, with Ann
    // chosen, for the change to Bob to show.
    pm->hide();
    pm->cmbPlayerTo->clear();
    pm->cmbPlayerTo->addItems({"Ann", "Bob"});
    pm->cmbPlayerTo->setCurrentIndex(0);
    ov::frmOptions()->chkLogChat->setCheckState(Qt::Checked);
    ov::AddPrivateText("Bob says hi", 0);
    EXPECT_TRUE(pm->isVisible());
    EXPECT_EQ(pm->cmbPlayerTo->currentText(), "Bob");
    // The line carries a stamp although this test never ticks chkTimestamps.
    EXPECT_TRUE(LastLine(pm->txtMSG).endsWith("] Bob says hi"));
    EXPECT_EQ(LastLineColour(pm->txtMSG), QColor(10, 20, 30));
    EXPECT_NE(game.app.Read("private.txt").find("] - Bob says hi"), std::string::npos);

    // Already shown: the choice stays.
    ov::AddPrivateText("Ann says hi", 0);
    EXPECT_EQ(pm->cmbPlayerTo->currentText(), "Bob");
    pm->hide();
}

TEST_F(Chat, APrivateMessageAndAWhisperChooseTheirPlayerWhateverTheLetterCase)
{
    SkinWithTabs();
    ov::PutSetting("PMWindow", "1");
    struct Case {
        const char *name;
        void (*act)();
    };
    const Case cases[] = {
        {"a message from the player", [] { ov::AddPrivateText("bOB says hi", 0); }},
        {"a whisper to the player", [] { ov::RunChatChain("!bOB hi"); }},
    };
    ov::FrmPM *pm = ov::frmPM();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both the window and the choice back, so the second case can't pass on what the
        // first one left. Bob stands in the middle of the list, where neither a first nor a last
        // entry taken by default would match.
        pm->hide();
        pm->cmbPlayerTo->clear();
        pm->cmbPlayerTo->addItems({"Ann", "Bob", "Cy"});
        pm->cmbPlayerTo->setCurrentIndex(0);
        c.act();
        EXPECT_TRUE(pm->isVisible());
        EXPECT_EQ(pm->cmbPlayerTo->currentText(), "Bob");
    }
    pm->hide();
}

TEST_F(Chat, RepeatRefusalsReachTheMainBox)
{
    // The first "hello" is sent; the second is refused with a white line in the main box, which
    // leaves one packet in game.sent.
    ov::SendSayMsg("hello");
    ov::SendSayMsg("hello");
    EXPECT_EQ(LastLine(ov::frmOV()->txtChat), "Please refrain from repeating yourself.");
    EXPECT_EQ(LastLineColour(ov::frmOV()->txtChat), QColor(255, 255, 255));
    EXPECT_EQ(game.sent.size(), 1u);
}

} // namespace
