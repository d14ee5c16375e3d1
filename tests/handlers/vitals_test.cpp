// Vitals and experience as the server sends them: the record, the labels,
// their colours and the skin's bar pictures.
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "skin/skin_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace {

// Gives a one-byte message code, also for values above 127 such as 168.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

QColor Fore(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// kSkinText has to match the FontColor that SetUp gives the skin. The other two are the warning
// colours for low values.
const QColor kSkinText(1, 2, 3), kYellow(255, 255, 0), kRed(255, 0, 0);

class Vitals : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The colour is set in the skin text and in the global as well, so the labels' normal
        // colour is known whichever of the two is read.
        game.UseSkin("[MAIN]\r\nFontColor=1,2,3\r\n");
        ov::FontColor = "1,2,3";
        // Bar picture n is n * 10 pixels wide, so the bar's size tells which one was loaded.
        for (const char *folder : {"hp", "mp"})
            for (int n = 1; n <= 10; ++n) {
                const std::string rel = std::string("GUI/Test/") + folder + "/" + std::to_string(n) + ".bmp";
                // The empty file is written first because QImage::save creates no folders by
                // itself. The picture then replaces it.
                game.app.Write(rel, "");
                QImage bar(n * 10, 14, QImage::Format_RGB32);
                bar.fill(Qt::red);
                bar.save(QString::fromStdString(game.app.File(rel)), "BMP");
            }
    }
    ovtest::GameSession game;
};

// The percentage is cut, not rounded: 45 of 120 is 37.5 and shows as 37%. Its tens choose the bar,
// with 1 as the least, so 37 gives bar 3 and -5 gives bar 1. Up to 10% the text is red, up to 20%
// yellow, and above that in the skin's colour.
TEST_F(Vitals, HitPointsSetTheRecordLabelsColourAndBar)
{
    struct Case {
        const char *max, *value;
        const char *text, *percent;
        // Number of the expected picture. The check multiplies it by 10 to get the width.
        int bar;
        QColor colour;
    };
    const Case cases[] = {
        {"120", "45", "45/120", "37%", 3, kSkinText},
        {"100", "20", "20/100", "20%", 2, kYellow},
        {"100", "21", "21/100", "21%", 2, kSkinText},
        {"100", "11", "11/100", "11%", 1, kYellow},
        {"100", "10", "10/100", "10%", 1, kRed},
        {"100", "29", "29/100", "29%", 2, kSkinText}, // exact: 29, not 28
        {"50", "80", "50/50", "100%", 10, kSkinText},  // above the maximum: the maximum
        {"100", "-5", "-5/100", "-5%", 1, kRed},
        {"100", "99", "99/100", "99%", 9, kSkinText},
    };
    ov::FrmOV *ov = ov::frmOV();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.max) + " " + c.value);
        // The maximum comes first in the message, before the current value.
        ASSERT_TRUE(game.Feed(Code(168), {c.max, c.value}));
        EXPECT_EQ(ov::GetPlayerMaxHP(1), std::stoi(c.max));
        EXPECT_EQ(ov->lblHP->text().toStdString(), c.text);
        EXPECT_EQ(ov->lblHPPercent->text().toStdString(), c.percent);
        EXPECT_EQ(ov->picHP->width(), c.bar * 10);
        EXPECT_EQ(Fore(ov->lblHP), c.colour);
        EXPECT_EQ(Fore(ov->lblHPPercent), c.colour);
    }
    // The value left by the last row.
    EXPECT_EQ(ov::GetPlayerHP(1), 99);
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

// Mana follows the same steps as hit points: 150 of 200 is 75%, which picks bar 7 with its 70
// pixels. Stamina has only its labels, and 6 of 40 is 15%, low enough for yellow.
TEST_F(Vitals, ManaUsesItsBarAndStaminaHasNone)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(173), {"200", "150"}));
    EXPECT_EQ(ov::GetPlayerMP(1), 150);
    EXPECT_EQ(ov->lblMP->text(), "150/200");
    EXPECT_EQ(ov->lblMPPercent->text(), "75%");
    EXPECT_EQ(ov->picMP->width(), 70);

    ASSERT_TRUE(game.Feed(Code(18), {"40", "6"}));
    EXPECT_EQ(ov::GetPlayerSP(1), 6);
    EXPECT_EQ(ov->lblSP->text(), "6/40");
    EXPECT_EQ(ov->lblSPPercent->text(), "15%");
    EXPECT_EQ(Fore(ov->lblSPPercent), kYellow);
}

TEST_F(Vitals, AZeroMaximumChangesOnlyTheRecord)
{
    ov::FrmOV *ov = ov::frmOV();
    // Gives the labels a known text first, so that the second message can be seen to leave them
    // alone.
    ASSERT_TRUE(game.Feed(Code(168), {"100", "50"}));
    ASSERT_TRUE(game.Feed(Code(168), {"0", "30"}));
    EXPECT_EQ(ov::GetPlayerMaxHP(1), 0);
    // The 30 sent is limited to the maximum of 0.
    EXPECT_LE(ov::GetPlayerHP(1), 0);
    EXPECT_EQ(ov->lblHP->text(), "50/100");
    // No percentage may be worked out from a maximum of 0, as that division would end in a
    // reported error.
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

// The record and the first label are set before the picture is loaded, the percentage only after
// it. When the load fails, the panel therefore shows 70/100 next to the old 50%.
TEST_F(Vitals, AMissingBarPictureStopsBeforeThePercentage)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(168), {"100", "50"}));
    game.UseSkin("[MAIN]\r\n");
    // Set after UseSkin, so that the folder without pictures is the one in force when the message
    // arrives.
    ov::GUIFolder = "Missing";
    ASSERT_TRUE(game.Feed(Code(168), {"100", "70"}));
    EXPECT_EQ(ov::GetPlayerHP(1), 70);
    EXPECT_EQ(ov->lblHP->text(), "70/100");
    EXPECT_EQ(ov->lblHPPercent->text(), "50%");
    EXPECT_NE(game.app.Read("Errors.txt").find("Data_PlayerHP"), std::string::npos);
}

// A bar picture is found and read once per skin load, not with every message.
TEST_F(Vitals, BarPicturesAreReadOncePerSkinLoad)
{
    ov::FrmOV *ov = ov::frmOV();
    // Pictures read in earlier tests would still be remembered, so the test starts by forgetting
    // them.
    ov::ForgetSkinPictures();
    ASSERT_TRUE(game.Feed(Code(168), {"100", "50"}));
    EXPECT_EQ(ov->picHP->width(), 50);
    // None of the pictures from SetUp is 7 pixels wide, so this width can only come from the
    // changed file.
    QImage changed(7, 14, QImage::Format_RGB32);
    changed.fill(Qt::green);
    ASSERT_TRUE(changed.save(QString::fromStdString(game.app.File("GUI/Test/hp/5.bmp")), "BMP"));
    // 55% picks the same picture 5 as 50% did. The file has changed by now, but the width must
    // stay at 50.
    ASSERT_TRUE(game.Feed(Code(168), {"100", "55"}));
    EXPECT_EQ(ov->picHP->width(), 50) << "the picture read before";
    ov::ForgetSkinPictures(); // as a skin load starts
    ASSERT_TRUE(game.Feed(Code(168), {"100", "52"}));
    EXPECT_EQ(ov->picHP->width(), 7);
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

// The caption repeats the fields as they were sent, so "0250" keeps its zero, while the tip and
// the remainder are worked out from the numbers. 12.5% becomes 12% and 37.5% becomes 38%.
TEST_F(Vitals, ExperienceShowsAsSentWithItsShareOfTheLevel)
{
    struct Case {
        const char *exp, *next;
        const char *caption, *tip, *tnl;
    };
    const Case cases[] = {
        {"250", "1000", "250/1000", "25%", "750"},
        {"125", "1000", "125/1000", "12%", "875"}, // halves go to the even neighbour
        {"375", "1000", "375/1000", "38%", "625"},
        {"0250", "1000", "0250/1000", "25%", "750"},
        {"-50", "1000", "-50/1000", "-5%", "1050"},
        {"10", "0", "10/0", "0%", "-10"}, // no next level: 0 %
    };
    ov::FrmOV *ov = ov::frmOV();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // The experience is in the third and fourth fields. The first two are only filled in.
        ASSERT_TRUE(game.Feed(Code(144), {"0", "0", c.exp, c.next}));
        EXPECT_EQ(ov->lblExp->text().toStdString(), c.caption);
        EXPECT_EQ(ov->lblExp->toolTip().toStdString(), c.tip);
        EXPECT_EQ(ov->lblTNL->text().toStdString(), c.tnl);
    }
    EXPECT_FALSE(game.app.Exists("Errors.txt"));

    // A field that is no number: the caption is set, then the packet fails.
    ASSERT_TRUE(game.Feed(Code(144), {"0", "0", "lots", "1000"}));
    EXPECT_EQ(ov->lblExp->text(), "lots/1000");
    EXPECT_EQ(ov->lblTNL->text(), "-10"); // as the packet before left it
    EXPECT_NE(game.app.Read("Errors.txt").find("Data_SendExp"), std::string::npos);
}

// This message carries just the experience and the next level's value. It has the same caption,
// the same percentage and the same 0% when there is no next level.
TEST_F(Vitals, ExperienceMessageOfTheOtherKind)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(174), {"1500", "3000"}));
    EXPECT_EQ(ov->lblExp->text(), "1500/3000");
    EXPECT_EQ(ov->lblExp->toolTip(), "50%");
    ASSERT_TRUE(game.Feed(Code(174), {"7", "0"}));
    EXPECT_EQ(ov->lblExp->toolTip(), "0%");
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

} // namespace
