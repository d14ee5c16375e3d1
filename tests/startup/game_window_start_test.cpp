// The game window is made when it is first needed: not by the start-up, nor
// by the messages that come before the game. Made later, it looks as it would
// have at start-up: the skin laid out, the chat line's state set from the
// options, the game's name shown, the private-message window owned by it.
#include "app/startup.h"

#include "core/database.h"
#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "handlers/handle_data.h"
#include "menus/frm_main_menu.h"
#include "panels/frm_pm.h"
#include "platform/ini_file.h"
#include "skin/skin_values.h"
#include "skins.h"
#include "support/app_folder.h"
#include "support/client_run.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Packet(int code, const std::vector<std::string> &fields)
{
    std::string p(1, static_cast<char>(code));
    for (const std::string &f : fields)
        p += '\xFF' + f;
    return p;
}

// Its own suite, so that no other test made the window in this process first.
TEST(GameWindowAtStart, IsMadeOnlyWhenFirstNeeded)
{
    ovtest::AppFolder app;
    setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
    // A program folder the start-up goes through without a message.
    ASSERT_TRUE(mkmedia::DrawSkins(QString::fromStdString(app.Path())));
    ovtest::WriteRequiredGraphics(app.Path());
    ov::Main();
    ASSERT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(ov::frmOVLoaded()) << "the start-up made the game window";

    // Before the game: the server names the game and sends a notice.
    std::vector<std::string> info = {"Brightwater"};
    for (int i = 0; i < 11; ++i)
        info.push_back("10");
    for (const char *f : {"0", "0", "", "0", "0", "10", "Strength", "Defense", "Speed", "Magic"})
        info.push_back(f);
    ov::HandleData(Packet(218, info));
    ov::HandleData(Packet(146, {"The server restarts at noon."}));
    EXPECT_FALSE(ov::frmOVLoaded()) << "a message before the game made the game window";
    ASSERT_FALSE(app.messages.empty());
    EXPECT_EQ(app.messages.back().prompt, "The server restarts at noon.");
    EXPECT_EQ(app.messages.back().title, "Brightwater");

    // Made at last (as when the game begins), it has what the start-up set before.
    ov::FrmOV *ov = ov::frmOV();
    const ov::IniText skin(app.Read("GUI/" + ov::GUIFolder + "/skin.ini"));
    const std::string screenTop = skin.Get("MAIN", "ScreenTop").value_or("");
    ASSERT_FALSE(screenTop.empty());
    EXPECT_EQ(ov->picScreen->y(), std::stoi(screenTop)) << "the skin's place of the view";
    EXPECT_FALSE(ov->picInv->PictureSource().IsNull()) << "the skin's inventory picture";
    EXPECT_EQ(ov->txtMSG->isEnabled(), ov::GetSetting("WASD") != "1");
    EXPECT_EQ(ov->windowTitle(), "Brightwater");
    EXPECT_EQ(ov->lblGameName->text(), "Brightwater");
    EXPECT_EQ(ov::frmPM()->parentWidget(), ov);
}

} // namespace
