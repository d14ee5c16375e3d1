// Draws the client's default media into the program folder given as argument.
#include "mkmedia.h"
#include "world_art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkmedia <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "mkmedia: cannot make %s\n", argv[1]);
        return 1;
    }
    std::string error;
    if (!mkmedia::WriteMedia(folder, error)) {
        std::fprintf(stderr, "mkmedia: %s\n", error.c_str());
        return 1;
    }
    // The tiles and sprites replace the empty counts the base media writes.
    mkmedia::DrawWorldArt(folder);
    return 0;
}
