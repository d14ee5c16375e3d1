// The real client with a broken main-window skin: where the critical steps end,
// where an empty menu font colour is caught, and the fallback that a later
// failure takes.
#include "support/client_run.h"

#include "core/database.h"

#include <gtest/gtest.h>

namespace {

using ovtest::ClientFolder;
using ovtest::ClientReport;

std::string Joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const auto &x : v)
        s += x + "\n";
    return s;
}

TEST(MainWindowSkinE2E, CriticalFailuresEndTheStartWithTheirStep)
{
    struct Case {
        const char *what;
        const char *message;
    };
    const Case cases[] = {
        // The main window's first picture is the last critical step.
        {"MainBg", "Ostravale|Critical Error (700)."},
        // An empty menu font colour is caught where the connecting window takes
        // it, long before the main window's stretch reads it again.
        {"MainFontColor", "Ostravale|Critical Error (542)."},
    };
    for (const Case &c : cases) {
        ClientFolder f;
        f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Awake\r\n");
        if (std::string(c.what) == "MainBg")
            f.Remove("GUI/Awake/MainBg.png");
        else
            ov::PutVar(f.File("GUI/Awake/skin.ini"), "GENERAL", "MainFontColor", "");
        const ClientReport r = f.Run();
        ASSERT_TRUE(r.finished) << c.what;
        EXPECT_EQ(r.begins, 1) << c.what;
        ASSERT_EQ(r.messages.size(), 1u) << c.what << "\n" << Joined(r.messages);
        EXPECT_EQ(r.messages[0].rfind(c.message, 0), 0u) << r.messages[0];
        EXPECT_TRUE(r.windows.empty()) << c.what;
    }
}

TEST(MainWindowSkinE2E, LaterFailureOfAnotherSkinFallsBackToAwake)
{
    ClientFolder f;
    f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\n");
    f.Remove("GUI/Default/Chat/Guild_d.png");
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.begins, 2);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    EXPECT_EQ(r.messages[0], "Ostravale|Skin Error, reverting to default.");
    EXPECT_TRUE(r.HasWindow("frmMainMenu"));
}

} // namespace
