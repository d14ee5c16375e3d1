// The end-to-end test hook.
#include "app/test_hook.h"

#include "core/game_life.h"
#include "app/test_drive.h"
#include "platform/msgbox.h"
#include "platform/ui/window_utils.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace ov {
namespace {

// Environment variables turn the program into a test session here, and the report path kept in
// this variable doubles as the switch: while it is empty, the reporting calls return at once.
// InstallTestHook has to run first, as it fills both paths, writes BEGIN and registers the message
// box, shutdown and restart callbacks. TestHookAfterStart then either hands over to the driving
// script or reports the windows once and ends the program.
std::string g_ReportFile;
std::string g_DriveFile;

// Tabs separate the report's fields and a newline ends a line, so neither may stay in free text:
// "a\r\nb" becomes "a", two spaces, "b".
std::string OneLine(std::string s)
{
    for (char &c : s)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return s;
}

void Write(const std::string &line)
{
    // Appending and closing for each line leaves earlier lines in the file if the program dies,
    // and lets a restarted copy add to the same report. A failed open drops the line silently.
    if (FILE *f = std::fopen(g_ReportFile.c_str(), "ab")) {
        std::fputs((line + "\n").c_str(), f);
        std::fclose(f);
    }
}

std::string Pid()
{
    return std::to_string(static_cast<long>(getpid()));
}

} // namespace

void TestReportWindows()
{
    if (g_ReportFile.empty())
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const std::string window = w->objectName().toStdString();
        const QRect g = w->geometry();
        Write("WINDOW\t" + window + "\t" + std::to_string(g.x()) + "\t" + std::to_string(g.y()) + "\t" +
              std::to_string(g.width()) + "\t" + std::to_string(g.height()));
        for (QWidget *c : w->findChildren<QWidget *>()) {
            // The controls of a window it owns are that window's.
            if (c->objectName().isEmpty() || c->objectName().startsWith("qt_") || c->window() != w)
                continue;
            const QVariant index = c->property("index");
            // Relative to the control's direct parent, so a control inside a frame does not give
            // its place in the window.
            const QRect r = c->geometry();
            Write("CONTROL\t" + window + "\t" + c->objectName().toStdString() + "\t" +
                  (index.isValid() ? std::to_string(index.toInt()) : std::string("-")) + "\t" +
                  std::to_string(r.x()) + "\t" + std::to_string(r.y()) + "\t" + std::to_string(r.width()) + "\t" +
                  std::to_string(r.height()) + "\t" + (c->isVisibleTo(w) ? "1" : "0"));
        }
    }
}

void TestReportLine(const std::string &line)
{
    if (!g_ReportFile.empty())
        Write(line);
}

void InstallTestHook()
{
    const char *file = std::getenv("OV_TEST_REPORT");
    if (!file || !*file)
        return;
    g_ReportFile = file;
    if (const char *drive = std::getenv("OV_TEST_DRIVE"))
        g_DriveFile = drive;
    Write("BEGIN\t" + Pid());
    // Shown boxes stay up, with their own event loops, until the driving
    // script answers them; otherwise each is answered at once.
    const char *shown = std::getenv("OV_TEST_BOXES");
    const bool keepShown = shown && std::string(shown) == "shown";
    SetMsgBoxHandler([keepShown](const std::string &prompt, int buttons, const std::string &title) {
        Write("MSGBOX\t" + OneLine(title) + "\t" + OneLine(prompt));
        if (keepShown)
            return ShowMessageBox(prompt, buttons, title);
        // The low three bits hold the button set, the higher ones icon and default button: 36 is
        // 32 + 4, and 36 & 7 gives 4, vbYesNo, so the answer is Yes.
        const int set = buttons & 7;
        return (set == vbYesNo || set == vbYesNoCancel) ? static_cast<int>(vbYes) : static_cast<int>(vbOK);
    });
    AddShutdownStep([] { Write("END\t" + Pid()); });
    // A restart is announced, so the test waits for the copy too; the copy runs
    // the script named for it (OV_TEST_DRIVE_NEXT), else none and just reports.
    AddRestartStep([] {
        Write("RESTART\t" + Pid());
        const char *next = std::getenv("OV_TEST_DRIVE_NEXT");
        if (next && *next) {
            setenv("OV_TEST_DRIVE", next, 1);
            // Removed so that a second restart takes the else branch and runs no script again.
            unsetenv("OV_TEST_DRIVE_NEXT");
        } else {
            unsetenv("OV_TEST_DRIVE");
        }
    });
}

void TestHookAfterStart()
{
    if (g_ReportFile.empty())
        return;
    if (!g_DriveFile.empty()) {
        RunTestDrive(g_DriveFile);
        return;
    }
    // Runs from the event loop, after this call has returned; the report comes first because it
    // needs the windows still there.
    QTimer::singleShot(0, [] {
        TestReportWindows();
        GameDestroy();
    });
}

} // namespace ov
