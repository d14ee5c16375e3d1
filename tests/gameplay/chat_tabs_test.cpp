// The chat tabs: which box shows, which picture each tab has (normal,
// selected, unread), the clear gesture, the boxes' focus and the chat line's
// click, through the window's own events.
#include "gameplay/chat_output.h"
#include "gameplay/chat_tabs.h"
#include "gameplay/frm_ov.h"
#include "mapeditor/editor_picker.h"
#include "skin/skin_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <string>

namespace {

// The pictures are plain colours: normal grey, selected blue, unread green.
const QColor kNormal(128, 128, 128), kSelected(0, 0, 255), kUnread(0, 255, 0);

// Mouse events go in through the tabs themselves, and the colour of a tab's picture tells which of
// its three states it is in.
class ChatTabs : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.UseSkin("[GENERAL]\r\nButtonFormat=.png\r\n");
        ov::ButtonFormat = ".png";
        for (const char *stem : {"Default", "Map", "Global", "Guild", "Admin"}) {
            Picture(std::string(stem) + "_d", kNormal);
            Picture(std::string(stem) + "_down", kSelected);
            Picture(std::string(stem) + "_u", kUnread);
        }
        // Comes after the pictures are written, because a switch needs the files: once
        // Map_down.png is removed, the next click on that tab reports an error.
        ov::ChooseChatTab(ov::ChatTab::Default);
    }
    // Runs while game and its picture files still exist, since members are destroyed after
    // TearDown.
    void TearDown() override { ov::ChooseChatTab(ov::ChatTab::Default); }
    void Picture(const std::string &name, const QColor &colour)
    {
        const std::string file = "GUI/Test/Chat/" + name + ".png";
        game.app.Write(file, "");
        // PNG keeps colours exactly, so the pixel read back can be compared for equality.
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QString::fromStdString(game.app.File(file)));
    }
    // One pixel is enough, as a picture has a single colour throughout.
    static QColor Shows(ov::ImageBox *tab) { return tab->Picture().toImage().pixelColor(0, 0); }
    static void Click(ov::ImageBox *tab)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt's buttons argument is the state after the event, so it holds the left button on
            // the press and nothing on the release.
            QMouseEvent e(type, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tab, &e);
        }
    }
    ovtest::GameSession game;
};

TEST_F(ChatTabs, AClickShowsItsBoxAloneAndSelectsItsTab)
{
    ov::FrmOV *ov = ov::frmOV();
    Click(ov->tabGuildChat);
    EXPECT_FALSE(ov->txtGuildChat->isHidden());
    // The private box is in this list although it has no tab among those checked below.
    for (ov::LineBox *box : {ov->txtChat, ov->txtMapChat, ov->txtGlobalChat, ov->txtAdminChat, ov->txtPMChat})
        EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(Shows(ov->tabGuildChat), kSelected);
    for (ov::ImageBox *tab : {ov->tabDefaultChat, ov->tabMapChat, ov->tabGlobalChat, ov->tabAdminChat})
        EXPECT_EQ(Shows(tab), kNormal);
    Click(ov->tabGuildChat); // the same tab again changes nothing
    EXPECT_FALSE(ov->txtGuildChat->isHidden());
    EXPECT_EQ(Shows(ov->tabGuildChat), kSelected);
}

TEST_F(ChatTabs, UnreadMarksLastUntilAnyTabIsClicked)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::AddGlobalText("a global line", 7); // the main box shows it: no mark
    EXPECT_EQ(Shows(ov->tabGlobalChat), kNormal);
    Click(ov->tabGuildChat);
    ov::AddGlobalText("another", 7);
    EXPECT_EQ(Shows(ov->tabGlobalChat), kUnread);
    // The click goes to the map tab, not the global one, and still takes the global tab's mark
    // away.
    Click(ov->tabMapChat);
    EXPECT_EQ(Shows(ov->tabGlobalChat), kNormal);
    EXPECT_FALSE(ov->txtMapChat->isHidden());
}

TEST_F(ChatTabs, TheFirstAdminLineShowsTheAdminTab)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->tabAdminChat->hide();
    // Leaves the map box as the one showing, so the admin line has to bring up its tab and mark it
    // as unread as well.
    Click(ov->tabMapChat);
    ov::AddAdminText("staff only", 13);
    EXPECT_FALSE(ov->tabAdminChat->isHidden());
    EXPECT_EQ(Shows(ov->tabAdminChat), kUnread);
}

TEST_F(ChatTabs, AMissingPictureIsReportedAndTheSwitchStands)
{
    ov::FrmOV *ov = ov::frmOV();
    // Takes away the selected picture that SetUp made, so the click below can switch the box but
    // can't load the tab's picture.
    std::remove(game.app.File("GUI/Test/Chat/Map_down.png").c_str());
    Click(ov->tabMapChat);
    EXPECT_FALSE(ov->txtMapChat->isHidden());
    // The other tabs still get their normal pictures, and the failure goes to Errors.txt under
    // ChooseChatTab.
    EXPECT_EQ(Shows(ov->tabGlobalChat), kNormal);
    EXPECT_NE(game.app.Read("Errors.txt").find("ChooseChatTab"), std::string::npos);
}

TEST_F(ChatTabs, RightPressWithTheTilePickersShiftEmptiesEveryBox)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::LineBox *boxes[] = {ov->txtChat, ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat,
                          ov->txtPMChat};
    // Fills the boxes directly, which puts no line break first, unlike ov::AddText; hence the
    // plain "text" expected below.
    for (ov::LineBox *box : boxes)
        box->AddText(u"text");
    auto rightPress = [&] {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
        // A Qt scroll area gets its mouse events through its viewport, so the press is sent there
        // and not to the box.
        QApplication::sendEvent(ov->txtChat->viewport(), &e);
    };
    rightPress(); // Shift on the keyboard alone is not the picker's
    EXPECT_EQ(ov->txtMapChat->toPlainText(), "text");
    ov::PickerKeyDown(16); // Shift pressed while the tile picker has the keyboard
    rightPress();
    // Lets the picker's Shift go before the checks, so it isn't left held.
    ov::PickerKeyUp();
    for (ov::LineBox *box : boxes)
        EXPECT_TRUE(box->toPlainText().isEmpty());
}

TEST_F(ChatTabs, TheBoxesPassTheFocusToTheOpenChatLine)
{
    ov::FrmOV *ov = ov::frmOV();
    // Qt gives the keyboard focus to a widget in a visible, active window, so the window is shown
    // and activated before setFocus.
    ov->show();
    ov->activateWindow();
    QApplication::setActiveWindow(ov); // the offscreen platform activates a window on its first showing only
    ov->txtMSG->setEnabled(true);
    ov->txtChat->setFocus();
    // Lets queued events run, so a handover of the focus that was put off is finished before the
    // check.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ov->txtMSG);
    ov->hide();
}

TEST_F(ChatTabs, AClickOpensAClosedChatLine)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->txtMSG->setEnabled(false);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    // QWidget's own handling drops mouse presses on a disabled widget, so the click has to be
    // caught ahead of it for the line to open.
    QApplication::sendEvent(ov->txtMSG, &e);
    EXPECT_TRUE(ov->txtMSG->isEnabled());
}

} // namespace
