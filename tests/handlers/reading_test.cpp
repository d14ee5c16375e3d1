// Books, signs and NPC conversations: their messages fed through the
// connection, then the panels' buttons, checked by the captions shown and the
// exact requests sent.
#include "core/book_preview.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/npc_convo.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "render/surfaces.h"
#include "skin/skin_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Codes of the messages fed to the client. Code turns each into a single byte, so a new one has to
// fit into 0 to 255.
constexpr int kBook = 170, kScripting = 171, kSign = 172;
// Codes of the requests the client sends back. They are what Sent filters by, and they come first
// in a request's text, as in "150 2 3".
constexpr int kBookAction = 150, kAcceptQuest = 137;

// Codes above 127 do not fit a signed char as a number, but the byte stays the same, so 170 goes
// out as 0xAA.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

std::string Text(const QLabel *l)
{
    return ov::ToAnsi(l->text());
}

// The tables, the skin format and the panels are globals that outlive a test, so SetUp puts them
// into a known state and TearDown empties the two tables again.
class Reading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tables run from 1 to 5. The tests lean on these bounds: 5 is the last valid number,
        // while 0, 6, 9 and -1 lie outside.
        ov::MAX_BOOKS = 5;
        ov::MAX_SCRIPTS = 5;
        ov::Books.Recreate(1, ov::MAX_BOOKS);
        ov::Script.Recreate(1, ov::MAX_SCRIPTS);
        game.UseSkin("[GENERAL]\r\n");
        ov::SkinFormat = ".png";
        // The book and sign panels need a picture to load. The file names end in .png to match the
        // SkinFormat set above, so the two have to be changed together.
        for (const char *name : {"GUI/Test/Book.png", "GUI/Test/Sign.png"}) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkYellow);
            picture.save(QString::fromStdString(game.app.File(name)));
        }
        ov::FrmOV *ov = ov::frmOV();
        // The panels start hidden, so a panel found showing later was opened by the message or
        // call under test.
        for (QWidget *w : std::initializer_list<QWidget *>{ov->picBook, ov->picSign, ov->picNpcConvo})
            w->hide();
        ov->tmrBlt->stop();
    }
    void TearDown() override
    {
        ov::frmOV()->tmrBlt->stop();
        ov::SkinFormat = ".gif";
        // Bound and entries are reset together. With the upper bound at 0 and numbering from 1, no
        // number is inside the table any more.
        for (auto *t : {&ov::Books.Last, &ov::Script.Last})
            *t = 0;
        ov::Books.Entries.clear();
        ov::Script.Entries.clear();
    }
    // A page of book `num`: next page `next`, quest flag `quest`.
    bool Page(const std::string &num, const std::string &next, const std::string &quest,
              const std::string &page1 = " left ")
    {
        // The blanks around the header and both pages are there to be trimmed. A true result does
        // not mean that the page was accepted: BadBookPagesChangeNothing gets true for pages that
        // are refused.
        return game.Feed(Code(kBook), {"x", " Header ", page1, " right ", next, num, quest});
    }
    // Requests pile up over a test until ClearSent is called, so a later call also returns the
    // earlier ones, oldest first.
    Strings Sent(std::initializer_list<int> codes) { return ovtest::RequestTexts(game.Requests(), codes); }
    std::string Errors() { return game.app.Read("Errors.txt"); }
    ovtest::GameSession game;
};

struct PageCase {
    const char *next, *quest;
    const char *right;   // lblClose
    const char *left;    // lblBack, empty when hidden
};

// The right button reads "Next Page" only for a next page inside the table: 5 qualifies, 0 and 6
// do not, and "2.4" still passes as a number. "Accept Quest" needs the quest flag 1 and no next
// page.
TEST_F(Reading, ABookPageSetsBothButtonsEveryTime)
{
    // clang-format off
    const PageCase cases[] = {
        {"0", "0", "Close Book", ""},
        {"5", "0", "Next Page", ""},
        {"6", "0", "Close Book", ""},
        {"0", "1", "Close Book", "Accept Quest"},
        {"5", "1", "Next Page", ""},  // the quest waits for the last page
        {"0", "0", "Close Book", ""}, // no "Accept Quest" left over from the page before
        {"2.4", "-1", "Next Page", ""},
    };
    // clang-format on
    ov::FrmOV *ov = ov::frmOV();
    // All rows go to the same form one after another, so their order matters: a caption or button
    // left by one row would show up in the next.
    for (const PageCase &c : cases) {
        SCOPED_TRACE(std::string(c.next) + "/" + c.quest);
        ASSERT_TRUE(Page("2", c.next, c.quest));
        EXPECT_EQ(Text(ov->lblClose), c.right);
        // isHidden reads the button's own flag. isVisible would also depend on whether its parents
        // are shown.
        EXPECT_EQ(!ov->lblBack->isHidden(), *c.left != 0);
        if (*c.left) {
            EXPECT_EQ(Text(ov->lblBack), c.left);
        }
        EXPECT_FALSE(ov->picBook->isHidden());
    }
    EXPECT_EQ(Text(ov->lblHeader), "Header");
    EXPECT_EQ(Text(ov->lblPage1), "left");
    EXPECT_EQ(Text(ov->lblPage2), "right");
}

TEST_F(Reading, NextPageSendsTheShownBookAndItsNextAndStaysOpen)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(Page("2", "3", "0"));
    // The next page is stored in the table entry as a number, apart from the captions.
    EXPECT_EQ(ov::Books[2].NextBook, 3);
    // The signal is emitted directly, which runs the connected handler without any mouse event.
    // Here it sends "150 2 3", the shown page and the one after it.
    emit ov->lblClose->clicked();
    // This plays the server's answer: the last page, with a quest, its number led by a blank and
    // its left page 2000 characters long to show that the text is not cut.
    ASSERT_TRUE(Page(" 3", "0", "1", std::string(2000, 'p')));
    EXPECT_EQ(Text(ov->lblBookNumber), " 3") << "the number is kept as it came";
    EXPECT_EQ(Text(ov->lblPage1).size(), 2000u);
    emit ov->lblBack->clicked();
    // The two blanks in the second request are the separator and the one that came with " 3". The
    // list also fixes the order in which the requests went out.
    EXPECT_EQ(Sent({kBookAction}), (Strings{"150 2 3", "150  3 accept"}));
    EXPECT_TRUE(ov->picBook->isHidden());

    ASSERT_TRUE(Page("4", "0", "0"));
    emit ov->lblClose->clicked();
    EXPECT_TRUE(ov->picBook->isHidden());
    // The count is still the two requests from before, as Sent covers the whole test so far.
    EXPECT_EQ(Sent({kBookAction}).size(), 2u) << "Close Book sends nothing";

    // A page that is its own next page asks for itself again, once a click.
    ASSERT_TRUE(Page("4", "4", "0"));
    emit ov->lblClose->clicked();
    EXPECT_EQ(Sent({kBookAction}).back(), "150 4 4");
}

// A good page is shown first and its panel hidden again. Every refused message after it must leave
// the panel hidden and the stored entry as the good page left it.
TEST_F(Reading, BadBookPagesChangeNothing)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(Page("2", "0", "0"));
    ov->picBook->hide();
    ASSERT_TRUE(Page("9", "1", "0"));   // no such book
    ASSERT_TRUE(Page("0", "1", "0"));
    ASSERT_TRUE(Page("2", "x", "0"));   // next page no number
    // The number is valid as such but exceeds 32767, the largest signed 16-bit value.
    ASSERT_TRUE(Page("2", "40000", "0")); // beyond 16 bits
    // Three fields instead of the seven a page has. Had it been taken, the header would now read
    // "short".
    ASSERT_TRUE(game.Feed(Code(kBook), {"x", "short", "page"}));
    EXPECT_TRUE(ov->picBook->isHidden());
    EXPECT_EQ(Text(ov->lblHeader), "Header");
    // The refused pages for book 2 must fail before they write, or the 0 stored by the good page
    // would be gone.
    EXPECT_EQ(ov::Books[2].NextBook, 0);
    EXPECT_NE(Errors().find("Data_Book"), std::string::npos);
}

// Without the skin's book picture the preview still shows the pages, and the
// missing picture is reported once however often the preview is shown; a
// page from the server reports it as well.
TEST_F(Reading, AMissingBookPictureIsReportedOnceByThePreview)
{
    std::remove(game.app.File("GUI/Test/Book.png").c_str());
    // An earlier report of the same kind would keep this one silent, so the memory of what was
    // reported is cleared first.
    ov::ForgetOnceReports();
    ov::FrmOV *ov = ov::frmOV();
    for (int i = 0; i < 3; ++i) {
        // Hidden before each round, so that every call has to show the panel itself and not just
        // find it open.
        ov->picBook->hide();
        ASSERT_TRUE(ov::ShowBookPreview({"Diary", "left", "right"}, [] {}));
        EXPECT_FALSE(ov->picBook->isHidden());
        EXPECT_EQ(Text(ov->lblHeader), "Diary");
    }
    const std::string errors = Errors();
    const size_t first = errors.find("ShowBookPreview");
    // This check has to come first: with no report at all, find and rfind would both return npos
    // and the comparison below would pass.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(first, errors.rfind("ShowBookPreview")) << "reported once";
    ASSERT_TRUE(Page("2", "0", "0"));
    EXPECT_NE(Errors().find("Data_Book"), std::string::npos);
}

// Each of the four texts goes to a pair of labels, a top one and a bottom one, and both have to
// hold the same trimmed text. The empty last field must give empty labels.
TEST_F(Reading, ASignShowsItsTrimmedLinesWithShadowsAndCloses)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(kSign), {" Green Hollow ", " North: the well ", "South: the pond", ""}));
    const std::pair<QLabel *, QLabel *> pairs[] = {{ov->lblNameTop, ov->lblNameBtm},
                                                  {ov->lblLine1Top, ov->lblLine1Btm},
                                                  {ov->lblLine2Top, ov->lblLine2Btm},
                                                  {ov->lblLine3Top, ov->lblLine3Btm}};
    const Strings want = {"Green Hollow", "North: the well", "South: the pond", ""};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(Text(pairs[i].first), want[i]);
        EXPECT_EQ(Text(pairs[i].second), want[i]);
    }
    EXPECT_FALSE(ov->picSign->isHidden());
    EXPECT_FALSE(ov->picSign->Picture().isNull());
    // imgExit gets a real press and release here, not an emitted signal. The release carries
    // NoButton as its button state, since Qt reports the buttons still down after the event.
    for (int i = 0; i < 2; ++i) { // the second click finds it hidden
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(ov->imgExit, &press);
        QCoreApplication::sendEvent(ov->imgExit, &release);
        EXPECT_TRUE(ov->picSign->isHidden());
    }
    // Closing a sign is a local matter, so neither click may send anything.
    EXPECT_TRUE(game.Requests().empty());
}

// A conversation whose answers are `questions` (Question1..5) and replies
// "Reply 1".."Reply 5", except where `replies` names one.
std::vector<std::string> Convo(const std::string &num, const Strings &questions, const Strings &replies = {},
                               const std::string &sprite = "2")
{
    // The name has 30 characters on purpose, more than the 25 the record keeps.
    std::vector<std::string> f = {num, std::string(30, 'N'), " Hello, traveller. "};
    for (size_t i = 0; i < 5; ++i)
        f.push_back(i < questions.size() ? questions[i] : "");
    // A reply given as "" stays empty, while one left out gets its default. With {"", "", ""} the
    // first three are empty and the last two are "Reply 4" and "Reply 5".
    for (size_t i = 0; i < 5; ++i)
        f.push_back(i < replies.size() ? replies[i] : "Reply " + std::to_string(i + 1));
    f.push_back(sprite);
    return f;
}

TEST_F(Reading, AConversationIsStoredAndShown)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(kScripting), Convo("3", {"Who are you?", "Bye"})));
    EXPECT_EQ(ov::Script[3].Name.Trimmed(), std::string(25, 'N'));
    EXPECT_EQ(ov::Script[3].Response2.Trimmed(), "Reply 2");
    EXPECT_EQ(ov::ConvoNum, 3);
    EXPECT_EQ(ov::ConvoSprite, 2);
    EXPECT_EQ(Text(ov->lblNpcMsg).substr(0, 18), "Hello, traveller. ");
    // The caption carries the full field of 255 characters: 12 of text and 243 blanks. Comparisons
    // elsewhere trim it first.
    EXPECT_EQ(Text(ov->lblYourMsg[0]), "Who are you?" + std::string(243, ' ')) << "the stored field, blanks kept";
    EXPECT_FALSE(ov->picNpcConvo->isHidden());
    EXPECT_TRUE(ov->tmrBlt->isActive());
    EXPECT_GE(ov->tmrBlt->interval(), 30);

    // A number outside the table, or a sprite that is no number, changes nothing.
    ov->picNpcConvo->hide();
    ASSERT_TRUE(game.Feed(Code(kScripting), Convo("6", {"Other"})));
    ASSERT_TRUE(game.Feed(Code(kScripting), Convo("-1", {"Other"})));
    // The number 1 is inside the table but the sprite is too large for 32 bits. Entry 1 must stay
    // blank, so the sprite has to be checked before anything is stored.
    ASSERT_TRUE(game.Feed(Code(kScripting), Convo("1", {"Other"}, {}, "99999999999")));
    ASSERT_TRUE(game.Feed(Code(kScripting), {"1", "too", "short"}));
    EXPECT_TRUE(ov->picNpcConvo->isHidden());
    EXPECT_EQ(ov::ConvoNum, 3);
    EXPECT_TRUE(ov::Script[1].Question1.IsBlank());
    EXPECT_NE(Errors().find("Data_Scripting"), std::string::npos);
}

struct AnswerCase {
    const char *what;
    Strings questions, replies;
    // Index into lblYourMsg, counted from 0, so 2 clicks the third answer and asks for the third
    // reply.
    int click;
    const char *says; // lblNpcMsg afterwards (trimmed)
    // True when the click has to send the quest request, which also closes the panel and stops the
    // timer.
    bool accepts;
};

// Only the first answer can accept, and its trimmed text must match "Accept Quest" to the letter
// case. Any other click shows the matching reply, unless that is empty or made of digits, in which
// case the greeting stays.
TEST_F(Reading, AnswersShowRepliesAndOnlyTheFirstAcceptsTheQuest)
{
    // clang-format off
    const AnswerCase cases[] = {
        {"first answer accepts", {"  Accept Quest  ", "No"}, {}, 0, "Hello, traveller.", true},
        {"other letter case is an answer", {"accept quest"}, {}, 0, "Reply 1", false},
        {"not the first", {"Hi", "Accept Quest"}, {}, 1, "Reply 2", false},
        {"a reply of digits is kept back", {"Hi"}, {"12 34"}, 0, "Hello, traveller.", false},
        {"an empty reply is kept back", {"Hi"}, {"", "", ""}, 2, "Hello, traveller.", false},
        {"the last answer", {}, {}, 4, "Reply 5", false},
    };
    // clang-format on
    ov::FrmOV *ov = ov::frmOV();
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the request sent in the first row would still be counted in the rows after
        // it.
        game.ClearSent();
        // Feeding the conversation again puts the greeting back and reopens the panel, so a row
        // does not depend on how the one before ended.
        ASSERT_TRUE(game.Feed(Code(kScripting), Convo("2", c.questions, c.replies)));
        emit ov->lblYourMsg[static_cast<size_t>(c.click)]->clicked();
        EXPECT_EQ(ov::TrimText(Text(ov->lblNpcMsg)), c.says);
        EXPECT_EQ(Sent({kAcceptQuest}), c.accepts ? Strings{"137 2"} : Strings{});
        EXPECT_EQ(!ov->picNpcConvo->isHidden(), !c.accepts);
        EXPECT_EQ(ov->tmrBlt->isActive(), !c.accepts);
    }
    // The last row leaves the panel open with its timer running, which gives the close button
    // something to stop.
    emit ov->lblCloseNpcConvo->clicked();
    EXPECT_TRUE(ov->picNpcConvo->isHidden());
    EXPECT_FALSE(ov->tmrBlt->isActive());
    EXPECT_TRUE(Sent({kAcceptQuest}).empty());
}

TEST_F(Reading, ASpriteOutsideTheFramesPaintsNothing)
{
    ov::FrmOV *ov = ov::frmOV();
    const int32_t frames = ov::NumSprites;
    // A small limit puts both frames outside, one above it and one below zero. The old value is
    // put back at the end because NumSprites is global.
    ov::NumSprites = 10;
    for (const char *sprite : {"1", "-1"}) { // frame 15, frame -9
        ASSERT_TRUE(game.Feed(Code(kScripting), Convo("1", {"Hi"}, {}, sprite)));
        ov::PaintConvoSprite();
        const QImage &drawn = ov->picNpcConvoSprite->Drawing();
        // Either no drawing was made or it stayed transparent at the sampled pixel. Both count as
        // nothing painted.
        EXPECT_TRUE(drawn.isNull() || drawn.pixelColor(5, 5).alpha() == 0) << sprite;
    }
    ov->picNpcConvo->hide();
    // The paint call itself notices the hidden panel and stops the timer, so hiding the panel
    // alone is enough to end the painting.
    ov::PaintConvoSprite();
    EXPECT_FALSE(ov->tmrBlt->isActive()) << "a hidden panel stops the painting";
    ov::NumSprites = frames;
}

} // namespace
