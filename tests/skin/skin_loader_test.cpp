// The skin loader in this process: the drawn skins load cleanly and place the
// windows; the recovery paths that do not end the program; reading never
// writes the skin.
#include "support/app_folder.h"
#include "support/client_run.h"

#include "core/database.h"
#include "core/game_life.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "platform/ini_file.h"
#include "platform/twips.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"
#include "skins.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

class SkinLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ending the program inside a test would look like a pass: make it a failure.
        static bool guarded = false;
        if (!guarded) {
            guarded = true;
            ov::AddShutdownStep([] {
                std::fprintf(stderr, "GameDestroy was reached inside a test\n");
                std::abort();
            });
        }
        // The title window's update check must not leave this machine.
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
    }
    void Choose(const std::string &skin) { ov::PutSetting("GUIFolder", skin); }
    std::string Skin(const std::string &name) const { return app.Read("GUI/" + name + "/skin.ini"); }
    void SetKey(const std::string &skinName, const std::string &section, const std::string &key,
                const std::string &value)
    {
        ov::PutVar(app.File("GUI/" + skinName + "/skin.ini"), section, key, value);
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> out;
        for (const auto &m : app.messages)
            out.push_back(m.prompt);
        return out;
    }

    ovtest::AppFolder app;
};

TEST_F(SkinLoaderTest, DrawnSkinsLoadWithoutAMessageAndPlaceTheWindows)
{
    for (const char *name : {"Default", "Awake"}) {
        app.messages.clear();
        Choose(name);
        const std::string before = Skin(name);
        ov::LoadSkin();
        EXPECT_TRUE(app.messages.empty()) << name << ": " << (app.messages.empty() ? "" : app.messages[0].prompt);
        EXPECT_EQ(ov::GUIFolder, name);
        EXPECT_EQ(ov::SkinFormat, ".png");
        EXPECT_FALSE(ov::GuiEditMode());
        // Reading the skin leaves it byte for byte as it was.
        EXPECT_EQ(Skin(name), before);

        // The connecting and title windows take their pictures' sizes.
        const QImage loading(QString::fromStdString(app.File(std::string("GUI/") + name + "/Loading.png")));
        EXPECT_EQ(ov::frmSendGetData()->size(), loading.size());
        const QImage menu(QString::fromStdString(app.File(std::string("GUI/") + name + "/Menu.png")));
        EXPECT_EQ(ov::frmMainMenu()->size(), menu.size());
        // The account menu window takes the new-account panel's size.
        const QImage newAccount(QString::fromStdString(app.File(std::string("GUI/") + name + "/NewAccount.png")));
        EXPECT_EQ(ov::frmMenu()->size(), newAccount.size());
        EXPECT_EQ(ov::frmMenu()->picLogin->pos(), QPoint(0, 0));

        const ov::IniText ini(before);
        const auto px = [&](const char *key) { return ov::TwipsToPixels(std::stod(*ini.Get("MainMenu", key))); };
        EXPECT_EQ(ov::frmMainMenu()->imgExit->geometry(),
                  QRect(px("ExitLeft"), px("ExitTop"), px("ExitWidth"), px("ExitHeight")));
        EXPECT_EQ(ov::frmMainMenu()->imgLogin->geometry(),
                  QRect(px("LoginLeft"), px("LoginTop"), px("LoginWidth"), px("LoginHeight")));
        EXPECT_FALSE(ov::frmOV()->picPlayerGuild->Picture().isNull());
    }
}

TEST_F(SkinLoaderTest, DrawnSkinsHoldEveryPictureTheyName)
{
    for (const char *name : {"Default", "Awake"}) {
        const std::string folder = app.File(std::string("GUI/") + name);
        for (const char *picture : {"Loading", "ChangeIP", "Menu", "PM", "NewAccount", "DeleteAccount", "FixItem",
                                    "Credits", "Chars", "ChangePass", "Training", "Login", "NewChar", "MainBg",
                                    "Stats", "Online", "Equip", "NpcChat", "Inv", "Main", "Trade", "Fix", "Book",
                                    "Sign", "Buttons/Inventory"})
            EXPECT_FALSE(QImage(QString::fromStdString(folder + "/" + picture + ".png")).isNull())
                << name << " " << picture;
        for (const char *tab : {"Admin", "Default", "Global", "Guild", "Map"})
            for (const char *state : {"_d", "_down", "_u"})
                EXPECT_FALSE(
                    QImage(QString::fromStdString(folder + "/Chat/" + tab + state + ".png")).isNull())
                    << name << " " << tab << state;
        // The vital bars the vital messages load, a tenth fuller each.
        for (const char *vital : {"hp", "mp"}) {
            int lastWidth = -1;
            for (int n = 1; n <= 10; ++n) {
                const QImage bar(QString::fromStdString(folder + "/" + vital + "/" + std::to_string(n) + ".bmp"));
                ASSERT_FALSE(bar.isNull()) << name << " " << vital << n;
                int filled = 0;
                while (filled < bar.width() && bar.pixel(filled, bar.height() / 2) != bar.pixel(bar.width() - 1, 0))
                    ++filled;
                EXPECT_GT(filled, lastWidth) << name << " " << vital << n;
                lastWidth = filled;
            }
        }
    }
}

TEST_F(SkinLoaderTest, MissingChosenFolderFallsBackToDefault)
{
    Choose("Nope");
    ov::LoadSkin();
    ASSERT_EQ(Prompts(), std::vector<std::string>{"The Nope GUI could not be loaded, reverting to default."});
    EXPECT_EQ(ov::GetSetting("GUIFolder"), "Default");
    EXPECT_EQ(ov::GUIFolder, "Default");
}

TEST_F(SkinLoaderTest, FolderNameThatLeavesTheGuiFolderIsNotRead)
{
    // A skin outside the GUI folder, with a setting that would show if read.
    app.Write("outside/skin.ini", "[GENERAL]\r\nDebug=1\r\nFormat=.bmp\r\n");
    Choose("../outside");
    ov::LoadSkin();
    ASSERT_EQ(Prompts(), std::vector<std::string>{"The ../outside GUI could not be loaded, reverting to default."});
    EXPECT_EQ(ov::GUIFolder, "Default");
    EXPECT_FALSE(ov::GuiEditMode());
    EXPECT_EQ(ov::SkinFormat, ".png"); // the fallback's own format
}

// The name is refused before any key is read through it: a name the file
// system would refuse shows that no read was tried (a tried read is logged).
TEST_F(SkinLoaderTest, FolderNameIsCheckedBeforeAnythingIsReadThroughIt)
{
    const std::string name = "../" + std::string(300, 'x');
    Choose(name);
    ov::LoadSkin();
    ASSERT_EQ(Prompts(), std::vector<std::string>{"The " + name + " GUI could not be loaded, reverting to default."});
    EXPECT_EQ(ov::GUIFolder, "Default");
    EXPECT_EQ(app.Read("Errors.txt").find("GetVar"), std::string::npos) << app.Read("Errors.txt");
    // Outside the loader too, a name that is not plain reads nothing.
    ov::GUIFolder = "../outside";
    EXPECT_EQ(ov::SkinIni(), "");
    EXPECT_EQ(ov::SkinGet("GENERAL", "Debug"), "");
    ov::GUIFolder = "Default";
}

TEST_F(SkinLoaderTest, SkinFolderWithoutSkinIniStopsTheLoadAndCreatesNothing)
{
    QDir().mkpath(QString::fromStdString(app.File("GUI/Empty")));
    Choose("Empty");
    ov::LoadSkin();
    ASSERT_EQ(Prompts(),
              std::vector<std::string>{"The skin configuration file (skin.ini) for Empty could not be found."});
    EXPECT_FALSE(app.Exists("GUI/Empty/skin.ini"));
}

TEST_F(SkinLoaderTest, EmptyExtensionsMeanGifAndAreNotWrittenBack)
{
    SetKey("Default", "GENERAL", "Format", "");
    SetKey("Default", "GENERAL", "ButtonFormat", "");
    SetKey("Default", "MAIN", "FontColor", "");
    // The pictures under the default extension (their content tells their format).
    QDirIterator pictures(QString::fromStdString(app.File("GUI/Default")), {"*.png"}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString png = pictures.next();
        QFile::copy(png, QString(png).replace(".png", ".gif"));
    }
    const std::string before = Skin("Default");
    Choose("Default");
    ov::LoadSkin();
    EXPECT_EQ(ov::SkinFormat, ".gif");
    EXPECT_EQ(ov::ButtonFormat, ".gif");
    EXPECT_EQ(ov::FontColor, *ov::IniText(before).Get("GENERAL", "MainFontColor"));
    EXPECT_EQ(Skin("Default"), before);
    EXPECT_TRUE(app.messages.empty()) << (app.messages.empty() ? "" : app.messages[0].prompt);
}

TEST_F(SkinLoaderTest, FailureAfterTheCriticalStepsShowsItsStepAndGoesOn)
{
    // With Awake chosen there is no further fallback: the message names the step.
    app.messages.clear();
    QFile::remove(QString::fromStdString(app.File("GUI/Awake/Training.png")));
    Choose("Awake");
    ov::LoadSkin();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Skin Error (1235)"});
    // What came before stays applied.
    const ov::IniText ini(Skin("Awake"));
    EXPECT_EQ(ov::frmMainMenu()->imgExit->y(), ov::TwipsToPixels(std::stod(*ini.Get("MainMenu", "ExitTop"))));

    // Another skin without an Awake folder to fall back to: the same message.
    app.messages.clear();
    QDir(QString::fromStdString(app.File("GUI/Awake"))).removeRecursively();
    QFile::remove(QString::fromStdString(app.File("GUI/Default/Credits.png")));
    Choose("Default");
    ov::LoadSkin();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Skin Error (1229)"});
}

TEST_F(SkinLoaderTest, DebugValueTurnsGuiEditModeOn)
{
    struct Case {
        const char *value;
        bool on;
    };
    const Case cases[] = {{"1", true}, {"1.0", true}, {"1abc", true}, {"2", false}, {"word", false}, {"", false}};
    Choose("Default");
    for (const Case &c : cases) {
        SetKey("Default", "GENERAL", "Debug", c.value);
        ov::LoadSkin();
        EXPECT_EQ(ov::GuiEditMode(), c.on) << c.value;
    }
    // In GUI-edit mode the title buttons carry their tool tips.
    SetKey("Default", "GENERAL", "Debug", "1");
    ov::LoadSkin();
    EXPECT_EQ(ov::frmMainMenu()->imgExit->toolTip(), "MainMenu - Exit");
    EXPECT_EQ(ov::frmMenu()->txtLogin->toolTip(), "Menu - Login");
}

TEST_F(SkinLoaderTest, CharSelectionTopIsAWholeNumberOrZero)
{
    Choose("Default");
    SetKey("Default", "Menu", "CharSelectionTop", "");
    ov::LoadSkin();
    EXPECT_EQ(ov::CharSelectTop, 0);
    SetKey("Default", "Menu", "CharSelectionTop", "120");
    ov::LoadSkin();
    EXPECT_EQ(ov::CharSelectTop, 120);
}

TEST(SkinValues, ColourText)
{
    struct Case {
        const char *text;
        bool ok;
        QColor colour;
    };
    const Case cases[] = {
        {"300,0,12", true, QColor(255, 0, 12)},   {"1,2,3,4", true, QColor(1, 2, 3)},
        {" 10 , 20 , 30", true, QColor(10, 20, 30)}, {"10,20", false, {}},
        {"a,1,2", false, {}},                     {"", false, {}},
        {"-1,0,0", false, {}},                    {"70000,0,0", false, {}},
    };
    for (const Case &c : cases) {
        if (c.ok) {
            EXPECT_EQ(ov::SkinColour(c.text), c.colour) << c.text;
        } else {
            EXPECT_THROW(ov::SkinColour(c.text), ov::SkinFailure) << c.text;
        }
    }
}

TEST(SkinValues, PlainFolderNames)
{
    for (const char *good : {"Default", "awake", "My Skin"})
        EXPECT_TRUE(ov::IsPlainFolderName(good)) << good;
    for (const char *bad : {"", ".", "..", "../x", "a/b", "a\\b", "..\\x", "a\tb", "a\x01"})
        EXPECT_FALSE(ov::IsPlainFolderName(bad)) << bad;
}

} // namespace
