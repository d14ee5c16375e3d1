// The OV Client executable: creates the application and hands over to Main.
#include "core/ui/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ov::Main();
    return app.exec();
}
