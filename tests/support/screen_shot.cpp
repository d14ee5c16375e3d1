// The virtual display and the media pictures of the screenshots.
#include "support/screen_shot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ovtest {

// Runs a private Xvfb, captures its root window through the import program and searches the
// picture for known bitmaps. BlockIs compares a full 32 x 32 tile, FrameShown skips black pixels,
// and FindShown and MapOrigin slide these comparisons over the shot. Colours are compared by their
// low 24 bits, so the top byte plays no part. The display number stays -1 when the server does not
// come up, which is what Up reports.
VirtualDisplay::VirtualDisplay()
{
    // The server picks a free display number itself and writes it once it
    // listens: no two tests can end up on one display, however they race.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted(60000))
        return;
    QByteArray out;
    QDeadlineTimer deadline(60000);
    // The number may arrive in pieces, so reading goes on to the newline; a server that dies ends
    // the wait early.
    while (!out.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(100);
        out += server_.readAllStandardOutput();
    }
    bool ok = false;
    const int n = out.trimmed().toInt(&ok);
    if (server_.state() == QProcess::Running && ok)
        number_ = n;
}

VirtualDisplay::~VirtualDisplay()
{
    server_.kill();
    server_.waitForFinished(5000);
}

QImage VirtualDisplay::Capture(const QString &file) const
{
    QProcess::execute("import", {"-display", QString::fromStdString(Name()), "-window", "root", file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

void CopyMedia(const std::string &sub, const std::string &programFolder)
{
    const QString media = QStringLiteral(OV_APP_DIR "/") + QString::fromStdString(sub);
    const QString target = QString::fromStdString(programFolder + "/" + sub);
    QDirIterator files(media, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        // The part after media keeps its leading slash: media + "/Tiles/3.bmp" becomes target +
        // "/Tiles/3.bmp".
        const QString to = target + from.mid(media.size());
        QDir().mkpath(QFileInfo(to).path());
        // QFile::copy does not overwrite, so a file already in the target stays.
        QFile::copy(from, to);
    }
}

QImage Picture(const std::string &relative)
{
    return QImage(QStringLiteral(OV_APP_DIR "/") + QString::fromStdString(relative)).convertToFormat(QImage::Format_RGB32);
}

QImage Tile(int n)
{
    return Picture("GFX/Tiles/" + std::to_string(n) + ".bmp");
}

QImage Frame(int sprite, int dir, int step)
{
    // Twelve pictures a sprite, three a direction: sprite 2, dir 1, step 2 is 24 + 3 + 2 = 29.bmp.
    return Picture("GFX/Sprites/" + std::to_string(sprite * 12 + dir * 3 + step) + ".bmp");
}

bool BlockIs(const QImage &shot, int x, int y, const QImage &block)
{
    if (x < 0 || y < 0 || x + 32 > shot.width() || y + 32 > shot.height())
        return false;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            if ((shot.pixel(x + c, y + r) & 0xFFFFFF) != (block.pixel(c, r) & 0xFFFFFF))
                return false;
    return true;
}

// The frame's pixels that are not the transparent black show at (x, y).
bool FrameShown(const QImage &shot, int x, int y, const QImage &frame)
{
    // Keeps an entirely black or empty frame from matching everywhere.
    int seen = 0;
    for (int r = 0; r < frame.height(); ++r)
        for (int c = 0; c < frame.width(); ++c) {
            const QRgb f = frame.pixel(c, r) & 0xFFFFFF;
            if (f == 0)
                continue;
            if ((shot.pixel(x + c, y + r) & 0xFFFFFF) != f)
                return false;
            ++seen;
        }
    return seen > 0;
}

std::optional<QPoint> FindShown(const QImage &shot, const QImage &frame)
{
    for (int y = 0; y + frame.height() <= shot.height(); ++y)
        for (int x = 0; x + frame.width() <= shot.width(); ++x)
            if (FrameShown(shot, x, y, frame))
                return QPoint(x, y);
    return std::nullopt;
}

// Where the map's tile (0, 0) lies on the screen: found by the pond's water
// tile (12, 7), in either animation phase, and checked by a path tile.
std::optional<QPoint> MapOrigin(const QImage &shot)
{
    const QImage water[2] = {Tile(5), Tile(6)};
    const QImage path = Tile(3);
    for (int y = 0; y + 32 <= shot.height(); ++y)
        for (int x = 0; x + 32 <= shot.width(); ++x)
            for (const QImage &w : water) {
                // The corner pixel is compared first, which spares most positions the full block
                // comparison.
                if ((shot.pixel(x, y) & 0xFFFFFF) != (w.pixel(0, 0) & 0xFFFFFF) || !BlockIs(shot, x, y, w))
                    continue;
                // Water found at (400, 300) puts the origin at (400 - 384, 300 - 224) = (16, 76).
                // The origin may be negative; BlockIs then answers false for a path tile outside
                // the shot.
                const QPoint origin(x - 12 * 32, y - 7 * 32);
                if (BlockIs(shot, origin.x(), origin.y() + 6 * 32 + 0, path) ||
                    BlockIs(shot, origin.x() + 32, origin.y() + 6 * 32, path))
                    return origin;
            }
    return std::nullopt;
}

} // namespace ovtest
