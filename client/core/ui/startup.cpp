// The program's start: settings, the emote list and the first window.
#include "core/ui/startup.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/settings.h"
#include "platform/app_path.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ov {
namespace {

// Works on single Windows-1252 bytes: A to Z, a to z and everything from 0xC0 up count as letters.
// Digits, blanks and punctuation do not, and an empty string gives false.
bool HasLetters(const std::string &s)
{
    // The bytes are read as unsigned because, where char is signed, an accented letter would be
    // negative and fail the test against 0xC0.
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0)
            return true;
    return false;
}

// The window has no parent, so it stands alone. Its label and button become its children through
// the layout and are destroyed with it.
void ShowTitle()
{
    auto *w = new QWidget;
    w->setObjectName("frmMainMenu");
    w->setWindowTitle(FromAnsi(GameName));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(new QLabel(FromAnsi(GameName)));
    auto *quit = new QPushButton(QStringLiteral("Exit"));
    layout->addWidget(quit);
    QObject::connect(quit, &QPushButton::clicked, [] { GameDestroy(); });
    w->resize(320, 160);
    w->show();
}

} // namespace

void Main()
{
    InstallMessageBoxes();
    DirectXReady = false;
    AppPath();
    ReadRepairRestartFlag();
    if (!FileExist("data.ini"))
        WriteFirstStartDefaults();
    WriteVersionKeys();
    const std::string name = GetSetting("GameName");
    // A name such as "123" has no letter and is replaced too. This must be settled before
    // ShowTitle, which reads GameName for the window title and the label.
    GameName = HasLetters(name) ? name : "Ostravale";
    InGame = false;
    GettingMap = true;
    InEditor = false;
    ShowTitle();
    // The window is already open here, so a failed load is reported and the title stays usable.
    if (!LoadEmotes()) {
        PutSetting("VisInv", "1");
        ReportError("modGameLogic", "Main", errTypeMismatch, "Type mismatch");
    }
}

} // namespace ov
