// Screenshots of the real client: a virtual X display of a test's own, and the
// default media's pictures to look for on it (Green Hollow's tiles, sprite
// frames, sheet cells).
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>

#include <optional>
#include <string>

namespace ovtest {

// A virtual X display of its own for the test, on a free display number.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool Up() const { return number_ >= 0; }
    std::string Name() const { return ":" + std::to_string(number_); }

    // The whole screen as a picture, also saved to `file` (empty when the capture fails).
    QImage Capture(const QString &file) const;

private:
    QProcess server_;
    int number_ = -1; // the display number once the server listens
};

// Copies a folder of the default media (as "GFX" or "sfx") into a program folder.
void CopyMedia(const std::string &sub, const std::string &programFolder);

// A picture of the default media (a path inside the program folder mkmedia drew).
QImage Picture(const std::string &relative);
QImage Tile(int n);
QImage Frame(int sprite, int dir, int step);

// Whether the 32 x 32 block at (x, y) equals `block`.
bool BlockIs(const QImage &shot, int x, int y, const QImage &block);

// The picture's pixels that are not the transparent black (there must be
// some) all show at (x, y): a sprite frame, a sheet cell.
bool FrameShown(const QImage &shot, int x, int y, const QImage &frame);

// The first place (row by row) where FrameShown holds for the picture.
std::optional<QPoint> FindShown(const QImage &shot, const QImage &frame);

// Where Green Hollow's tile (0, 0) lies on the screen: found by the pond's
// water tile (12, 7), in either animation phase, and checked by a path tile.
std::optional<QPoint> MapOrigin(const QImage &shot);

} // namespace ovtest
