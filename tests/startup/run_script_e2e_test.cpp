// scripts/run.sh as a newcomer uses it: it starts the local world and the
// client; the client switches skins, which restarts it, and the restarted
// client still finds the world and logs in. Once the last client
// has ended, the world the script started ends too.
#include "support/client_run.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <string>

namespace {

using namespace ovtest;

int FreePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool Listening(int port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return s.waitForConnected(2000);
}

TEST(RunScriptE2E, TheWorldOutlivesTheSkinSwitchRestartAndEndsWithTheLastClient)
{
    ClientFolder folder;
    const std::string peer = folder.File("testpeer");
    ASSERT_TRUE(QFile::copy(QStringLiteral(OV_TESTPEER_EXE), QString::fromStdString(peer)));
    QFile::setPermissions(QString::fromStdString(peer), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int port = FreePort();
    ASSERT_NE(port, 0);
    folder.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\nIP=127.0.0.1\r\nPort=" + std::to_string(port) +
                                 "\r\n");

    // The lines sort as "Awake (...)", "Default (...)", ...: choosing Awake restarts the client.
    folder.Write("drive.txt", "wait frmMainMenu\nrelease frmMainMenu F1\nwait frmGUI lstGUI\n"
                              "select frmGUI lstGUI 0\ndblclick frmGUI lstGUI\nsleep 60000\n");
    // The restarted client logs in: the world still answers with the characters.
    folder.Write("after.txt", "wait frmMainMenu\nclick frmMainMenu imgLogin\nwait frmMenu picLogin\n"
                              "clear frmMenu txtLogin\ntype frmMenu txtLogin demo\n"
                              "clear frmMenu txtPassword\ntype frmMenu txtPassword demo\n"
                              "click frmMenu imgConnect\nwait frmMenu picChars\nquit\n");

    const std::string script = std::string(OV_TEST_FIXTURES) + "/../../scripts/run.sh";
    const ClientReport run = folder.RunProgram("/bin/bash", {script},
                                               {{"OV_RUN_APP", folder.Path()},
                                                {"OV_WORLD_PORT", std::to_string(port)},
                                                {"OV_TEST_DRIVE", folder.File("drive.txt")},
                                                {"OV_TEST_DRIVE_NEXT", folder.File("after.txt")}},
                                               240000);
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(run.failures.empty()) << run.failures.front();
    EXPECT_EQ(run.restarts, 1);
    EXPECT_EQ(run.begins, 2);

    // The script has ended, and with it the world it started.
    QElapsedTimer clock;
    clock.start();
    while (Listening(port) && clock.elapsed() < 60000)
        QThread::msleep(100);
    EXPECT_FALSE(Listening(port));
}

} // namespace
