// The OV Client executable: creates the application and hands over to Main.
#include "core/game_life.h"
#include "app/startup.h"
#include "app/test_hook.h"
#include "platform/font_families.h"
#include "platform/ui/input_dialog.h"
#include "platform/ui/window_utils.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ov::InstallDefaultFont();
    ov::InstallMessageBoxes();
    ov::InstallInputBoxes();
    ov::InstallTestHook();
    ov::Main();
    ov::TestHookAfterStart();
    app.exec();
    // Whatever stops the event loop, the program ends through its one way out.
    ov::GameDestroy();
}
