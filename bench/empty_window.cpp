// The yardstick of the start-up benchmark: an empty Qt program that shows one
// window and ends as soon as it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(350, 550);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
