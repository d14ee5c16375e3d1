// The game window as each drawn skin lays it out: every control inside the
// window, no two controls of one row or column lying on each other, and a
// picture of the window with each side panel for a person to look at (saved
// beside the program folder, in screenshots/). For pictures drawn by a real X
// server: xvfb-run -a env QT_QPA_PLATFORM=xcb tests/test_skin --gtest_filter='MainWindowLook.*'
#include "fresh_window.h"
#include "support/app_folder.h"

#include "core/game_life.h"
#include "core/database.h"
#include "gameplay/frm_ov.h"
#include "panels/side_panels.h"
#include "platform/twips.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"
#include "skins.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

using ov::FrmOV;

// The design is taken once, before any test of this program lays the window out.
::testing::Environment *const kDesign = ::testing::AddGlobalTestEnvironment(new ovtest::GameWindowDesign);

class MainWindowLook : public ::testing::Test {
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
    }

    FrmOV *Load(const char *skin)
    {
        app.messages.clear();
        ovtest::RestoreGameWindowDesign();
        ov::PutSetting("GUIFolder", skin);
        ov::LoadSkin();
        EXPECT_TRUE(app.messages.empty()) << skin << ": " << (app.messages.empty() ? "" : app.messages[0].prompt);
        return ov::frmOV();
    }

    ovtest::AppFolder app;
};

// The place of a control in the window's inside.
QRect InWindow(const QWidget *c)
{
    return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size());
}

// What a player sees before any message of the server arrives, and a little more.
void FillLikeAGame(FrmOV *ov, const std::string &skinFolder)
{
    const std::pair<ov::ClickLabel *, const char *> texts[] = {
        {ov->lblHP, "118/120"},       {ov->lblHPPercent, "98%"}, {ov->lblMP, "40/60"},
        {ov->lblMPPercent, "66%"},    {ov->lblSP, "75/80"},      {ov->lblSPPercent, "93%"},
        {ov->lblExp, "340/1000"},     {ov->lblTNL, "660"},       {ov->lblPoints, "3"},
        {ov->lblGameName, "Ostravale"}, {ov->lblLvl, "12"},      {ov->lblSTR, "14"},
        {ov->lblDEF, "11"},           {ov->lblSPEED, "9"},       {ov->lblMAGI, "7"},
        {ov->lblBlock, "12%"},        {ov->lblCrit, "8%"},       {ov->lblPK, "No"},
        {ov->lblPoints2, "3"},        {ov->lblWepDur, "40/50"},  {ov->lblArmorDur, "20/30"},
        {ov->lblHelmDur, "9/10"},     {ov->lblShieldDur, "15/25"}, {ov->lblShopName, "General Store"},
        {ov->lblStats, "Long Sword: Str +4  Dur 50"},
    };
    for (const auto &[label, text] : texts)
        label->setText(QString::fromLatin1(text));
    for (QListWidget *list : {ov->lstSpells, ov->lstInv, ov->lstPlayers})
        list->clear();
    for (const char *s : {"Fireball", "Heal", "Frost Nova", "Haste"})
        ov->lstSpells->addItem(s);
    for (const char *s : {"Long Sword", "Bread x 4", "Leather Armour", "Health Potion x 2"})
        ov->lstInv->addItem(s);
    for (const char *s : {"Aldric", "Brenna", "Corwin", "Dagny"})
        ov->lstPlayers->addItem(s);
    // The main loop colours the durability labels with the skin's text colour.
    for (QWidget *dur : {ov->lblWepDur, ov->lblArmorDur, ov->lblHelmDur, ov->lblShieldDur})
        ov::SetForeColor(dur, ov::SkinColour(ov::FontColor));
    ov->lblTarget->setText("Rat");
    ov->lblTarget2->setText("12/30");
    ov->txtChat->clear();
    ov->txtChat->setTextColor(Qt::yellow);
    ov->txtChat->append("Welcome to Ostravale!");
    ov->txtChat->setTextColor(Qt::white);
    ov->txtChat->append("Brenna: hello there");
    ov->txtMSG->setText("Hi Brenna");
    // The vital bars the vital messages load.
    ov->picHP->SetPicture(QPixmap(QString::fromStdString(skinFolder + "/hp/10.bmp")));
    ov->picMP->SetPicture(QPixmap(QString::fromStdString(skinFolder + "/mp/7.bmp")));
}

void SaveShot(QWidget *window, const QString &name)
{
    const QString folder = QStringLiteral(OV_APP_DIR) + "/../screenshots";
    QDir().mkpath(folder);
    window->grab().save(folder + "/" + name + ".png");
}

TEST_F(MainWindowLook, EveryControlLiesInsideTheWindowAndNothingOverlaps)
{
    for (const char *skin : {"Default", "Awake"}) {
        FrmOV *ov = Load(skin);
        const QRect inside = ov->rect();
        // The window is the size of its background.
        EXPECT_EQ(ov->size(), ov->Picture().size()) << skin;

        // Controls on the window's face, shown together.
        std::vector<QWidget *> face = {ov->picScreen, ov->lblGameName, ov->picHP, ov->picMP,
                                       ov->lblHP,     ov->lblHPPercent, ov->lblMP, ov->lblMPPercent,
                                       ov->lblSP,     ov->lblSPPercent, ov->lblExp, ov->lblTNL,
                                       ov->lblPoints, ov->txtChat,      ov->txtMSG, ov->tabDefaultChat,
                                       ov->tabMapChat, ov->tabGlobalChat, ov->tabGuildChat, ov->tabAdminChat,
                                       ov->imgInventory, ov->imgWorn,   ov->imgWeb, ov->imgOpenPM,
                                       ov->imgGuild,  ov->imgOnlineList, ov->imgOptions, ov->imgQuit,
                                       ov->imgStats,  ov->imgSecurity,  ov->imgSpells, ov->imgTrain,
                                       ov->imgTrade,  ov->picPlayerStats, ov->lblTarget, ov->lblTarget2};
        for (QWidget *c : face)
            EXPECT_TRUE(inside.contains(InWindow(c))) << skin << " " << c->objectName().toStdString();
        for (size_t a = 0; a < face.size(); ++a)
            for (size_t b = a + 1; b < face.size(); ++b)
                EXPECT_FALSE(InWindow(face[a]).intersects(InWindow(face[b])))
                    << skin << " " << face[a]->objectName().toStdString() << " on "
                    << face[b]->objectName().toStdString();

        // The pop-ups over the view lie inside the window.
        for (QWidget *popup : std::vector<QWidget *>{ov->picTradeWindow, ov->picNpcConvo, ov->picBook,
                                                     ov->picMapEditor})
            EXPECT_TRUE(inside.contains(InWindow(popup))) << skin << " " << popup->objectName().toStdString();
        // Each side panel and the shop window lie inside the window; the
        // controls of each lie inside it and apart.
        // The grid inventory lies in the strip the inventory button adds.
        const QRect widened = inside.adjusted(0, 0, ov::TwipsToPixels(ov::kInventoryStripTwips), 0);
        EXPECT_EQ(InWindow(ov->picInv).left(), inside.width()) << skin;
        for (QWidget *panel : std::vector<QWidget *>{ov->picPlayerGuild, ov->picPlayerSpells, ov->picOldInv,
                                                     ov->picPlayerStats, ov->picOnline, ov->picEquipment, ov->picInv,
                                                     ov->picTradeWindow}) {
            EXPECT_TRUE((panel == ov->picInv ? widened : inside).contains(InWindow(panel)))
                << skin << " " << panel->objectName().toStdString();
            std::vector<QWidget *> inner;
            for (QWidget *c : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!c->isHidden() && !c->objectName().isEmpty() && c->objectName() != "picInvItem")
                    inner.push_back(c);
            for (QWidget *c : inner)
                EXPECT_TRUE(panel->rect().contains(c->geometry()))
                    << skin << " " << panel->objectName().toStdString() << " " << c->objectName().toStdString();
            for (size_t a = 0; a < inner.size(); ++a)
                for (size_t b = a + 1; b < inner.size(); ++b)
                    EXPECT_FALSE(inner[a]->geometry().intersects(inner[b]->geometry()))
                        << skin << " " << inner[a]->objectName().toStdString() << " on "
                        << inner[b]->objectName().toStdString();
        }
        // The side panels lie beside the view and above the toolbar.
        EXPECT_FALSE(InWindow(ov->picPlayerStats).intersects(InWindow(ov->picScreen))) << skin;
        for (QWidget *tool : std::vector<QWidget *>{ov->imgInventory, ov->imgQuit, ov->imgTrade})
            EXPECT_FALSE(InWindow(ov->picPlayerStats).intersects(InWindow(tool))) << skin;
    }
}

TEST_F(MainWindowLook, PicturesOfTheWindowWithEachPanel)
{
    for (const char *skin : {"Default", "Awake"}) {
        FrmOV *ov = Load(skin);
        FillLikeAGame(ov, ov::SkinFolder());
        ov->picPlayerStats->setVisible(true);
        ov->lblPK->setVisible(true);
        ov->lblPoints2->setVisible(true);
        const std::pair<QWidget *, const char *> panels[] = {
            {ov->picInv, "inventory"},      {ov->picOldInv, "list-inventory"}, {ov->picPlayerSpells, "spells"},
            {ov->picPlayerStats, "stats"},  {ov->picOnline, "online"},         {ov->picEquipment, "equipment"},
            {ov->picPlayerGuild, "guild"},  {ov->picTradeWindow, "shop"},
        };
        for (const auto &[panel, name] : panels) {
            for (const auto &[other, unused] : panels)
                other->setVisible(other == panel);
            if (panel == ov->picTradeWindow)
                ov->picInv->setVisible(true);
            // The grid shows in the strip the inventory button adds.
            const QSize normal = ov->size();
            if (ov->picInv->isVisible())
                ov->resize(normal.width() + ov->picInv->width(), normal.height());
            SaveShot(ov, QString("frmOV-%1-%2").arg(skin, name));
            ov->resize(normal);
        }
        // The saved pictures are the window's size.
        const QImage shot(QStringLiteral(OV_APP_DIR) + "/../screenshots/frmOV-" + skin + "-stats.png");
        EXPECT_EQ(shot.size(), ov->size()) << skin;
    }
}

} // namespace
