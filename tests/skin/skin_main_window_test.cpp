// The main window's stretch of the skin loader: places, sizes, switches and
// colours from a fixture skin, the step each missing or malformed key stops
// at, and the pictures it needs.
#include "fresh_window.h"
#include "support/app_folder.h"

#include "core/database.h"
#include "core/game_life.h"
#include "gameplay/frm_ov.h"
#include "gameplay/input_keys.h"
#include "gameplay/window_shell.h"
#include "core/globals.h"
#include "menus/frm_options.h"
#include "platform/key_state.h"
#include "menus/frm_menu.h"
#include "panels/frm_pm.h"
#include "platform/ini_file.h"
#include "platform/twips.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"
#include "skins.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

using ov::FrmOV;

// The Awake skin as mkmedia draws it, chosen, so that a failure shows its step
// instead of falling back; keys are changed one by one for each case.
class MainWindowSkin : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool guarded = false;
        if (!guarded) {
            guarded = true;
            ov::AddShutdownStep([] {
                std::fprintf(stderr, "GameDestroy was reached inside a test\n");
                std::abort();
            });
        }
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
        ov::PutSetting("GUIFolder", "Awake");
        ovtest::RestoreGameWindowDesign();
    }
    std::string Ini() const { return app.File("GUI/Awake/skin.ini"); }
    void Set(const char *section, const std::string &key, const std::string &value)
    {
        ov::PutVar(Ini(), section, key, value);
    }
    std::string Get(const char *section, const std::string &key) const { return ov::GetVar(Ini(), section, key); }
    QSize PictureSize(const char *name) const
    {
        return QImage(QString::fromStdString(app.File(std::string("GUI/Awake/") + name))).size();
    }
    // Loads the skin over the window as it is; answers the messages shown.
    std::vector<std::string> Load()
    {
        app.messages.clear();
        ov::LoadSkin();
        std::vector<std::string> out;
        for (const auto &m : app.messages)
            out.push_back(m.prompt);
        return out;
    }

    ovtest::AppFolder app;
};

using Messages = std::vector<std::string>;

// The skin sets MainWidth as the outer width; the inventory key's width step
// compares that width as set, so on a skinned window it widens and narrows.
TEST_F(MainWindowSkin, TheInventoryKeyWidensAndNarrowsTheSkinnedWindow)
{
    Set("MAIN", "MainWidth", "9090"); // 600 pixels inside
    ASSERT_EQ(Load(), Messages{});
    FrmOV *ov = ov::frmOV();
    ov::PutSetting("VisInv", "1");
    ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
    ov->txtMSG->setEnabled(false);
    ov->picInv->hide();
    ov::GettingMap = false;
    ASSERT_EQ(ov->width(), 600);

    ov::CheckInput(ov::VirtualKeyOfLetter('I'));
    EXPECT_FALSE(ov->picInv->isHidden());
    EXPECT_EQ(ov->width(), ov::TwipsToPixels(9090 + 3310 - 90));
    EXPECT_EQ(ov::MainOuterWidth(), 9090 + 3310);
    ov::CheckInput(ov::VirtualKeyOfLetter('I'));
    EXPECT_TRUE(ov->picInv->isHidden());
    EXPECT_EQ(ov->width(), 600);

    // A width given by hand stays; only the grid shows and hides.
    ov->resize(700, ov->height());
    ov::CheckInput(ov::VirtualKeyOfLetter('I'));
    EXPECT_FALSE(ov->picInv->isHidden());
    EXPECT_EQ(ov->width(), 700);
    ov::CheckInput(ov::VirtualKeyOfLetter('I'));
    EXPECT_TRUE(ov->picInv->isHidden());
    EXPECT_EQ(ov->width(), 700);
    ov::frmOptions()->chkWASD->setCheckState(Qt::Unchecked);
    ov->txtMSG->setEnabled(true);
}

TEST_F(MainWindowSkin, PanelsViewAndWindowTakeTheirPicturesAndPlaces)
{
    Set("MAIN", "MainWidth", "9090");  // 606 pixels outside, 600 inside
    Set("MAIN", "MainHeight", "7875"); // 525 pixels outside, 500 inside
    Set("MAIN", "ScreenTop", "20");
    Set("MAIN", "ScreenLeft", "30.4");
    Set("MAIN", "TradeTop", "44");
    Set("MAIN", "TradeLeft", "55");
    Set("MAIN", "MenuTop", "210");
    Set("MAIN", "MenuLeft", "500");
    Set("MAIN", "OnlineStatsEquipTop", "211");
    Set("MAIN", "OnlineStatsEquipLeft", "501");
    Set("MAIN", "InventoryLeft", "333");
    ASSERT_EQ(Load(), Messages{});
    FrmOV *ov = ov::frmOV();

    EXPECT_EQ(ov->size(), QSize(600, 500));
    EXPECT_EQ(ov->Picture().size(), PictureSize("Main.png"));
    EXPECT_EQ(ov->picScreen->pos(), QPoint(30, 20));
    // The shop window and the NPC conversation share one place; each takes its picture's size.
    EXPECT_EQ(ov->picTradeWindow->geometry(), QRect(QPoint(55, 44), PictureSize("Trade.png")));
    EXPECT_EQ(ov->picNpcConvo->geometry(), QRect(QPoint(55, 44), PictureSize("NpcChat.png")));
    EXPECT_EQ(ov->imgFix->size(), PictureSize("Fix.png"));
    // The two groups of side panels.
    for (QWidget *p : std::vector<QWidget *>{ov->picPlayerGuild, ov->picPlayerSpells, ov->picOldInv})
        EXPECT_EQ(p->geometry(), QRect(QPoint(500, 210), PictureSize("MainBg.png"))) << p->objectName().toStdString();
    EXPECT_EQ(ov->picPlayerStats->geometry(), QRect(QPoint(501, 211), PictureSize("Stats.png")));
    EXPECT_EQ(ov->picOnline->geometry(), QRect(QPoint(501, 211), PictureSize("Online.png")));
    EXPECT_EQ(ov->picEquipment->geometry(), QRect(QPoint(501, 211), PictureSize("Equip.png")));
    // The grid inventory keeps its built size (3310 x 9390 twips) and top.
    EXPECT_EQ(ov->picInv->geometry(), QRect(333, 0, 221, 626));

    // Without InventoryLeft the grid stays where it is and the skin is not written.
    Set("MAIN", "InventoryLeft", "");
    const std::string before = app.Read("GUI/Awake/skin.ini");
    ASSERT_EQ(Load(), Messages{});
    EXPECT_EQ(ov->picInv->x(), 333);
    EXPECT_EQ(app.Read("GUI/Awake/skin.ini"), before);
}

TEST_F(MainWindowSkin, ListWidthMovesTheSpellPanelsLabels)
{
    FrmOV *ov = ov::frmOV();
    // The list made as wide as it is, then 300 twips wider than it is.
    for (const double widerBy : {0.0, 300.0}) {
        const double w0 = ov::GetWidth(ov->lstSpells, ov::Scale::Twips);
        const double closeLeft = ov::GetLeft(ov->lblSpellsCancel, ov::Scale::Twips);
        const double forgetLeft = ov::GetLeft(ov->lblForget, ov::Scale::Twips);
        const double upLeft = ov::GetLeft(ov->lblUp, ov::Scale::Twips);
        Set("MAIN", "ListboxWidth", std::to_string(static_cast<int>(w0 + widerBy)));
        ASSERT_EQ(Load(), Messages{});
        EXPECT_EQ(ov->lblSpellsCancel->x(), ov::TwipsToPixels(closeLeft + widerBy + 75)) << widerBy;
        EXPECT_EQ(ov->lblForget->x(), ov::TwipsToPixels(forgetLeft + widerBy + 100)) << widerBy;
        EXPECT_EQ(ov->lstSpells->width(), ov::TwipsToPixels(w0 + widerBy));
        EXPECT_EQ(ov->lstInv->width(), ov->lstSpells->width());
        // "Up" keeps its left edge; "Down" starts 75 twips (5 pixels) after it ends.
        EXPECT_EQ(ov::GetLeft(ov->lblUp, ov::Scale::Twips), upLeft);
        EXPECT_EQ(ov->lblDown->width(), ov->lblUp->width());
        EXPECT_EQ(ov->lblDown->x(), ov->lblUp->x() + ov->lblUp->width() + 5);
        EXPECT_EQ(ov->lblDown->width(), ov::TwipsToPixels((ov::GetWidth(ov->lstSpells, ov::Scale::Twips) - 75) / 2));
    }
    // A list width of 75 makes "Up" and "Down" empty.
    Set("MAIN", "ListboxWidth", "75");
    ASSERT_EQ(Load(), Messages{});
    EXPECT_EQ(ov->lblDown->width(), 0);
    EXPECT_EQ(ov->lblDown->x(), ov->lblUp->x() + 5);
}

TEST_F(MainWindowSkin, ToolbarVitalsAndRepairButtonFollowTheirGroups)
{
    Set("MAIN", "InvButtonTop", "300");
    Set("MAIN", "InvButtonLeft", "310");
    Set("MAIN", "InvButtonHeight", "");
    Set("MAIN", "InvButtonWidth", "99"); // not read without its height
    Set("MAIN", "ResyncButtonTop", "1");
    Set("MAIN", "ResyncButtonLeft", "2");
    Set("MAIN", "ResyncButtonHeight", "3");
    Set("MAIN", "ResyncButtonWidth", "4");
    Set("MAIN", "HPPicTop", ""); // the whole group is skipped
    Set("MAIN", "HPPicLeft", "5");
    Set("Trade", "FixTop", "7");
    Set("Trade", "FixLeft", "8");
    Set("Trade", "FixHeight", "9");
    Set("Trade", "FixWidth", "10");
    Set("MAIN", "FixTop", "100"); // the repair button's keys are read in [Trade] only
    FrmOV *ov = ov::frmOV();
    ov->picHP->setGeometry(11, 12, 13, 14);
    ASSERT_EQ(Load(), Messages{});
    // The inventory button takes its picture's size and the place.
    EXPECT_EQ(ov->imgInventory->geometry(), QRect(QPoint(310, 300), PictureSize("Buttons/Inventory.png")));
    EXPECT_FALSE(ov->imgInventory->Picture().isNull());
    EXPECT_EQ(ov->imgSecurity->geometry(), QRect(2, 1, 4, 3));
    EXPECT_EQ(ov->picHP->geometry(), QRect(11, 12, 13, 14));
    EXPECT_EQ(ov->imgFix->geometry(), QRect(8, 7, 10, 9));
    const ov::IniText ini(app.Read("GUI/Awake/skin.ini"));
    auto px = [&](const char *key) { return static_cast<int>(std::stod(*ini.Get("MAIN", key))); };
    EXPECT_EQ(ov->imgQuit->geometry(),
              QRect(px("QuitButtonLeft"), px("QuitButtonTop"), px("QuitButtonWidth"), px("QuitButtonHeight")));
    EXPECT_EQ(ov->lblSP->geometry(), QRect(px("SPLeft"), px("SPTop"), px("SPWidth"), px("SPHeight")));
}

TEST_F(MainWindowSkin, SwitchesShowAndHideAndTabsArePlaced)
{
    struct Case {
        const char *hideSP, *hideHPPic, *showPK, *listBorder, *showPoints, *gameNameVisible;
        bool spShown, hpPicShown, pkShown, bordered, pointsShown, gameNameShown;
    };
    const Case cases[] = {
        {"0", "", "1", "1", "0", "1", false, true, true, true, true, true},
        {"", "1", "2", "2", "", "0.0", true, false, false, false, false, false},
        {"word", "", "0", "0", "yes", "-1", false, true, false, false, true, true},
    };
    FrmOV *ov = ov::frmOV();
    for (const Case &c : cases) {
        ovtest::RestoreGameWindowDesign();
        Set("MAIN", "HideSP", c.hideSP);
        Set("MAIN", "HideHPPic", c.hideHPPic);
        Set("MAIN", "HideMPPic", "");
        Set("MAIN", "ShowPK", c.showPK);
        Set("MAIN", "OnlineListBorder", c.listBorder);
        Set("MAIN", "ShowPointsInStats", c.showPoints);
        Set("MAIN", "GameNameVisible", c.gameNameVisible);
        ASSERT_EQ(Load(), Messages{}) << c.hideSP;
        EXPECT_EQ(!ov->lblSP->isHidden(), c.spShown) << c.hideSP;
        EXPECT_EQ(!ov->lblSPPercent->isHidden(), c.spShown) << c.hideSP;
        EXPECT_EQ(!ov->picHP->isHidden(), c.hpPicShown) << c.hideHPPic;
        EXPECT_FALSE(ov->picMP->isHidden());
        EXPECT_EQ(!ov->lblPK->isHidden(), c.pkShown) << c.showPK;
        EXPECT_EQ(ov->lstPlayers->frameShape() != QFrame::NoFrame, c.bordered) << c.listBorder;
        EXPECT_EQ(!ov->lblPoints2->isHidden(), c.pointsShown) << c.showPoints;
        EXPECT_EQ(!ov->lblGameName->isHidden(), c.gameNameShown) << c.gameNameVisible;
        // The admin tab is hidden whatever the skin says; the others show.
        EXPECT_TRUE(ov->tabAdminChat->isHidden());
        EXPECT_FALSE(ov->tabDefaultChat->isHidden());
    }

    Set("MAIN", "GuildChatTop", "401");
    Set("MAIN", "GuildChatLeft", "250.6");
    ASSERT_EQ(Load(), Messages{});
    EXPECT_EQ(ov->tabGuildChat->geometry(), QRect(QPoint(251, 401), PictureSize("Chat/Guild_d.png")));
    EXPECT_FALSE(ov->tabGuildChat->Picture().isNull());
}

TEST_F(MainWindowSkin, PanelControlsMeasureInTheirPanelsUnits)
{
    Set("MAIN", "LevelTop", "720"); // twips in the statistics panel
    Set("MAIN", "LevelLeft", "150");
    Set("MAIN", "ShopNameTop", "5"); // pixels in the shop window
    Set("MAIN", "ShopNameLeft", "6");
    Set("MAIN", "ArmorDurTop", "30");
    Set("MAIN", "ArmorDurLeft", "45");
    Set("MAIN", "ArmorDurHeight", "195");
    Set("MAIN", "ArmorDurWidth", "600");
    Set("MAIN", "SPPercentTop", "140"); // pixels on the window
    for (int i = 0; i < 6; ++i)
        Set("MAIN", "Equip" + std::to_string(i) + "Top", "");
    Set("MAIN", "Equip3Top", "150");
    Set("MAIN", "Equip3Left", "300");
    Set("MAIN", "Equip3Height", "450");
    Set("MAIN", "Equip3Width", "480");
    FrmOV *ov = ov::frmOV();
    ov->picEquip[0]->move(1, 2);
    ASSERT_EQ(Load(), Messages{});
    EXPECT_EQ(ov->lblLvl->pos(), QPoint(10, 48));
    EXPECT_EQ(ov->lblShopName->pos(), QPoint(6, 5));
    EXPECT_EQ(ov->lblArmorDur->geometry(), QRect(3, 2, 40, 13));
    EXPECT_EQ(ov->lblSPPercent->y(), 140);
    EXPECT_EQ(ov->picEquip[3]->geometry(), QRect(20, 10, 32, 30));
    EXPECT_EQ(ov->picEquip[0]->pos(), QPoint(1, 2));
}

TEST_F(MainWindowSkin, ColoursReachTheListsButtonsAndLabelsOfThreeWindows)
{
    Set("GENERAL", "ListBackground", "0,0,0");
    Set("GENERAL", "ListForeground", "255,255,300"); // a part above 255 counts as 255
    Set("MAIN", "GameNameColor", "1,2,3");
    Set("MAIN", "FontColor", "10, 20, 30");
    Set("GENERAL", "MainFontColor", "40,50,60,70");
    ASSERT_EQ(Load(), Messages{});
    FrmOV *ov = ov::frmOV();
    const QColor black(0, 0, 0), fore(255, 255, 255);
    for (QWidget *w : std::vector<QWidget *>{ov->lstInv, ov->lstPlayers, ov->lstSpells, ov::frmPM()->cmbPlayerTo,
                                              ov::frmMenu()->cmbClass}) {
        EXPECT_EQ(w->palette().color(QPalette::Base), black) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::Text), fore) << w->objectName().toStdString();
    }
    EXPECT_EQ(ov::frmPM()->txtMSG->textColor(), fore);
    EXPECT_EQ(ov::frmMenu()->optGender[1]->palette().color(QPalette::Window), black);
    for (ov::ColorButton *b : {ov->cmdQuitGuild, ov->cmdDisgrace}) {
        EXPECT_EQ(b->palette().color(QPalette::Button), black);
        ASSERT_TRUE(b->CaptionColor().has_value());
        EXPECT_EQ(*b->CaptionColor(), fore);
    }
    EXPECT_EQ(ov->lblGameName->palette().color(QPalette::WindowText), QColor(1, 2, 3));
    for (QWidget *w : std::vector<QWidget *>{ov->lblTarget, ov->lblHP, ov->lblPoints2, ov->lblLvl, ov->lblOnline,
                                              ov->lblUp, ov->lblSpellsCancel})
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(10, 20, 30)) << w->objectName().toStdString();
    for (QWidget *w : std::vector<QWidget *>{ov::frmMenu()->optGender[0], ov::frmMenu()->lblSTR,
                                              ov::frmMenu()->lblSP2})
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(40, 50, 60)) << w->objectName().toStdString();
    // The menu skin went on from the parts of the menu's colour: the menu labels above
    // carry it (the colour parts themselves move on with the menu's later steps).
}

TEST_F(MainWindowSkin, ChatBoxesMatchTheMainOneAndFollowTheInsideHeight)
{
    Set("MAIN", "ChatboxLeft", "12");
    Set("MAIN", "ChatboxTop", "420.4");
    Set("MAIN", "ChatboxWidth", "500");
    Set("MAIN", "SayboxTop", "600");
    Set("MAIN", "ChatboxHeight", "100");
    FrmOV *ov = ov::frmOV();
    ov->txtPMChat->setGeometry(1, 2, 3, 4);
    struct Case {
        int insideHeight, boxHeight;
    };
    for (const Case c : {Case{700, 174}, Case{600, 74}}) {
        Set("MAIN", "MainHeight", std::to_string((c.insideHeight + 25) * 15));
        ASSERT_EQ(Load(), Messages{});
        ASSERT_EQ(ov->height(), c.insideHeight);
        for (QWidget *box : std::vector<QWidget *>{ov->txtChat, ov->txtAdminChat, ov->txtGlobalChat,
                                                    ov->txtGuildChat, ov->txtMapChat})
            EXPECT_EQ(box->geometry(), QRect(12, 420, 500, c.boxHeight)) << box->objectName().toStdString();
        EXPECT_EQ(ov->txtMSG->geometry().topLeft(), QPoint(12, 600));
        EXPECT_EQ(ov->txtMSG->width(), 500);
        EXPECT_EQ(ov->txtPMChat->geometry(), QRect(1, 2, 3, 4));
    }
}

// A key missing from each stage: the load stops at that key's step, and what
// came before stays applied.
TEST_F(MainWindowSkin, AMissingKeyStopsAtItsStep)
{
    struct Case {
        const char *section, *key;
        int step;
    };
    const Case cases[] = {
        {"MAIN", "MainWidth", 721},       {"MAIN", "ListboxWidth", 725},  {"MAIN", "ScreenTop", 730},
        {"MAIN", "MenuLeft", 753},        {"MAIN", "InvButtonTop", 776},  {"MAIN", "ResyncButtonLeft", 842},
        {"Trade", "FixWidth", 900},       {"MAIN", "SPPercentWidth", 907}, {"MAIN", "ArmorDurHeight", 920},
        {"MAIN", "OnlineListWidth", 942}, {"MAIN", "PKLeft", 996},        {"MAIN", "Equip2Left", 1015},
        {"MAIN", "MPWidth", 1032},        {"MAIN", "ShopNameLeft", 1054}, {"MAIN", "Points2Width", 1076},
        {"MAIN", "TNLHeight", 1081},      {"MAIN", "AdminChatLeft", 1094}, {"GENERAL", "ListBackground", 1098},
        {"GENERAL", "ListForeground", 1119}, {"MAIN", "GameNameColor", 1136}, {"MAIN", "GameNameVisible", 1138},
        {"MAIN", "ChatboxLeft", 1186},    {"MAIN", "SayboxTop", 1205},    {"MAIN", "ChatboxHeight", 1207},
    };
    for (const Case &c : cases) {
        const std::string kept = Get(c.section, c.key);
        ASSERT_FALSE(kept.empty()) << c.key;
        Set(c.section, c.key, "");
        EXPECT_EQ(Load(), Messages{"Skin Error (" + std::to_string(c.step) + ")"}) << c.key;
        Set(c.section, c.key, kept);
    }

    // The admin tab takes its top, then the load stops before it is hidden.
    FrmOV *ov = ov::frmOV();
    ovtest::RestoreGameWindowDesign();
    Set("MAIN", "AdminChatTop", "399");
    Set("MAIN", "AdminChatLeft", "");
    EXPECT_EQ(Load(), Messages{"Skin Error (1094)"});
    EXPECT_EQ(ov->tabAdminChat->y(), 399);
    EXPECT_FALSE(ov->tabAdminChat->isHidden());
}

// Broken values and pictures end in the message of their step, never a crash.
TEST_F(MainWindowSkin, BadValuesAndPicturesStopAtTheirStep)
{
    struct Case {
        const char *section, *key, *value;
        int step;
    };
    const Case cases[] = {
        {"MAIN", "ScreenLeft", "12px", 731},
        {"MAIN", "InventoryLeft", "left", 715},
        {"MAIN", "MainHeight", "1e40", 720},         // too big for a single
        {"MAIN", "ExpTop", "99999999", 1065},       // the control refuses it
        {"MAIN", "ListboxWidth", "50", 728},         // "Down" would be less than empty
        {"MAIN", "ChatboxHeight", "-1000", 1207},    // a box of negative height
        {"MAIN", "HPPicWidth", "-3", 872},
        {"MAIN", "ShowPK", "yes", 989},
        {"MAIN", "OnlineListBorder", "x", 946},
        {"GENERAL", "ListForeground", "10,20", 1119},
        {"GENERAL", "ListBackground", "-1,0,0", 1098},
        {"GENERAL", "ListBackground", "0,0,70000", 1098},
        {"MAIN", "GameNameColor", "a,b,c", 1136},
        {"MAIN", "FontColor", "1;2;3", 1144},
        {"MAIN", "InvButtonPic", "Buttons\\Inventory.png", 773}, // joins the folder's own name
        {"MAIN", "InvButtonPic", "\\..\\..\\data.ini", 773},     // never outside the skin folder
        {"MAIN", "InvButtonPic", "\\skin.ini", 773},             // not a picture
    };
    for (const Case &c : cases) {
        const std::string kept = Get(c.section, c.key);
        Set(c.section, c.key, c.value);
        EXPECT_EQ(Load(), Messages{"Skin Error (" + std::to_string(c.step) + ")"}) << c.key << "=" << c.value;
        Set(c.section, c.key, kept);
    }

    // Pictures that are missing or are not pictures.
    struct Picture {
        const char *file;
        int step;
    };
    const Picture pictures[] = {{"MainBg.png", 0}, {"Stats.png", 706}, {"Equip.png", 710}, {"Main.png", 719},
                                {"Fix.png", 723},  {"Chat/Map_d.png", 1217}};
    for (const Picture &p : pictures) {
        if (p.step == 0)
            continue; // the first picture is critical: it ends the program, tested end to end
        const std::string path = "GUI/Awake/" + std::string(p.file);
        const std::string bytes = app.Read(path);
        QFile::remove(QString::fromStdString(app.File(path)));
        EXPECT_EQ(Load(), Messages{"Skin Error (" + std::to_string(p.step) + ")"}) << p.file << " missing";
        app.Write(path, "not a picture");
        EXPECT_EQ(Load(), Messages{"Skin Error (" + std::to_string(p.step) + ")"}) << p.file << " not a picture";
        app.Write(path, bytes);
    }
    EXPECT_EQ(Load(), Messages{});
}

} // namespace
