// Typed counts, the drop dialog's amount in both modes, and the dialog
// window sending its one drop.
#include "net/requests_player.h"
#include "panels/amounts.h"
#include "panels/frm_drop.h"
#include "panels_fixture.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using paneltest::PanelsTest;
using paneltest::Strings;

// The accepted range is 1 to 2147483646, one below the largest int32_t. Leading zeros are allowed,
// so "007" gives 7, but a blank, sign, point or exponent refuses the whole text.
TEST(Amounts, TypedCountsAreWholeNumbersInDecimalWithinBounds)
{
    const std::pair<const char *, std::optional<int32_t>> cases[] = {
        {"7", 7},           {"007", 7},          {"2147483646", 2147483646},
        {"2147483647", std::nullopt},            {"99999999999999999999", std::nullopt},
        {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1e2", std::nullopt}, {"+3", std::nullopt},
        {"2.5", std::nullopt}, {"-3", std::nullopt}, {"0", std::nullopt}, {"000", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"5x", std::nullopt}, {"1e10", std::nullopt},
    };
    for (const auto &[text, count] : cases)
        EXPECT_EQ(ov::CountFromText(text), count) << '"' << text << '"';
    // A purchase stops at 32767.
    EXPECT_EQ(ov::WholeAmount("32767", ov::kMaxBuyCount), 32767);
    // The bound itself is still accepted; the first number above it gives no value at all and is
    // not cut down to the bound.
    EXPECT_EQ(ov::WholeAmount("32768", ov::kMaxBuyCount), std::nullopt);
}

// The steps run on one choice, each starting from the amount the last one left.
TEST(Amounts, StepButtonsStayWithinOneAndTheAmountHeld)
{
    ov::DropChoice c;
    ov::DropRefreshAmount(c, 250);
    EXPECT_EQ(c.amount, 1);
    // Each pair is a step and the amount after it. With 250 held, 1 + 1000 stops at 250 and 250 -
    // 1000 stops at 1; then 1 + 10 + 100 - 10 gives 101.
    const std::pair<int32_t, int32_t> steps[] = {{1000, 250}, {-1000, 1}, {-1, 1}, {10, 11}, {100, 111}, {-10, 101}};
    for (auto [delta, amount] : steps) {
        ov::DropStep(c, delta, 250);
        EXPECT_EQ(c.amount, amount) << delta;
    }
    // Nothing held: the amount stays 1.
    ov::DropStep(c, 1000, 0);
    EXPECT_EQ(c.amount, 1);
    // A step can not overflow.
    c.amount = 2147483600;
    // 2147483600 + 1000 does not fit in an int32_t, so the sum has to be limited without first
    // being formed in that type.
    ov::DropStep(c, 1000, 2147483647);
    EXPECT_EQ(c.amount, 2147483647);
}

TEST(Amounts, TypedDropAmountsGiveOneDropOrARefusal)
{
    using ov::DropVerdict;
    // One typed text against one amount held, with the verdict and the state it leaves.
    struct Case {
        const char *typed;
        int32_t held;
        DropVerdict verdict;
        int32_t amount;     // sent when the verdict is Send
        const char *status; // the status line afterwards
    };
    // Kept in a named string because the rows store its c_str() pointer, which must stay valid
    // until the loop ends.
    const std::string nice = "Nice Try! You Dont Have That Much Gold.";
    // Typed drops are read more loosely than counts: blanks and exponents pass, and halves go to
    // the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.4 rounds to 0 and is refused.
    // 2147483647 can be read and is merely more than is held, while 2147483648 is refused as text.
    const Case cases[] = {
        {"250", 250, DropVerdict::Send, 250, ""},
        {"2.5", 250, DropVerdict::Send, 2, ""},
        {"3.5", 250, DropVerdict::Send, 4, ""},
        {" 5", 250, DropVerdict::Send, 5, ""},
        {"1e2", 250, DropVerdict::Send, 100, ""},
        {"300", 250, DropVerdict::Stay, 0, nice.c_str()},
        {"2147483647", 250, DropVerdict::Stay, 0, nice.c_str()},
        {"", 250, DropVerdict::RefuseBox, 0, ""},
        {"-3", 250, DropVerdict::RefuseBox, 0, ""},
        {"0", 250, DropVerdict::RefuseBox, 0, ""},
        {"abc", 250, DropVerdict::RefuseBox, 0, ""},
        {"0.4", 250, DropVerdict::RefuseBox, 0, ""},
        {"2147483648", 250, DropVerdict::RefuseBox, 0, ""},
        // Nothing held any more: a bad text is still refused, 0 is told below.
        {"abc", 0, DropVerdict::RefuseBox, 0, ""},
        {"-5", 0, DropVerdict::RefuseBox, 0, ""},
        {"0", 0, DropVerdict::Stay, 0, ov::kDropInvalidAmount},
        {"3", 0, DropVerdict::Stay, 0, "Nice Try! You Dont Have That Much Gold."},
    };
    for (const Case &k : cases) {
        // A new choice for each row, since DropConfirm changes the text and the status.
        ov::DropChoice c;
        c.typedMode = true;
        c.text = k.typed;
        const ov::DropOutcome out = ov::DropConfirm(c, k.held, "Gold");
        EXPECT_EQ(out.verdict, k.verdict) << k.typed << " of " << k.held;
        // The amount is compared for Send alone; the table's 0 in other rows is a filler.
        if (k.verdict == DropVerdict::Send) {
            EXPECT_EQ(out.amount, k.amount) << k.typed;
        }
        EXPECT_EQ(c.status, k.status) << k.typed;
        // A typed amount that was read leaves "0" in the box, ready for another.
        if (k.verdict != DropVerdict::RefuseBox && std::string(k.status) != ov::kDropInvalidAmount) {
            EXPECT_EQ(c.text, "0") << k.typed;
        }
    }
}

// typedMode keeps its default here, so the unreadable text must neither cause a refusal nor change
// the amount.
TEST(Amounts, ButtonModeSendsItsAmountWhateverTheText)
{
    ov::DropChoice c;
    c.amount = 7;
    c.text = "rubbish";
    const ov::DropOutcome out = ov::DropConfirm(c, 250, "Gold");
    EXPECT_EQ(out.verdict, ov::DropVerdict::Send);
    EXPECT_EQ(out.amount, 7);
}

TEST_F(PanelsTest, DropDialogShowsItsChoiceAndSendsOneDrop)
{
    // Slot 3 holds 250 gold; both numbers return below, in the "1/250" label and the packet's slot
    // field.
    Hold(3, paneltest::kGold, 250);
    ov::FrmDrop &dialog = *ov::LoadDropDialog(3);
    EXPECT_EQ(dialog.windowTitle().toStdString(), ov::GameName + " (Drop Item)");
    EXPECT_EQ(dialog.lblName->text(), "Gold");
    EXPECT_EQ(dialog.lblAmount->text(), "1/250");
    EXPECT_FALSE(dialog.txtAmount->isEnabled());
    EXPECT_EQ(dialog.txtAmount->text(), "1");
    // Nine digits reach at most 999999999, which fits in an int32_t.
    EXPECT_EQ(dialog.txtAmount->maxLength(), 9);

    // From 1 the step would give 1001, so it stops at the 250 held.
    dialog.cmdPlus[3]->click(); // + 1000
    EXPECT_EQ(dialog.lblAmount->text(), "250/250");
    dialog.cmdMinus[1]->click(); // - 10
    EXPECT_EQ(dialog.lblAmount->text(), "240/250");

    // Typed mode: the steps are disabled and the text box takes the amount.
    dialog.optText->click();
    EXPECT_TRUE(dialog.txtAmount->isEnabled());
    EXPECT_FALSE(dialog.cmdPlus[0]->isEnabled());
    dialog.txtAmount->setText("300");
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.lblStatus->text(), "Nice Try! You Dont Have That Much Gold.");
    EXPECT_EQ(dialog.txtAmount->text(), "0");
    dialog.txtAmount->setText("abc");
    dialog.cmdOK->click();
    // Must stop the test when no message was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(game.app.messages.empty());
    EXPECT_EQ(game.app.messages.back().prompt, ov::kDropAmountRefusal);
    // Covers both refused attempts, the one told in the status line and the one told in a message
    // box.
    EXPECT_TRUE(Sent().empty());

    // Back to the buttons: the chosen amount and the text are kept; the
    // text is not looked at.
    dialog.OptAdd->click();
    EXPECT_EQ(dialog.lblAmount->text(), "240/250");
    EXPECT_EQ(dialog.txtAmount->text(), "abc");
    dialog.cmdOK->click();
    // Code 33, slot 3, amount 240. Comparing the whole list also proves that the drop was sent
    // once.
    EXPECT_EQ(Sent(), Strings{"33 3 240"});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Comes last, since the dialog reference must not be used after the unload.
    ov::UnloadDropDialog();
}

TEST_F(PanelsTest, DropDialogCancelSendsNothing)
{
    Hold(3, paneltest::kGold, 250);
    ov::FrmDrop &dialog = *ov::LoadDropDialog(3);
    dialog.cmdCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(Sent().empty());
    ov::UnloadDropDialog();
    // A new showing starts again in button mode with 1.
    ov::FrmDrop *again = ov::LoadDropDialog(3);
    // Checked on a newly loaded dialog, so nothing chosen in the cancelled one may carry over.
    EXPECT_TRUE(again->OptAdd->isChecked());
    EXPECT_EQ(again->lblAmount->text(), "1/250");
    ov::UnloadDropDialog();
}

} // namespace
