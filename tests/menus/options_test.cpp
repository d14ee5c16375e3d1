// The options window: Ok stores exactly its nineteen keys (two with their own
// spellings) and sends the blocked-PMs state; Cancel reads the stored values
// back into the controls, fitting what a control cannot hold; the frame-rate
// bar's presses, through the window's own mouse events.
#include "core/database.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "menus/options_settings.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace {

// Drives the options window through its own buttons, labels and mouse events, then looks at where
// the result lands: data.ini, globals such as FPSLock, the controls, and the requests caught by
// the game session. The tests use the window that ov::frmOptions() hands out and set the control
// values they depend on themselves. SetUp shows it because a child widget counts as visible only
// inside a shown window; TearDown hides it and goes back to page 0. Bar and knob positions are
// compared in twips, 15 to a pixel, while Qt works in pixels.
class Options : public ::testing::Test {
protected:
    void SetUp() override { o->show(); }
    void TearDown() override
    {
        o->hide();
        ov::ShowOptionsPage(0);
    }

    // The key names of data.ini [SETTINGS], in file order.
    std::vector<std::string> Keys() const
    {
        // Lines without '=' such as the [SETTINGS] header are skipped, and cutting at '=' also
        // drops the '\r' that ends a line.
        std::vector<std::string> keys;
        std::string text = game.app.Read("data.ini");
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            // A last line without a newline ends at the end of the text; pos then passes the size
            // and the loop stops.
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(pos, end - pos);
            if (const size_t eq = line.find('='); eq != std::string::npos)
                keys.push_back(line.substr(0, eq));
            pos = end + 1;
        }
        return keys;
    }

    static void Press(QWidget *w, int x)
    {
        // sendEvent delivers the press before it returns, so the caller can check the outcome at
        // once. x is in pixels.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, 1), QPointF(x, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    int KnobLeft() const { return o->imgRenderValue->x() * 15; }

    ovtest::GameSession game;
    ov::FrmOptions *o = ov::frmOptions();
};

TEST_F(Options, OkWritesTheNineteenKeysWithTheirSpellingsAndSendsTheBlockedPMs)
{
    // The file starts without keys, so each key found afterwards was written by Ok.
    game.app.Write("data.ini", "[SETTINGS]\r\n");
    for (QCheckBox *box : o->findChildren<QCheckBox *>())
        ov::SetCheckValue(box, 1);
    // These boxes leave the common 1, so a value stored under the wrong key shows up; 2 is the
    // grey state and must be stored as it is.
    ov::SetCheckValue(o->chkBlockPMs, 0);
    ov::SetCheckValue(o->chkWASD, 0);
    ov::SetCheckValue(o->chkHPBar, 2);
    ov::SetScrollValue(o->scrlVolume, 77);
    ov::SetFrameRate(6);
    // The run flag and the chat line start opposite to what Ok must leave behind, so the last
    // checks can't pass by chance.
    ov::ShiftDown = true;
    ov::frmOV()->txtMSG->setEnabled(false);
    game.ClearSent();

    o->cmdOptionsOk->click();

    const std::vector<std::string> expected = {
        "BlockPMS", "ItemDesc", "HpBar", "Music",   "DisableNight", "DisableAutorun", "ChatBubble",
        "NpcName",  "PMWindow", "SFX",   "FPS",     "VisInv",       "Maximize",       "LogChat",
        "PlayerNames", "FPSLock", "Volume", "ChatTimestamps", "WASD"};
    EXPECT_EQ(Keys(), expected);
    // Read with another spelling than the file holds (BlockPMs against BlockPMS), so this also
    // needs a lookup that ignores case.
    EXPECT_EQ(ov::GetSetting("BlockPMs"), "0");
    EXPECT_EQ(ov::GetSetting("HPBar"), "2");
    EXPECT_EQ(ov::GetSetting("WASD"), "0");
    EXPECT_EQ(ov::GetSetting("Music"), "1");
    EXPECT_EQ(ov::GetSetting("FPSLock"), "6");
    EXPECT_EQ(ov::GetSetting("Volume"), "77");
    // Exactly one request goes out, and its 0 is the state of chkBlockPMs.
    EXPECT_EQ(ovtest::RequestTexts(game.Requests()), std::vector<std::string>{"89 0"});
    EXPECT_FALSE(ov::ShiftDown) << "a ticked Disable Autorun stops the run";
    EXPECT_TRUE(ov::frmOV()->txtMSG->isEnabled()) << "without WASD the chat line stays open";
    EXPECT_TRUE(o->isHidden());
}

TEST_F(Options, CancelRestoresTheStoredValuesFittedToTheControls)
{
    // Each value tests one kind of fitting: too large (7, 999), negative (-2, -3), a fraction, no
    // number at all, and a leading blank.
    game.app.Write("data.ini", "[SETTINGS]\r\nWASD=1\r\nChatTimestamps=1\r\nMusic=7\r\nSFX=-2\r\nHPBar=1.5\r\n"
                               "ItemDesc=-3\r\nBlockPMs=abc\r\nNpcName= 2\r\nFPSLock=6\r\nVolume=999\r\n");
    for (QCheckBox *box : o->findChildren<QCheckBox *>())
        ov::SetCheckValue(box, 0);
    // This box starts ticked, so the 0 expected below must come from the stored -3.
    ov::SetCheckValue(o->chkItemDescriptions, 1);
    ov::SetFrameRate(2);
    ov::SetScrollValue(o->scrlVolume, 10);
    game.ClearSent();

    o->cmdOptionsCancel->click();

    EXPECT_EQ(ov::CheckValue(o->chkWASD), 1);
    EXPECT_EQ(ov::CheckValue(o->chkTimestamps), 1);
    EXPECT_EQ(ov::CheckValue(o->chkMusic), 2) << "7 is more than a box holds";
    EXPECT_EQ(ov::CheckValue(o->chkSFX), 0);
    EXPECT_EQ(ov::CheckValue(o->chkHPBar), 2) << "1.5 rounds half to even";
    EXPECT_EQ(ov::CheckValue(o->chkNpcName), 2);
    EXPECT_EQ(ov::CheckValue(o->chkItemDescriptions), 0);
    EXPECT_EQ(ov::CheckValue(o->chkBlockPMs), 0);
    EXPECT_EQ(ov::CheckValue(o->chkDisableNight), 0) << "a missing key reads as 0";
    EXPECT_EQ(ov::FPSLock, 6);
    // 1560 twips is pixel 104, the knob's place for rate 6.
    EXPECT_EQ(KnobLeft(), 1560);
    EXPECT_EQ(o->scrlVolume->value(), 255);
    EXPECT_EQ(o->lblVolume->text(), "255");
    EXPECT_TRUE(game.Requests().empty()) << "Cancel sends nothing";
    EXPECT_TRUE(o->isHidden());

    // A stored frame rate that is no knob place sets the rate and leaves the knob.
    for (const auto &[stored, rate] : {std::pair{"", 0}, std::pair{"300", 255}, std::pair{"06", 6},
                                       std::pair{"-4", 0}}) {
        // Rate 3 puts the knob at 720, where it must stay. "06" gives rate 6 but does not move the
        // knob, although "6" moved it to 1560 above: the stored text decides, not its number.
        ov::SetFrameRate(3);
        ov::PutSetting("FPSLock", stored);
        // A stored 0 comes back as 1 on the volume bar, just as 999 came back as 255.
        ov::PutSetting("Volume", "0");
        ov::OptionsCancel();
        EXPECT_EQ(ov::FPSLock, rate) << stored;
        EXPECT_EQ(KnobLeft(), 720) << stored;
        EXPECT_EQ(o->scrlVolume->value(), 1);
    }
}

TEST_F(Options, TheFrameRateBarMapsPressesToSettings)
{
    ov::ShowOptionsPage(1);
    struct Case {
        int twips;   // press on the bar
        int setting; // 0: nothing changes
    };
    // The accepted stretches have gaps between them: 75 still gives 1 and 90 gives nothing, 1850
    // still gives 7 and 1900 nothing.
    const Case cases[] = {{0, 1},    {75, 1},    {90, 0},    {300, 2},   {375, 2},  {600, 3},  {900, 4},
                          {1200, 5}, {1500, 6},  {1575, 6},  {1800, 7},  {1850, 7}, {1900, 0}, {2100, 8},
                          {2160, 8}};
    for (const Case &c : cases) {
        // Starting from 5 makes a press in a gap recognisable, since rate and knob must both stay
        // at 5.
        ov::SetFrameRate(5);
        // The division drops the remainder: 1850 becomes pixel 123, which is 1845 twips.
        Press(o->imgRenderBar, c.twips / 15);
        const int want = c.setting ? c.setting : 5;
        EXPECT_EQ(ov::FPSLock, want) << c.twips;
        EXPECT_EQ(KnobLeft(), ov::RenderKnobLeft(want)) << c.twips;
    }
    // Past the last table entry the bar still gives 8. A press on the knob has its own limit: 120
    // gives 1, 135 gives 0.
    EXPECT_EQ(ov::FrameRateOfBarPress(2500), 8);
    EXPECT_EQ(ov::FrameRateOfKnobPress(120), 1);
    EXPECT_EQ(ov::FrameRateOfKnobPress(135), 0);

    // "reset default" gives 4 whatever the bar showed.
    ov::SetFrameRate(8);
    // Starting at 8 forces both the rate and the knob to move.
    emit o->lblResetDefault->clicked();
    EXPECT_EQ(ov::FPSLock, 4);
    EXPECT_EQ(KnobLeft(), 960);
}

TEST_F(Options, TheTabsShowOnePageAtATime)
{
    emit o->lblOptions[1]->clicked();
    EXPECT_TRUE(o->picOptions[1]->isVisible());
    EXPECT_FALSE(o->picOptions[0]->isVisible());
    emit o->lblOptions[0]->clicked();
    EXPECT_TRUE(o->picOptions[0]->isVisible());
    EXPECT_FALSE(o->picOptions[1]->isVisible());
}

} // namespace
