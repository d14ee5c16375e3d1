// A handler that opens a modal dialog does not stop the packets that arrive
// meanwhile: they are handled inside the dialog's loop, in order.
#include "core/database.h"
#include "net/connection.h"
#include "net/fields.h"
#include "platform/events.h"
#include "support/app_folder.h"
#include "testpeer/peer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_Log;
ovpeer::Peer *g_Peer = nullptr;
QDialog *g_Dialog = nullptr;

// Opens a modal dialog; while it is up, the server sends two more packets.
void OpensDialog(const ov::Fields &Parse)
{
    const std::string name(Parse.Text(1)); // read before the dialog, as handlers do
    g_Log.push_back("open " + name);
    QDialog dialog;
    g_Dialog = &dialog;
    QTimer::singleShot(0, [] {
        g_Peer->Send("\x08", {"first"});
        g_Peer->Send("\x08", {"second"});
    });
    QTimer::singleShot(5000, &dialog, &QDialog::reject); // never hang the suite
    const int result = dialog.exec();
    g_Dialog = nullptr;
    g_Log.push_back(std::string(result == QDialog::Accepted ? "closed " : "timed out ") + name);
}

void Records(const ov::Fields &Parse)
{
    g_Log.push_back(std::string(Parse.Text(1)));
    if (Parse.Text(1) == "second" && g_Dialog)
        QTimer::singleShot(0, g_Dialog, &QDialog::accept);
}

TEST(NestedHandling, PacketsArrivingUnderAModalDialogAreHandledInOrderBeforeItCloses)
{
    ovtest::AppFolder app;
    ovpeer::Peer peer;
    g_Peer = &peer;
    g_Log.clear();
    ASSERT_TRUE(peer.Listen());
    ov::PutSetting("IP", "127.0.0.1");
    ov::PutSetting("Port", std::to_string(peer.Port()));
    ov::TcpInit();

    ov::RouteTable table;
    table.byCode[0x06] = {OpensDialog, 1, "HandleData"};
    table.byCode[0x08] = {Records, 1, "HandleData"};
    ov::SetPacketDispatcher([&](std::string_view p) { ov::Dispatch(table, p); });

    ASSERT_TRUE(ov::ConnectToServer());
    ASSERT_TRUE(peer.WaitForClient());
    peer.Send("\x06", {"editor"});
    ASSERT_TRUE(ov::WaitUntil([] { return g_Log.size() >= 4; }, 60000));
    EXPECT_EQ(g_Log, (std::vector<std::string>{"open editor", "first", "second", "closed editor"}));

    ov::CloseConnection();
    ov::SetPacketDispatcher({});
    g_Peer = nullptr;
}

} // namespace
