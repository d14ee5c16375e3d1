// ChatBoxHeightFor and the game window's load, timer and data arrival.
#include "gameplay/window_shell.h"

#include "core/database.h"
#include "core/globals.h"
#include "gameplay/book_panel.h"
#include "gameplay/npc_convo.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "mapeditor/editor_picker.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "panels/inventory_grid.h"
#include "panels/side_panels.h"
#include "panels/status_panels.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "platform/ui/control_values.h"
#include "platform/ui/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/win1252.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace ov {
namespace {

// The window's design inner height, at which the skin's height holds.
constexpr double kDesignHeight = 626;

// The main window's frame as the skins count it: 3 pixels on each side and a
// 19-pixel caption, as on the desktop the skins are drawn for; the window
// manager draws its own.
constexpr int kFrameSide = 3;
constexpr int kFrameCaption = 19;

// The server named the game before the window was made.
bool g_GameNameDue = false;

// The outer width last set, and the inner width in pixels it gave.
double g_OuterWidth = 0;
int g_InnerWidthSet = -1;

const QSize kFrame(2 * kFrameSide, 2 * kFrameSide + kFrameCaption);

// The free area of the screen the window is on (none without a screen).
QRect AvailableArea(const QWidget *w)
{
    const QScreen *screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QSize LeastMainSize(QSize design, QRect available)
{
    if (available.isEmpty())
        return design;
    return design.boundedTo((available.size() - kFrame).expandedTo(QSize(0, 0)));
}

QPoint MainWindowPlace(QSize outer, QRect available)
{
    const QSize spare = available.size() - outer;
    return available.topLeft() + QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
}

// The size the program gives the window is also the least the user can drag
// it to: smaller, the skin's panels and the chat would be cut off. Larger is
// allowed (the window paints its skin's ground there and the chat follows).
// A desktop smaller than the skin lowers the least to what it can show.
void SetMainOuterWidth(double twips)
{
    FrmOV *ov = frmOV();
    const double inner = twips - 2 * kFrameSide * kTwipsPerPixel;
    ov->setMinimumWidth(0);
    SetWidth(ov, inner, Scale::Twips);
    ov->setMinimumWidth(LeastMainSize(ov->size(), AvailableArea(ov)).width());
    g_OuterWidth = twips;
    g_InnerWidthSet = TwipsToPixels(inner);
}

void SetMainOuterHeight(double twips)
{
    FrmOV *ov = frmOV();
    ov->setMinimumHeight(0);
    SetHeight(ov, twips - (2 * kFrameSide + kFrameCaption) * kTwipsPerPixel, Scale::Twips);
    ov->setMinimumHeight(LeastMainSize(ov->size(), AvailableArea(ov)).height());
}

void ShowLeaveDialog()
{
    FrmOV *ov = frmOV();
    PictureForm *dialog = ov->picLogout;
    const QRect view = ov->picScreen->geometry();
    dialog->move(view.x() + (view.width() - dialog->width()) / 2, view.y() + (view.height() - dialog->height()) / 2);
    dialog->show();
    dialog->raise();
}

double MainOuterWidth()
{
    const FrmOV *ov = frmOV();
    if (ov->width() == g_InnerWidthSet)
        return g_OuterWidth;
    return PixelsToTwips(ov->width() + 2 * kFrameSide);
}

std::optional<double> ChatBoxHeightFor(double h, double c)
{
    if (h > kDesignHeight)
        return c + (h - kDesignHeight);
    // The test uses the design height and the shrink 615: at 626 exactly the
    // boxes get 11 pixels more than the skin says, as they always have.
    if (c - (kDesignHeight - h) > 0)
        return c - (615 - h);
    return std::nullopt;
}

void ApplyChatBoxHeight()
{
    FrmOV *ov = frmOV();
    const double c = SkinNumber("MAIN", "ChatboxHeight");
    const auto height = ChatBoxHeightFor(ov->height(), c);
    if (!height)
        return;
    SetHeight(ov->txtChat, *height, Scale::Pixels);
    const double given = GetHeight(ov->txtChat, Scale::Pixels);
    for (LineBox *box : {ov->txtGlobalChat, ov->txtAdminChat, ov->txtGuildChat, ov->txtMapChat})
        SetHeight(box, given, Scale::Pixels);
}

void RequestTimerTick()
{
    FrmOV *ov = frmOV();
    if (!ov->isVisible())
        return;
    SendPacket(PacketCode::GetStats);
    SendPacket(PacketCode::Spells);
    ov->tmrRequest->stop();
}

void DataArrival(int64_t bytesTotal)
{
    if (IsConnected())
        IncomingData(bytesTotal);
}

void LoadGameWindow()
{
    FrmOV *ov = frmOV();
    // The window shows in the screen's centre when the game begins, its
    // caption on the screen however small the desktop.
    const QRect available = AvailableArea(ov);
    if (!available.isEmpty())
        ov->move(MainWindowPlace(ov->size() + kFrame, available));
    const double maximize = Val(GetSetting("Maximize"));
    ov->setWindowState(maximize == 0 ? Qt::WindowNoState : Qt::WindowMaximized);
    InventoryDrag.Cancel();
    PickerSelectCell(0, 0); // the tile picker's first tile, one tile large
    ClearTargetDisplay();
    // The first look: the statistics panel over the online list, the other
    // panels hidden.
    ov->picOnline->show();
    ShowOnlyPanel(SidePanel::Stats);

    if (GameName == "Dorvek") { // its guilds are gangs
        ov->cmdQuitGuild->setText("! Quit Gang !");
        ov->imgGuild->setToolTip("View your Gang Status");
    }
    InstallGameWindowHooks();
    InstallBookPanels();
    InstallNpcConvo();
    ov->tmrRequest->start();
    LoadGameWindowSkin();
    if (CheckValue(frmOptions()->chkWASD) == 0)
        ov->txtMSG->setEnabled(true);
    if (frmPMLoaded())
        OwnWindow(frmPM(), ov);
    if (std::exchange(g_GameNameDue, false))
        RefreshGameName();
}

void InstallGameWindowHooks()
{
    InstallChatOutput();
    InstallKeyStateWatcher();
    SetTradeWindowCloser([] {
        // A window not made yet shows no shop.
        if (!frmOVLoaded() || frmOV()->picTradeWindow->isHidden())
            return false;
        frmOV()->picTradeWindow->hide();
        return true;
    });
    SetDataArrivalHandler(&FrmOV::Socket_DataArrival);
}

void RefreshGameName()
{
    if (!frmOVLoaded()) {
        g_GameNameDue = true; // shown when the window is made
        return;
    }
    FrmOV *ov = frmOV();
    ov->setWindowTitle(FromAnsi(GameName));
    ov->lblGameName->setText(FromAnsi(GameName));
}

} // namespace ov
