// The game window's keyboard: held-key flags, the letter hotkeys under the
// chat line's state, pick-up and signs, turning with End, screenshots,
// and real key events through the window.
#include "core/database.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/input_keys.h"
#include "gameplay/window_shell.h"
#include "mapeditor/editor_state.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "panels/frm_pm.h"
#include "platform/key_state.h"
#include "platform/ui/keys.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Plain ints, so that they can stand in a braced list beside other int key codes.
constexpr int kUp = ov::vbKeyUp, kDown = ov::vbKeyDown, kLeft = ov::vbKeyLeft, kRight = ov::vbKeyRight;
constexpr int Letter(char c)
{
    return ov::VirtualKeyOfLetter(c);
}

// Keys go in through CheckInput, KeyDown, KeyUp or Qt events. What comes out is read from the
// direction flags, the panels' visibility and the requests that the session collected.
class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::FrmOV *ov = ov::frmOV();
        // The casts give the braced list one element type, which a range-for over it needs. The
        // panels start hidden because the tests tell by isHidden() which one a key opened.
        for (QWidget *w : {static_cast<QWidget *>(ov->picEquipment), static_cast<QWidget *>(ov->picPlayerStats),
                           static_cast<QWidget *>(ov->picPlayerSpells), static_cast<QWidget *>(ov->picPlayerGuild),
                           static_cast<QWidget *>(ov->picOldInv), static_cast<QWidget *>(ov->picInv),
                           static_cast<QWidget *>(ov->picSign), static_cast<QWidget *>(ov->picLogout),
                           static_cast<QWidget *>(ov->picTradeWindow)})
            w->hide();
        ov::frmPM()->hide();
        ov::frmOptions()->hide();
    }
    // WASD mode with the chat line closed: the letters act.
    void ChatLineClosed()
    {
        ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
        ov::frmOV()->txtMSG->setEnabled(false);
    }
    // Turns each request into its code as a decimal number followed by its fields, parted by
    // spaces: a turn to direction 0 reads "13 0", and a request without fields is just "17".
    Strings Codes()
    {
        Strings out;
        for (const ovpeer::Packet &p : game.Requests()) {
            // The cast keeps codes above 127 positive. Where char is signed, code 134 would
            // otherwise come out as -122.
            std::string s = std::to_string(static_cast<unsigned char>(p.code[0]));
            for (const std::string &f : p.fields)
                s += " " + f;
            out.push_back(s);
        }
        return out;
    }
    ovtest::GameSession game;
};

TEST_F(Keys, ADirectionKeyHoldsItsFlagAlone)
{
    ov::CheckInput(kUp);
    EXPECT_TRUE(ov::DirUp);
    // No key is released in between: the new direction itself has to clear the one before it.
    ov::CheckInput(kLeft);
    EXPECT_FALSE(ov::DirUp);
    EXPECT_TRUE(ov::DirLeft);
    ov::CheckInput(kDown);
    ov::CheckInput(kRight);
    EXPECT_FALSE(ov::DirDown);
    EXPECT_TRUE(ov::DirRight);
    // The bools add up as 0 or 1, so a sum of 1 means that exactly one direction is set.
    EXPECT_EQ(int(ov::DirUp) + ov::DirDown + ov::DirLeft + ov::DirRight, 1);
}

TEST_F(Keys, LettersMoveOnlyWhileTheChatLineIsOff)
{
    // Chat line open: W, A, S, D are typing.
    ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
    for (char c : {'W', 'A', 'S', 'D'})
        ov::CheckInput(Letter(c));
    EXPECT_FALSE(ov::IsMoveKeyDown());
    // The arrows move in both states.
    ov::CheckInput(kDown);
    EXPECT_TRUE(ov::DirDown);

    ChatLineClosed();
    // DirDown is still set from the arrow above. W comes first and replaces it, so the check for S
    // can't pass on the old value.
    const std::pair<char, bool *> letters[] = {
        {'W', &ov::DirUp}, {'S', &ov::DirDown}, {'A', &ov::DirLeft}, {'D', &ov::DirRight}};
    for (auto [c, flag] : letters) {
        ov::CheckInput(Letter(c));
        EXPECT_TRUE(*flag) << c;
    }
}

TEST_F(Keys, ShiftTogglesWithAutorunAndHoldsWithout)
{
    // With autorun, two presses go on and then off again. Once chkDisableAutorun is ticked, the
    // same two presses leave the flag on.
    ov::CheckInput(ov::vbKeyShift);
    EXPECT_TRUE(ov::ShiftDown);
    ov::CheckInput(ov::vbKeyShift); // a key repeat toggles again
    EXPECT_FALSE(ov::ShiftDown);
    ov::frmOptions()->chkDisableAutorun->setCheckState(Qt::Checked);
    ov::CheckInput(ov::vbKeyShift);
    ov::CheckInput(ov::vbKeyShift);
    EXPECT_TRUE(ov::ShiftDown);
}

TEST_F(Keys, WhileAMapIsAwaitedKeysSetNothing)
{
    ChatLineClosed();
    ov::GettingMap = true;
    // The keys cover moving, attacking, running, picking up and two panels. The letters would act
    // here, as the chat line is closed, so GettingMap alone holds them back.
    for (int key : {kUp, int(ov::vbKeyControl), int(ov::vbKeyShift), int(ov::vbKeySpace), Letter('C'), Letter('Q')})
        ov::KeyDown(key, 0);
    EXPECT_FALSE(ov::IsMoveKeyDown());
    EXPECT_FALSE(ov::ControlDown);
    EXPECT_FALSE(ov::ShiftDown);
    EXPECT_TRUE(game.sent.empty());
    EXPECT_TRUE(ov::frmOV()->picLogout->isHidden());
}

TEST_F(Keys, ControlAttacks)
{
    ov::CheckInput(ov::vbKeyControl);
    EXPECT_TRUE(ov::ControlDown);
}

TEST_F(Keys, HotkeysNeedTheChatLineOffAndNoStaffBoxFocused)
{
    ov::FrmOV *ov = ov::frmOV();
    // WASD off: the chat line stays enabled and no letter acts.
    for (char c : {'E', 'O', 'R', 'C', 'T', 'G', 'Q', 'M', 'P', 'I'})
        ov::CheckInput(Letter(c));
    EXPECT_TRUE(game.sent.empty());
    EXPECT_TRUE(ov->picEquipment->isHidden());
    EXPECT_TRUE(ov->picLogout->isHidden());
    EXPECT_TRUE(ov::frmPM()->isHidden());

    ChatLineClosed();
    ov->show();
    ov::PutSetting("VisInv", "0");
    ov->activateWindow();
    QApplication::setActiveWindow(ov); // the offscreen platform activates a window on its first showing only
    // A widget inside a hidden parent can't take the focus, so the panel around the staff box is
    // shown first.
    ov->txtMapNum->parentWidget()->show();
    ov->txtMapNum->setFocus();
    QApplication::processEvents();
    // Stops the test here if the focus went elsewhere, because the next check would then say
    // nothing about the staff box.
    ASSERT_EQ(QApplication::focusWidget(), ov->txtMapNum);
    ov::CheckInput(Letter('I'));
    EXPECT_TRUE(ov->picOldInv->isHidden());
    ov->txtMapNum->parentWidget()->hide();
    // With the focus back on the window the same key opens the list, so it was the staff box that
    // held it back.
    ov->setFocus();
    ov::CheckInput(Letter('I'));
    EXPECT_FALSE(ov->picOldInv->isHidden());
    ov->hide();
}

TEST_F(Keys, PanelKeysShowOnePanelAndAskForItsData)
{
    ov::FrmOV *ov = ov::frmOV();
    ChatLineClosed();
    // One panel is open beforehand, so E has to close it as well as show its own. It sends no
    // request for that.
    ov->picPlayerStats->show();
    ov::CheckInput(Letter('E'));
    EXPECT_FALSE(ov->picEquipment->isHidden());
    EXPECT_TRUE(ov->picPlayerStats->isHidden());
    EXPECT_TRUE(game.sent.empty());

    ov::CheckInput(Letter('C'));
    EXPECT_FALSE(ov->picPlayerStats->isHidden());
    EXPECT_TRUE(ov->picEquipment->isHidden());
    ov::CheckInput(Letter('C')); // shown already: asks again all the same
    ov::CheckInput(Letter('P'));
    ov::CheckInput(Letter('P')); // shown already: nothing
    EXPECT_FALSE(ov->picPlayerSpells->isHidden());
    // The two presses of C give 17 twice, while the two presses of P give 120 once.
    EXPECT_EQ(Codes(), (Strings{"17", "17", "120"}));
    // 0x78 is 120. The request has no fields, so 0xED follows the code directly.
    EXPECT_EQ(game.sent[2], "\x78\xED");

    ov::CheckInput(Letter('Q'));
    EXPECT_FALSE(ov->picLogout->isHidden());
    ov::CheckInput(Letter('O'));
    EXPECT_TRUE(ov::frmOptions()->isVisible());
}

TEST_F(Keys, TradeKeyClosesAnOpenShopElseAsks)
{
    ChatLineClosed();
    // With no shop open the key asks the server, code 111. With one open it closes the window and
    // sends nothing, so the count stays at 1.
    ov::CheckInput(Letter('T'));
    EXPECT_EQ(Codes(), (Strings{"111"}));
    ov::frmOV()->picTradeWindow->show();
    ov::CheckInput(Letter('T'));
    EXPECT_EQ(game.sent.size(), 1u);
    EXPECT_TRUE(ov::frmOV()->picTradeWindow->isHidden());
}

TEST_F(Keys, TrainKeyOpensTrainingOnlyWithPointsLeft)
{
    ChatLineClosed();
    ov::FrmOV *ov = ov::frmOV();
    // The label's text decides what the key does: "0" gives the refusal line and "3" opens the
    // training panel. The stats request, 17, goes out even when there are no points.
    ov->lblPoints->setText("0");
    const QString before = ov->txtChat->toPlainText();
    ov::CheckInput(Letter('R'));
    EXPECT_EQ(Codes(), (Strings{"17"}));
    EXPECT_TRUE(ov->txtChat->toPlainText().endsWith("You have no skill points to train with!"));
    EXPECT_FALSE(ov::frmMenu()->isVisible());

    // The name becomes the first part of the menu's title, "Ostravale (Train)".
    ov::GameName = "Ostravale";
    ov->lblPoints->setText("3");
    ov::CheckInput(Letter('R'));
    EXPECT_TRUE(ov::frmMenu()->isVisible());
    EXPECT_FALSE(ov::frmMenu()->picTraining->isHidden());
    EXPECT_EQ(ov::frmMenu()->windowTitle(), "Ostravale (Train)");
    // Closes the menu again, since SetUp doesn't hide it for the next test.
    ov::frmMenu()->hide();
}

TEST_F(Keys, GuildKeyFillsThePanelByTheRanksRights)
{
    ChatLineClosed();
    ov::FrmOV *ov = ov::frmOV();
    // A stale name that has to go: the panel still opens, and the label comes out empty because
    // player 1 gets a guild only further down.
    ov->lblGuildName->setText("old");
    ov::CheckInput(Letter('G'));
    EXPECT_FALSE(ov->picPlayerGuild->isHidden());
    EXPECT_TRUE(ov->lblGuildName->text().isEmpty());

    ov::SetPlayerGuild(1, "Knights");
    // The access number picks the rank's record, so GuildRank[2] supplies both the name and the
    // rights. The status label joins the two as "Captain(2)".
    ov::SetPlayerGuildAccess(1, 2);
    ov::GuildRank[2] = ov::GuildRankRec{};
    ov::GuildRank[2].Name = "Captain";
    ov::GuildRank[2].Invite = 1;
    // Without the right to resign, cmdQuitGuild must be hidden; with Invite at 1, cmdInvite must
    // show.
    ov::GuildRank[2].Resign = 0;
    // Both buttons are shown beforehand, so finding them hidden proves that the key took them
    // away.
    ov->cmdQuitGuild->show();
    ov->cmdPromote->show();
    ov::CheckInput(Letter('G'));
    EXPECT_EQ(ov->lblGuildName->text(), "Knights");
    EXPECT_EQ(ov->lblGuildStatus->text(), "Captain(2)");
    EXPECT_TRUE(ov->cmdQuitGuild->isHidden());
    EXPECT_FALSE(ov->cmdInvite->isHidden());
    EXPECT_TRUE(ov->cmdPromote->isHidden());
    EXPECT_FALSE(ov->txtPlayerNameGuild->isHidden());
    // Clears the record again, because the rank table is global and would keep this rank after the
    // test.
    ov::GuildRank[2] = ov::GuildRankRec{};
}

TEST_F(Keys, MessageKeyOpensThePrivateWindowAndRemembersIt)
{
    ChatLineClosed();
    ov::CheckInput(Letter('M'));
    EXPECT_TRUE(ov::frmPM()->isVisible());
    // The open window is also stored as a setting, which outlasts the key press itself.
    EXPECT_EQ(ov::GetSetting("PMWindow"), "1");
}

TEST_F(Keys, InventoryKeyByTheInventoryKind)
{
    ChatLineClosed();
    game.UseSkin("[MAIN]\r\nMainWidth=12090\r\n");
    ov::FrmOV *ov = ov::frmOV();
    // Starts the window at the skin's own MainWidth, so the grid's growth is measured from a known
    // width: 12090 + 3310 = 15400 when open, and 12090 again when closed.
    ov::SetMainOuterWidth(12090);

    // The grid: the window grows by 3310 twips and back, exactly.
    ov::PutSetting("VisInv", "1");
    ov::CheckInput(Letter('I'));
    EXPECT_FALSE(ov->picInv->isHidden());
    EXPECT_EQ(ov::MainOuterWidth(), 12090 + 3310);
    ov::CheckInput(Letter('I'));
    EXPECT_TRUE(ov->picInv->isHidden());
    EXPECT_EQ(ov::MainOuterWidth(), 12090);

    // The list; a setting that is no number means the list too.
    for (const char *visInv : {"0", "grid"}) {
        ov::PutSetting("VisInv", visInv);
        ov->picOldInv->hide();
        ov->picEquipment->show();
        // The grid is shown here by hand, without the window having grown. The key must hide it
        // and still leave the width at 12090, not take 3310 off to reach 8780.
        ov->picInv->show();
        ov::CheckInput(Letter('I'));
        EXPECT_FALSE(ov->picOldInv->isHidden()) << visInv;
        EXPECT_TRUE(ov->picEquipment->isHidden()) << visInv;
        EXPECT_TRUE(ov->picInv->isHidden()) << visInv;
        EXPECT_EQ(ov::MainOuterWidth(), 12090) << visInv;
        // The list is filled when it opens, with 100 rows whichever setting led to it.
        EXPECT_EQ(ov->lstInv->count(), 100) << visInv;
    }
}

TEST_F(Keys, SpacePicksUpAndReadsTheSignToTheNorth)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::CheckInput(ov::vbKeySpace); // WASD off: nothing
    EXPECT_TRUE(game.sent.empty());

    ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
    // Puts a sign on the tile north of the player, so one press sends the pick-up, 32, followed by
    // the request for the sign, 134.
    ov::Map.Tile(5, 4).Type2 = 11;
    ov::CheckInput(ov::vbKeySpace);
    EXPECT_EQ(Codes(), (Strings{"32", "134"}));

    ov->picSign->show();
    // Moves the session's clock on, so the second pick-up isn't judged at the same moment as the
    // first.
    game.now += 300;
    ov::CheckInput(ov::vbKeySpace);
    // With a sign already open, Space closes it and asks for no other: a single 32 is added.
    EXPECT_EQ(Codes(), (Strings{"32", "134", "32"}));
    EXPECT_TRUE(ov->picSign->isHidden());

    // From the top row no sign is looked for.
    ov::SetPlayerY(1, 0);
    // The sign is on the player's own tile in row 0. There is no row to the north, and the tile
    // underfoot must not be read in its place, so 32 stays the last request.
    ov::Map.Tile(5, 0).Type = 11;
    game.now += 300;
    ov::CheckInput(ov::vbKeySpace);
    EXPECT_EQ(Codes().back(), "32");
}

TEST_F(Keys, EndTurnsAStandingPlayerClockwise)
{
    struct Case {
        int from, to;
    };
    // The four cases make one full turn, 2 to 0 to 3 to 1 and back to 2. The direction changes
    // locally at once, and each turn is also sent with its new value.
    for (Case c : {Case{2, 0}, Case{0, 3}, Case{3, 1}, Case{1, 2}}) {
        ov::SetPlayerDir(1, c.from);
        // Set before each release, so the check below proves that KeyUp clears it.
        ov::Editor.ShiftDown = true;
        ov::KeyUp(ov::vbKeyEnd, 0);
        EXPECT_EQ(ov::GetPlayerDir(1), c.to);
        EXPECT_FALSE(ov::Editor.ShiftDown);
    }
    EXPECT_EQ(Codes(), (Strings{"13 0", "13 3", "13 1", "13 2"}));
    // A player who is moving doesn't turn, so the four requests from the loop remain the total.
    ov::Player[1].Moving = 1;
    ov::KeyUp(ov::vbKeyEnd, 0);
    EXPECT_EQ(game.sent.size(), 4u);
}

TEST_F(Keys, ScreenshotsTakeTheFirstFreeNumber)
{
    // Numbers 0 and 2 are taken, so the gap at 1 is filled first. After that 0, 1 and 2 are all in
    // use and the next number is 3.
    game.app.Write("Screenshots/0.bmp", "x");
    game.app.Write("Screenshots/2.bmp", "x");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string file = ov::SaveScreenshot(picture);
    EXPECT_EQ(file, game.app.File("Screenshots/1.bmp"));
    EXPECT_EQ(QImage(QString::fromStdString(file)).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(ov::NextScreenshotNumber(), 3);

    // F12 takes exactly the game view, here where a skin put it: its corners
    // are the view's corners.
    ov::FrmOV *ov = ov::frmOV();
    ov->resize(640, 480);
    // Any place other than the usual one will do. A grab from fixed coordinates would then miss
    // the view.
    ov->picScreen->move(8, 8);
    QImage frame(ov->picScreen->size(), QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // Opposite corners get colours of their own, so a picture that is shifted or cut short by even
    // one pixel fails the checks below.
    frame.setPixel(0, 0, qRgb(255, 0, 0));
    frame.setPixel(frame.width() - 1, frame.height() - 1, qRgb(0, 255, 0));
    ov->picScreen->DrawOnBox(frame, frame.rect(), frame.rect());
    // The picture is taken when F12 is released, and it gets number 3, the next free one from
    // above.
    ov::KeyUp(ov::VirtualKeyOfF(12), 0);
    const QImage view(QString::fromStdString(game.app.File("Screenshots/3.bmp")));
    ASSERT_EQ(view.size(), ov->picScreen->size());
    EXPECT_EQ(view.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(view.pixelColor(view.width() - 1, view.height() - 1), QColor(0, 255, 0));
    // Moves the view back, so later tests find it in its usual place.
    ov->picScreen->move(11, 16);
}

TEST_F(Keys, QtKeysAsVirtualKeys)
{
    struct Case {
        int qt;
        Qt::KeyboardModifiers mods;
        int vk;
    };
    // Shift makes no difference to a letter: W is 87 either way. The keypad does matter for
    // digits, 7 being 55 on the main row and 103 on the pad, but not for Enter, which is 13 on
    // both. A shifted sign stands for its key, so "!" gives 49, the code of 1, and an unknown key
    // gives 0.
    const Case cases[] = {
        {Qt::Key_Up, {}, 38},         {Qt::Key_W, {}, 87},       {Qt::Key_W, Qt::ShiftModifier, 87},
        {Qt::Key_F2, {}, 113},        {Qt::Key_F12, {}, 123},    {Qt::Key_Insert, {}, 45},
        {Qt::Key_End, {}, 35},        {Qt::Key_Shift, {}, 16},   {Qt::Key_Control, {}, 17},
        {Qt::Key_Space, {}, 32},      {Qt::Key_7, {}, 55},       {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Exclam, {}, 49},     {Qt::Key_Return, {}, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ov::VirtualKeyOf(c.qt, c.mods), c.vk) << c.qt;
}

TEST_F(Keys, KeyEventsReachTheWindowOnceAndKeepTheHeldKeys)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->show();
    // With the chat line off, the arrow key isn't taken by the text field and reaches the window.
    ov->txtMSG->setEnabled(false);
    ov->setFocus();
    QApplication::processEvents();
    // Sends the events to the widget that has the focus, as real typing does, so they travel up
    // through its parents.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : ov;

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    EXPECT_TRUE(ov::DirLeft);
    EXPECT_TRUE(ov::IsKeyDown(kLeft));

    // A held key repeats presses; only the lifted key is a release.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &repeatUp);
    EXPECT_TRUE(ov::IsKeyDown(kLeft));

    // From direction 2 one End gives 0. Handling the same event twice would turn on to 3 and add a
    // second request.
    ov::SetPlayerDir(1, 2);
    QKeyEvent end(QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(target, &end);
    EXPECT_EQ(Codes(), (Strings{"13 0"})); // handled once, not at every stop up the window

    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    EXPECT_FALSE(ov::IsKeyDown(kLeft));

    // Losing the focus lets every key go.
    ov::SetKeyDown(kRight, true);
    QEvent away(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &away);
    EXPECT_FALSE(ov::IsKeyDown(kRight));
    ov->hide();
}

} // namespace

namespace {

TEST_F(Keys, MashingEveryKeyLeavesAtMostOneDirectionAndAPlayableWindow)
{
    ChatLineClosed();
    ov::PutSetting("VisInv", "0");
    game.UseSkin("[MAIN]\r\nMainWidth=12000\r\n");
    for (int round = 0; round < 3; ++round)
        for (int key = 0; key < 256; ++key) {
            if (key == ov::VirtualKeyOfF(11) || key == ov::VirtualKeyOfF(12))
                continue; // screenshots have their own test
            ov::KeyDown(key, round);
            // Checked while the key is still down, when a direction that failed to clear the one
            // before it would make the sum 2.
            EXPECT_LE(int(ov::DirUp) + ov::DirDown + ov::DirLeft + ov::DirRight, 1) << key;
            ov::KeyUp(key, round);
        }
    ov::frmPM()->hide();
    ov::frmOptions()->hide();
    ov::frmMenu()->hide();
    // The flags still answer the keys.
    ov::CheckInput(kUp);
    EXPECT_TRUE(ov::DirUp);
    // No Errors.txt means that no key made the program report an error; if there is one, its text
    // is printed with the failure.
    EXPECT_FALSE(game.app.Exists("Errors.txt")) << game.app.Read("Errors.txt");
}

} // namespace
