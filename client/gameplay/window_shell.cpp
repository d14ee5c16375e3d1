// ChatBoxHeightFor and the game window's load, timer and data arrival.
#include "gameplay/window_shell.h"

#include "core/database.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "platform/numbers.h"
#include "platform/ui/keys.h"
#include "skin/skin_values.h"

#include <QGuiApplication>
#include <QScreen>

namespace ov {
namespace {

// The window's design inner height, at which the skin's height holds.
constexpr double kDesignHeight = 626;

} // namespace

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
    for (QTextEdit *box : {ov->txtGlobalChat, ov->txtAdminChat, ov->txtGuildChat, ov->txtMapChat})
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
    // The window shows in the screen's centre when the game begins.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        ov->move(screen->availableGeometry().center() - ov->rect().center());
    const double maximize = Val(GetSetting("Maximize"));
    ov->setWindowState(maximize == 0 ? Qt::WindowNoState : Qt::WindowMaximized);
    ov->DragSlot = -1;
    ResetEditorSelection();
    ov->lblTarget->clear();
    ov->lblTarget2->clear();

    InstallChatOutput();
    InstallKeyStateWatcher();
    SetTradeWindowCloser([] {
        QWidget *shop = frmOV()->picTradeWindow;
        if (shop->isHidden())
            return false;
        shop->hide();
        return true;
    });
    SetDataArrivalHandler([](int64_t bytesTotal) { frmOV()->Socket_DataArrival(bytesTotal); });
    ov->tmrRequest->start();
}

} // namespace ov
