// The game window's shell: the chat boxes' height, the load, the first
// requests, the mouse on the view, the leave dialog and the data arrival.
#include "core/database.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/screen_clicks.h"
#include "gameplay/window_shell.h"
#include "net/connection.h"
#include "panels/inventory_grid.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdlib>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::string Describe(const ovpeer::Packet &p)
{
    std::string s = std::to_string(static_cast<unsigned char>(p.code[0]));
    for (const std::string &f : p.fields)
        s += " " + f;
    return s;
}

Strings Codes(const ovtest::GameSession &game)
{
    Strings out;
    for (const ovpeer::Packet &p : game.Requests())
        out.push_back(Describe(p));
    return out;
}

TEST(ChatBoxHeight, FollowsTheWindowAboveAndBelowItsDesignHeight)
{
    struct Case {
        double h, c;
        std::optional<double> height;
    };
    const Case cases[] = {
        {700, 170, 244}, {600, 170, 155}, {626, 170, 181}, {627, 170, 171}, {450, 170, std::nullopt},
        {457, 170, 12}, {456, 170, std::nullopt}, {457.5, 170, 12.5}, {626, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ov::ChatBoxHeightFor(c.h, c.c), c.height) << c.h << " " << c.c;
}

TEST(GameWindow, ResizeGivesFiveBoxesTheHeightAndLeavesThePrivateBox)
{
    ovtest::GameSession game;
    game.UseSkin("[MAIN]\r\nChatboxHeight=170\r\n");
    ov::FrmOV *ov = ov::frmOV();
    const int pm = ov->txtPMChat->height();
    ov->resize(800, 700);
    ov->Form_Resize();
    for (QWidget *box : {ov->txtChat, ov->txtGlobalChat, ov->txtAdminChat, ov->txtGuildChat, ov->txtMapChat})
        EXPECT_EQ(box->height(), 244) << box->objectName().toStdString();
    EXPECT_EQ(ov->txtPMChat->height(), pm);

    // A skin without the key is reported and the boxes keep their height.
    game.UseSkin("[MAIN]\r\n");
    ov->resize(800, 600);
    ov->Form_Resize();
    EXPECT_EQ(ov->txtChat->height(), 244);
    EXPECT_NE(game.app.Read("Errors.txt").find("Form_Resize"), std::string::npos);
}

// The size the skin gives is the least the window can be dragged to; larger,
// the chat boxes follow the height and the margin beyond the skin's picture
// carries the picture's edges on, not the bare window colour. The test screen
// is 800 pixels wide: the skin's 800 and the frame's 6 do not fit, so the
// least width is what the screen leaves inside the frame.
TEST(GameWindow, ResizedTheWindowKeepsItsDesignSizeAsTheLeastAndPaintsItsMargin)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    constexpr int kRoomWidth = 800 - 6;
    ovtest::GameSession game;
    game.UseSkin("[MAIN]\r\nChatboxHeight=170\r\n");
    ov::FrmOV *ov = ov::frmOV();
    const QColor inside(20, 30, 40), rightEdge(200, 40, 40), bottomEdge(40, 200, 40), corner(40, 40, 200);
    QImage picture(800, 626, QImage::Format_RGB32);
    picture.fill(inside);
    for (int y = 0; y < 626; ++y)
        picture.setPixelColor(799, y, rightEdge);
    for (int x = 0; x < 800; ++x)
        picture.setPixelColor(x, 625, bottomEdge);
    picture.setPixelColor(799, 625, corner);
    ov->SetPicture(QPixmap::fromImage(picture));
    ov->picInv->hide();
    ov::SetMainOuterHeight((626 + 25) * 15);
    ov::SetMainOuterWidth((800 + 6) * 15);
    EXPECT_EQ(ov->size(), QSize(800, 626));
    EXPECT_EQ(ov->minimumSize(), QSize(kRoomWidth, 626));
    ov->show();

    struct Case {
        QSize asked, given;
        int chat;
    };
    const Case cases[] = {
        {{1000, 800}, {1000, 800}, 344}, {{800, 626}, {800, 626}, 181},
        {{600, 500}, {kRoomWidth, 626}, 181}, {{900, 600}, {900, 626}, 181},
        {{700, 700}, {kRoomWidth, 700}, 244},
    };
    for (const Case &c : cases) {
        ov->resize(c.asked);
        const QSize size = ov->size();
        EXPECT_EQ(size, c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(ov->txtChat->height(), c.chat) << size.height();
        EXPECT_EQ(ov->txtMapChat->height(), c.chat) << size.height();
        const QImage shot = ov->grab().toImage();
        if (size.width() > 800) {
            EXPECT_EQ(shot.pixelColor(800 + (size.width() - 800) / 2, 5), rightEdge) << size.width();
        }
        if (size.height() > 626) {
            EXPECT_EQ(shot.pixelColor(2, 626 + (size.height() - 626) / 2), bottomEdge) << size.height();
        }
        if (size.width() > 800 && size.height() > 626) {
            EXPECT_EQ(shot.pixelColor(size.width() - 1, size.height() - 1), corner);
        }
        EXPECT_EQ(shot.pixelColor(400, 2), inside) << "the picture itself stays where it is";
    }

    // The inventory strip widens the window; the least width stays what the
    // screen can show.
    ov->resize(800, 626);
    ov::SetMainOuterWidth((800 + 6) * 15 + 3310);
    EXPECT_EQ(ov->minimumWidth(), kRoomWidth);
    EXPECT_GT(ov->width(), 800);
    ov::SetMainOuterWidth((800 + 6) * 15);
    EXPECT_EQ(ov->size(), QSize(800, 626));
    EXPECT_EQ(ov->minimumWidth(), kRoomWidth);

    ov->hide();
    ov->setMinimumSize(0, 0);
    ov->SetPicture(ov::PictureFile());
}

// On a desktop smaller than the skin the window's least size is what the
// desktop's free area leaves inside the frame (3 pixels a side, a 19-pixel
// caption), so that it can be maximised there; it opens centred where it fits
// and at the free area's edge where it does not, its caption on the screen.
TEST(GameWindow, OnASmallDesktopTheWindowCanShrinkToItAndOpensWithItsCaptionOnIt)
{
    struct Case {
        QRect available;
        QSize least;
        QPoint place;
    };
    const QSize design(800, 626), outer(806, 651);
    const Case cases[] = {
        {QRect(0, 0, 1280, 1024), {800, 626}, {237, 186}},
        {QRect(0, 0, 1280, 994), {800, 626}, {237, 171}},       // a taskbar below
        {QRect(0, 0, 800, 600), {794, 575}, {0, 0}},
        {QRect(0, 30, 800, 570), {794, 545}, {0, 30}},          // a panel above
        {QRect(1280, 0, 1024, 768), {800, 626}, {1280 + 109, 58}}, // a second screen
        {QRect(0, 0, 640, 480), {634, 455}, {0, 0}},
        {QRect(), {800, 626}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.available.width());
        EXPECT_EQ(ov::LeastMainSize(design, c.available), c.least);
        if (!c.available.isEmpty()) {
            EXPECT_EQ(ov::MainWindowPlace(outer, c.available), c.place);
        }
    }

    // Loaded on the test screen (800 x 800): the width does not fit, the
    // height does.
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov->resize(design);
    ov::PutSetting("Maximize", "0");
    ov->Form_Load();
    EXPECT_EQ(ov->pos(), QPoint(0, (800 - 651) / 2));
}

TEST(GameWindow, LoadClearsTheTargetAndDragAndFollowsMaximize)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    for (const char *setting : {"0", "2", "x"}) {
        ov::PutSetting("Maximize", setting);
        ov::InventoryDrag.Press(7, ov::vbLeftButton);
        ov->lblTarget->setText("Rat");
        ov->lblTarget2->setText("1/2");
        ov->Form_Load();
        EXPECT_EQ(ov::InventoryDrag.from, -1);
        EXPECT_TRUE(ov->lblTarget->text().isEmpty());
        EXPECT_TRUE(ov->lblTarget2->text().isEmpty());
        EXPECT_EQ(bool(ov->windowState() & Qt::WindowMaximized), std::string(setting) == "2") << setting;
    }
    ov->setWindowState(Qt::WindowNoState);
}

// The window's first look: the statistics panel over the online list, every
// other panel hidden, and the guild panel's design texts.
TEST(GameWindow, LoadShowsTheStatisticsOverTheOnlineList)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    for (QWidget *w : {static_cast<QWidget *>(ov->picPlayerSpells), static_cast<QWidget *>(ov->picEquipment),
                       static_cast<QWidget *>(ov->picPlayerGuild), static_cast<QWidget *>(ov->picOldInv)})
        w->show();
    ov->picPlayerStats->hide();
    ov->picOnline->hide();
    ov->Form_Load();
    ov->show();
    EXPECT_TRUE(ov->picPlayerStats->isVisible());
    EXPECT_TRUE(ov->picOnline->isVisible());
    for (QWidget *w : {static_cast<QWidget *>(ov->picPlayerSpells), static_cast<QWidget *>(ov->picEquipment),
                       static_cast<QWidget *>(ov->picPlayerGuild), static_cast<QWidget *>(ov->picOldInv),
                       static_cast<QWidget *>(ov->picInv)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Where the two share their place, the statistics lie on top.
    const QPoint middle = ov->picPlayerStats->geometry().center();
    QWidget *top = ov->childAt(middle);
    while (top && top->parentWidget() != ov)
        top = top->parentWidget();
    EXPECT_EQ(top, ov->picPlayerStats);
    ov->hide();
}

// A suite of its own, so that CTest runs it in a process of its own: the
// labels are read as the window is made, before any other test fills them.
TEST(GameWindowAsMade, TheGuildPanelReadsNoneUntilTheGuildButtonFillsIt)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    for (const QLabel *l : {ov->lblGuildName, ov->lblGuildStatus, ov->lblGuildLevel})
        EXPECT_EQ(l->text(), "None") << l->objectName().toStdString();
    EXPECT_EQ(ov->lblPlayerName->text(), "Player Name:");
    EXPECT_TRUE(ov->lblPlayerName->isHidden());
}

TEST(GameWindow, TheRequestTimerAsksOnceTheWindowIsShown)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov->hide();
    ov->tmrRequest->start();
    ov->tmrRequest_Timer();
    EXPECT_TRUE(game.sent.empty());
    EXPECT_TRUE(ov->tmrRequest->isActive()); // keeps trying
    ov->show();
    ov->tmrRequest_Timer();
    EXPECT_EQ(game.sent, (Strings{"\x11\xED", "\x78\xED"}));
    EXPECT_FALSE(ov->tmrRequest->isActive());
    ov->hide();
}

TEST(GameWindow, ClicksOnTheViewSearchTheTileAndStaffWarp)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov->picScreen_MouseDown(1, 0, 40, 70);
    EXPECT_EQ(Codes(game), (Strings{"116 1 2 0"}));

    // Outside the map: no search; a right click without the right: no warp.
    game.ClearSent();
    ov->picScreen_MouseDown(2, 0, 520, 70);
    ov->picScreen_MouseDown(1, 0, -3, 5);
    EXPECT_TRUE(game.sent.empty());

    ov::SetPlayerAccess(1, 2);
    ov::UserGroup[2].Right[4] = 1;
    ov::SetPlayerMap(1, 9);
    ov->picScreen_MouseDown(2, 0, 40, 70);
    ov->picScreen_MouseDown(2, 0, 600, 70); // the warp has no range test
    EXPECT_EQ(Codes(game), (Strings{"116 1 2 0", "133 9 1 2", "133 9 18 2"}));

    // In the editor the view's clicks are the editor's.
    game.ClearSent();
    ov::InEditor = true;
    ov->picScreen_MouseDown(2, 0, 40, 70);
    EXPECT_TRUE(game.sent.empty());
    ov::UserGroup[2] = ov::UserGroupRec{};
}

TEST(GameWindow, MouseMovesKeepTheTileUnderTheMouse)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov::mapEditorPanel()->Option(ov::EditorTool::Ground)->setChecked(true);
    ov->picScreen_MouseMove(0, 0, 511, 383);
    EXPECT_EQ(ov::MouseTileX, 15);
    EXPECT_EQ(ov::MouseTileY, 11);
    ov->picScreen_MouseMove(0, 0, -1, 40);
    EXPECT_EQ(ov::MouseTileX, -1); // rounded down
    EXPECT_EQ(ov::MouseTileY, 1);

    ov::InEditor = true;
    ov->picScreen_MouseMove(0, 0, 100, 70);
    EXPECT_EQ(ov::EditorCursorX, 96);
    EXPECT_EQ(ov::EditorCursorY, 64);

    // Tile Info freezes both, also after the editor is left.
    ov::mapEditorPanel()->optView->setChecked(true);
    ov::InEditor = false;
    ov->picScreen_MouseMove(0, 0, 300, 300);
    EXPECT_EQ(ov::MouseTileX, 3);
    EXPECT_EQ(ov::EditorCursorX, 96);
    ov::mapEditorPanel()->Option(ov::EditorTool::Ground)->setChecked(true);
}

TEST(GameWindow, RealMouseEventsReachTheView)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(70, 40), QPointF(70, 40), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ov->picScreen, &move);
    EXPECT_EQ(ov::MouseTileX, 2);
    EXPECT_EQ(ov::MouseTileY, 1);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(70, 40), QPointF(70, 40), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ov->picScreen, &press);
    EXPECT_EQ(Codes(game), (Strings{"116 2 1 0"}));
    ov->hide();
}

TEST(GameWindow, TheLeaveDialogAndTheCloseBox)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    EXPECT_EQ(ov->SureLeave->text(), "Are you sure you want to leave?");
    ov->show();
    QCloseEvent close;
    QApplication::sendEvent(ov, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(ov->isVisible());
    EXPECT_FALSE(ov->picLogout->isHidden());
    ov->NotLogout_Click();
    EXPECT_TRUE(ov->picLogout->isHidden());
    EXPECT_TRUE(game.sent.empty());
    ov->hide();
}

// The dialog is a readable panel above the view, centred on it wherever the
// skin placed the view, whatever the view shows.
TEST(GameWindow, TheLeaveDialogIsAPanelAboveTheView)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ov->resize(800, 626);
    ov->picScreen->move(40, 30);
    QImage green(ov->picScreen->size(), QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    ov->picScreen->DrawOnBox(green, green.rect(), green.rect());
    ov->show();
    ov::ShowLeaveDialog();
    const QRect view = ov->picScreen->geometry(), dialog = ov->picLogout->geometry();
    EXPECT_TRUE(view.contains(dialog));
    EXPECT_LE(std::abs(dialog.center().x() - view.center().x()), 1);
    EXPECT_LE(std::abs(dialog.center().y() - view.center().y()), 1);

    const QImage shot = ov->grab().toImage();
    const QColor ground = shot.pixelColor(dialog.left() + 4, dialog.top() + 4);
    EXPECT_NE(ground, QColor(0, 255, 0)) << "the view shows through the dialog";
    EXPECT_LT(ground.lightness(), 80);
    // The question's letters are light on that ground.
    const QRect question = ov->SureLeave->geometry().translated(dialog.topLeft());
    int light = 0;
    for (int y = question.top(); y <= question.bottom(); ++y)
        for (int x = question.left(); x <= question.right(); ++x)
            light += shot.pixelColor(x, y).lightness() > 180;
    EXPECT_GT(light, 30);
    ov->NotLogout_Click();
    ov->hide();
    ov->picScreen->move(11, 16);
}

TEST(GameWindow, DataArrivingWhileDisconnectedIsLeftUnread)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    EXPECT_TRUE(game.Feed("\xB0", {"4", "Ann", "1", "1", "2", "3", "1", "0", "0", "", "0", "", "10", "10"}));
    EXPECT_EQ(ov::GetPlayerName(4), "Ann");
    ov::CloseConnection();
    ov->Socket_DataArrival(10);
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

} // namespace
