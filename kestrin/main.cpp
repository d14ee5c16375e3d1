// Kestrin: registers the components that lie beside it, then reports in one box.
#include "msgbox.h"
#include "register_run.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    // A quiet run shows nothing, so it needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (kestrin::IsQuiet(commandLine))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(kestrin::kAppTitle);
    QCoreApplication::setApplicationVersion("2.0.0.0");

    kestrin::Main({QCoreApplication::applicationDirPath().toLocal8Bit().toStdString(), commandLine, {}});
    return 0;
}
