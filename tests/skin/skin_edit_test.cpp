// GUI-edit mode on the game window, through the controls' own mouse events: a
// right-button drag moves a control inside its container and the release
// writes its keys in the container's units; the size prompts and what they
// do with answers that are no size; the shop slots move the shop window; the
// chat box width; and nothing of it outside the mode.
#include "core/database.h"
#include "gameplay/frm_ov.h"
#include "platform/input_box.h"
#include "skin/skin_edit.h"
#include "skin/skin_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <optional>
#include <string>
#include <vector>

namespace {

// Runs each test on the real game window with GUI-edit mode on. A test queues replies in
// `answers`, sends mouse events through Drag, then checks three results: the control's geometry,
// the prompts collected in `asked`, and the keys that Key reads back from the skin's ini file.
class MainLayoutEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.UseSkin("[GENERAL]\r\nDebug=1\r\n");
        ov::SkinDebug = "1";
        ov::frmOV()->show();
        // Stands in for the input box, so no dialog waits for a person. Each prompt is recorded as
        // "prompt|title|default" and uses up the first queued answer; with the queue empty it
        // returns nullopt, which counts as a cancel.
        ov::SetInputBoxHandler([this](const std::string &prompt, const std::string &title, const std::string &def) {
            asked.push_back(prompt + "|" + title + "|" + def);
            std::optional<std::string> a = answers.empty() ? std::nullopt : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return a;
        });
    }
    void TearDown() override
    {
        ov::SkinDebug = "0";
        // The handler captures `this`, so it has to go before the fixture is destroyed.
        ov::SetInputBoxHandler({});
        ov::frmOV()->hide();
    }

    // A press with `button` at the control's corner, moves by (dx, dy) in two
    // steps, and the release, all with the given modifiers.
    static void Drag(QWidget *target, int dx, int dy, Qt::MouseButton button = Qt::RightButton,
                     Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF local(1, 1);
        // The path is kept in global coordinates because the target may move under the pointer
        // during the drag; a local path would shift along with it.
        const QPointF start = target->mapToGlobal(local);
        auto send = [&](QEvent::Type type, QPointF global, Qt::MouseButtons held) {
            // The local position is worked out afresh for each event from where the target is now.
            // As Qt has it, a move names no button of its own and carries the pressed one only in
            // `held`.
            QMouseEvent e(type, target->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, mods);
            QApplication::sendEvent(target, &e);
        };
        send(QEvent::MouseButtonPress, start, button);
        send(QEvent::MouseMove, start + QPointF(dx / 2, dy / 2), button);
        send(QEvent::MouseMove, start + QPointF(dx, dy), button);
        // Qt's held buttons leave out the one just released, hence NoButton here.
        send(QEvent::MouseButtonRelease, start + QPointF(dx, dy), Qt::NoButton);
    }
    std::string Key(const char *section, const std::string &key) const
    {
        // Reads the file at every call, so it sees what the last release wrote. The tests take an
        // empty string to mean that the key is not there.
        return ov::GetVar(ov::SkinIni(), section, key);
    }

    ovtest::GameSession game;
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> asked;
};

TEST_F(MainLayoutEdit, ARightDragMovesAToolbarButtonAndWritesItsFourKeysInPixels)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->imgStats->setGeometry(100, 50, 40, 20);
    // Empties the record of requests, so that those checked below can only come from the drags.
    game.ClearSent();
    Drag(ov->imgStats, 30, 12);
    // 100 + 30 and 50 + 12; the keys below hold the same pixel numbers, unscaled.
    EXPECT_EQ(ov->imgStats->pos(), QPoint(130, 62));
    EXPECT_EQ(Key("MAIN", "StatsButtonTop"), "62");
    EXPECT_EQ(Key("MAIN", "StatsButtonLeft"), "130");
    EXPECT_EQ(Key("MAIN", "StatsButtonHeight"), "20");
    EXPECT_EQ(Key("MAIN", "StatsButtonWidth"), "40");
    EXPECT_TRUE(game.Requests().empty()) << "the button's own action does not run";
    EXPECT_TRUE(asked.empty());

    // The left button still works the button and moves nothing.
    Drag(ov->imgStats, 30, 12, Qt::LeftButton);
    EXPECT_EQ(ov->imgStats->pos(), QPoint(130, 62));
    EXPECT_EQ(ovtest::RequestTexts(game.Requests()), std::vector<std::string>{"17"});
}

TEST_F(MainLayoutEdit, SizePromptsTakeOnlyWholeSizesAndTheirModifierAlone)
{
    ov::FrmOV *ov = ov::frmOV();
    struct Case {
        Qt::KeyboardModifiers mods;
        std::optional<std::string> answer;
        std::string asked; // "" when no prompt
        QSize size;
    };
    // Shift alone asks for the width and Ctrl alone for the height, with the present size as
    // default. A cancel, an empty text, a negative, a fraction, a word or 99999 leaves 40 x 20 as
    // it was, while " 45 " is accepted despite its spaces.
    const Case cases[] = {
        {Qt::ShiftModifier, "60", "Width?|OV Client|40", {60, 20}},
        {Qt::ControlModifier, "33", "Height?|OV Client|20", {40, 33}},
        {Qt::ShiftModifier | Qt::ControlModifier, "60", "", {40, 20}},
        {Qt::AltModifier, "60", "", {40, 20}},
        {Qt::ShiftModifier, std::nullopt, "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, "", "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, "-5", "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, "abc", "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, "2.5", "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, "99999", "Width?|OV Client|40", {40, 20}},
        {Qt::ShiftModifier, " 45 ", "Width?|OV Client|40", {45, 20}},
    };
    for (const Case &c : cases) {
        // Put back for each case, since an accepted answer resizes the button and the next default
        // would differ.
        ov->imgQuit->setGeometry(10, 10, 40, 20);
        asked.clear();
        answers = {c.answer};
        // A drag of no distance keeps the place at (10, 10), so only the answer can change the
        // geometry.
        Drag(ov->imgQuit, 0, 0, Qt::RightButton, c.mods);
        const std::string what = c.answer.value_or("(cancel)");
        EXPECT_EQ(asked.empty() ? "" : asked.front(), c.asked) << what;
        EXPECT_EQ(ov->imgQuit->size(), c.size) << what;
        // The place (and size as it is now) is written whatever the answer.
        EXPECT_EQ(Key("MAIN", "QuitButtonWidth"), std::to_string(c.size.width())) << what;
        EXPECT_EQ(Key("MAIN", "QuitButtonTop"), "10") << what;
    }
    // Labels of the vitals write four keys but never ask.
    asked.clear();
    Drag(ov->lblHP, 0, 0, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(Key("MAIN", "HPWidth").empty());
}

TEST_F(MainLayoutEdit, PanelControlsWriteTwipsStayInTheirPanelAndUseTheirSections)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->picPlayerStats->show();
    ov->picPlayerStats->setGeometry(600, 100, 100, 120);
    ov->lblSTR->setGeometry(10, 10, 30, 12);
    Drag(ov->lblSTR, 500, 500); // far beyond the panel
    // The label stops at the panel's far edges: 100 - 30 = 70 across and 120 - 12 = 108 down.
    EXPECT_EQ(ov->lblSTR->pos(), QPoint(70, 108));
    // Inside this panel the keys are in twips, 15 to the pixel: 70 * 15 = 1050 and 108 * 15 =
    // 1620.
    EXPECT_EQ(Key("MAIN", "StrLeft"), "1050");
    EXPECT_EQ(Key("MAIN", "StrTop"), "1620");
    EXPECT_TRUE(Key("MAIN", "StrWidth").empty()) << "a statistics label writes its place only";

    ov->picEquipment->show();
    ov->picEquip[4]->setGeometry(4, 6, 32, 32);
    Drag(ov->picEquip[4], 0, 0);
    // Twips again: 6 * 15 = 90, 4 * 15 = 60 and 32 * 15 = 480.
    EXPECT_EQ(Key("MAIN", "Equip4Top"), "90");
    EXPECT_EQ(Key("MAIN", "Equip4Left"), "60");
    EXPECT_EQ(Key("MAIN", "Equip4Height"), "480");
    EXPECT_EQ(Key("MAIN", "Equip4Width"), "480");

    ov->picTradeWindow->show();
    ov->imgFix->show();
    ov->imgFix->setGeometry(12, 14, 30, 16);
    Drag(ov->imgFix, 0, 0);
    // The shop window's controls have their own section and stay in pixels: 14 is written, not
    // 210.
    EXPECT_EQ(Key("Trade", "FixTop"), "14");
    EXPECT_EQ(Key("Trade", "FixWidth"), "30");
    EXPECT_TRUE(Key("MAIN", "FixTop").empty());
}

TEST_F(MainLayoutEdit, AShopSlotMovesTheShopWindowAndWritesItsPlace)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->picTradeWindow->show();
    ov->picTradeWindow->move(40, 30);
    auto *slot = new QWidget(ov->picTradeWindow);
    slot->setGeometry(20, 20, 32, 32);
    slot->show();
    // The slot is made here, so the edit handling has to be attached to it by hand before the
    // drag.
    ov::InstallShopSlotEdit(slot);
    Drag(slot, 16, 8);
    EXPECT_EQ(slot->pos(), QPoint(20, 20)) << "the slot keeps its place in the window";
    // The window takes up the whole drag: 40 + 16 = 56 and 30 + 8 = 38, written in pixels.
    EXPECT_EQ(ov->picTradeWindow->pos(), QPoint(56, 38));
    EXPECT_EQ(Key("MAIN", "TradeTop"), "38");
    EXPECT_EQ(Key("MAIN", "TradeLeft"), "56");
    // The shop window is the slot's parent and would otherwise keep it after this test.
    delete slot;
}

TEST_F(MainLayoutEdit, CtrlOnTheChatBoxAsksForTheChatWidth)
{
    ov::FrmOV *ov = ov::frmOV();
    const int before = ov->txtChat->width();
    answers = {std::nullopt};
    // The second argument is the modifier mask: 2 is Ctrl, and 3 further down is Shift with Ctrl.
    ov->txtChat_MouseDown(1, 2, 5, 5);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Width?|OV Client|") << "no stored width: an empty default";
    EXPECT_EQ(ov->txtChat->width(), before);
    // Even a cancelled prompt writes the present width, which is why the next prompt offers it as
    // its default.
    EXPECT_EQ(Key("MAIN", "ChatboxWidth"), std::to_string(before));

    answers = {"300"};
    ov->txtChat_MouseDown(2, 2, 5, 5);
    EXPECT_EQ(asked.back(), "Width?|OV Client|" + std::to_string(before));
    EXPECT_EQ(ov->txtChat->width(), 300);
    EXPECT_EQ(Key("MAIN", "ChatboxWidth"), "300");

    // Shift and Ctrl together, or no GUI-edit mode: no prompt.
    asked.clear();
    ov->txtChat_MouseDown(1, 3, 5, 5);
    ov::SkinDebug = "0";
    ov->txtChat_MouseDown(1, 2, 5, 5);
    EXPECT_TRUE(asked.empty());
}

TEST_F(MainLayoutEdit, OutsideTheModeNothingMovesOrIsWritten)
{
    ov::SkinDebug = "0";
    ov::FrmOV *ov = ov::frmOV();
    ov->imgStats->setGeometry(100, 50, 40, 20);
    ov->lblHP->setGeometry(10, 10, 40, 12);
    game.ClearSent();
    Drag(ov->imgStats, 30, 12);
    Drag(ov->lblHP, 30, 12);
    EXPECT_EQ(ov->imgStats->pos(), QPoint(100, 50));
    EXPECT_EQ(ov->lblHP->pos(), QPoint(10, 10));
    EXPECT_TRUE(Key("MAIN", "StatsButtonTop").empty());
    EXPECT_TRUE(Key("MAIN", "HPTop").empty());
    // Two drags but one request: it comes from the button, and the label sends none.
    EXPECT_EQ(ovtest::RequestTexts(game.Requests()), std::vector<std::string>{"17"}) << "the right button acts";
}

} // namespace
