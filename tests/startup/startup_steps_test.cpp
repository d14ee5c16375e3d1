// Start-up steps run on their own: the game name, the state cleared before the
// title window, and how an unforeseen failure is told and logged.
#include "app/startup.h"

#include "core/database.h"
#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/play_state.h"
#include "menus/frm_main_menu.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StartupSteps, TheGameNameNeedsAnAsciiLetter)
{
    ovtest::AppFolder app;
    struct Case {
        const char *setting;
        const char *name;
    };
    // Accented letters are no letters here: "\xC9" is "É" in Windows-1252.
    for (const Case &c : {Case{"\xC9" "12", "Ostravale"}, Case{"1234", "Ostravale"}, Case{"", "Ostravale"},
                          Case{"7 Seas", "7 Seas"}, Case{"\xC9lan", "\xC9lan"}}) {
        ov::PutSetting("GameName", c.setting);
        ov::SettleGameName();
        EXPECT_EQ(ov::GameName, c.name) << c.setting;
    }
}

TEST(StartupSteps, TheEditorsAndTheGameAreLeftBeforeTheTitleWindow)
{
    ov::InGame = true;
    ov::InEditor = true;
    ov::GettingMap = false;
    ov::ItemEditorOpen = ov::UserGroupEditorOpen = true;
    ov::EditorIndex = 7;
    ov::ClearStartState();
    EXPECT_FALSE(ov::InGame);
    EXPECT_FALSE(ov::InEditor);
    EXPECT_TRUE(ov::GettingMap);
    EXPECT_FALSE(ov::ItemEditorOpen);
    EXPECT_FALSE(ov::UserGroupEditorOpen);
    EXPECT_EQ(ov::EditorIndex, 7); // kept: only the flags are cleared
}

// A failure nobody foresaw is logged under a number the log keeps, so the
// message that points to Errors.txt points to an entry.
TEST(StartupSteps, AnUnforeseenFailureReachesTheErrorLog)
{
    ovtest::AppFolder app;
    ov::RunStartupSteps([] { throw std::runtime_error("something broke"); });
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("File: modGameLogic\r\nProcedure: Main\r\nError #51\r\nDescription: something broke\r\n"),
              std::string::npos)
        << log;
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_NE(app.messages[0].prompt.find("Errors.txt"), std::string::npos);
    EXPECT_EQ(ov::GetSetting("VisInv"), "1");
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    ov::frmMainMenu()->hide();
}

} // namespace
