// Esc in a secondary window does what its close box, or its Cancel or Close
// control where the caption has no close box, does: the window is hidden or
// unloaded, and nothing else happens that the close would not do.
#include "admin/frm_create_guild.h"
#include "admin/frm_manage.h"
#include "admin/frm_player_stats.h"
#include "admin/frm_rename.h"
#include "core/database.h"
#include "core/globals.h"
#include "mapeditor/frm_map_properties.h"
#include "mapeditor/frm_map_report.h"
#include "mapeditor/frm_map_stuff.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_options.h"
#include "net/packet_codes.h"
#include "panels/frm_item_info.h"
#include "panels/frm_player_trade.h"
#include "platform/ui/control_values.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <functional>
#include <string>

namespace {

struct Case {
    const char *window;
    std::function<QWidget *()> open;   // loads and shows the window
    std::function<bool()> closed;       // what the close box leaves
};

TEST(DialogEscape, EscClosesEachWindowAsItsCloseDoes)
{
    ovtest::GameSession game;
    ov::PutSetting("Music", "0");
    const Case cases[] = {
        {"options: the close is Cancel, the stored settings come back",
         [] {
             ov::FrmOptions *f = ov::frmOptions();
             f->chkMusic->setCheckState(Qt::Checked);
             return f;
         },
         [] { return ov::frmOptions()->isHidden() && !ov::IsTicked(ov::frmOptions()->chkMusic); }},
        {"repair: the menu window steps back, the game stays",
         [] {
             ov::InGame = true;
             ov::frmMenu()->picFixItem->show();
             return ov::frmMenu();
         },
         [] {
             const bool closed = ov::frmMenu()->isHidden() && ov::frmMenu()->picFixItem->isHidden() &&
                                 !(ov::frmMainMenuLoaded() && ov::frmMainMenu()->isVisible());
             ov::InGame = false;
             return closed;
         }},
        {"item information", [] { return ov::frmItemInfo(); }, [] { return ov::frmItemInfo()->isHidden(); }},
        {"manage users", [] { return ov::frmManage(); }, [] { return !ov::frmManageLoaded(); }},
        {"rename", [] { return ov::frmRename(); }, [] { return !ov::frmRenameLoaded(); }},
        {"create guild", [] { return ov::frmCreateGuild(); }, [] { return ov::frmCreateGuild()->isHidden(); }},
        {"player stats", [] { return ov::frmPlayerStats(); }, [] { return !ov::frmPlayerStatsLoaded(); }},
        {"map report: hidden, its list kept", [] { return ov::frmMapReport(); },
         [] { return ov::frmMapReportLoaded() && ov::frmMapReport()->isHidden(); }},
        {"map attribute", [] { return ov::frmMapStuff(); }, [] { return !ov::frmMapStuffLoaded(); }},
        {"map properties", [] { return ov::frmMapProperties(); }, [] { return !ov::frmMapPropertiesLoaded(); }},
    };
    for (const Case &c : cases) {
        QWidget *w = c.open();
        w->show();
        // From the first control inside the window that the keyboard can
        // reach, as a player presses it there.
        QWidget *focus = w;
        for (QWidget *child : w->findChildren<QWidget *>())
            if (child->focusPolicy() & Qt::TabFocus) {
                focus = child;
                break;
            }
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
        EXPECT_TRUE(c.closed()) << c.window;
        EXPECT_TRUE(game.sent.empty()) << c.window;
        game.ClearSent();
        QApplication::processEvents(); // unloaded windows are deleted
    }
}

// The trade window's Close asks the server to end the trade; Esc asks the same.
TEST(DialogEscape, EscInTheTradeWindowAsksToEndTheTrade)
{
    ovtest::GameSession game;
    ov::FrmPlayerTrade *trade = ov::frmPlayerTrade();
    trade->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(trade, &esc);
    ASSERT_EQ(game.Requests().size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(game.Requests()[0].code[0]),
              static_cast<unsigned char>(ov::PacketCode::ClosePlayerTrade));
    trade->hide();
}

} // namespace
