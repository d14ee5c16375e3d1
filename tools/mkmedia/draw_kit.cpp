// Shared drawing helpers and the BMP and INI writers of the media maker.
#include "draw_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPolygon>

#include <cstdint>

namespace mkmedia {

// A new QImage holds undefined pixels, so the fill is needed. It also marks every pixel as empty
// for Outline, which compares with exactly this colour.
QImage NewSheet(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(kKey);
    return img;
}

// Smoothed edges would mix the drawing with the key colour, and Outline would take the mixed
// pixels for part of the picture.
void Crisp(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

namespace {

// An invalid colour means no fill or no line. Both brush and pen are set each time, so nothing is
// left over from an earlier shape.
void UseColours(QPainter &p, const QColor &fill, const QColor &line)
{
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (line.isValid())
        p.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
}

} // namespace

// The rim lies inside the w x h area, so a box has the same size with or without it. Using
// fillRect leaves the painter's pen and brush alone.
void Box(QPainter &p, int x, int y, int w, int h, const QColor &fill, const QColor &line)
{
    if (fill.isValid())
        p.fillRect(x, y, w, h, fill);
    if (line.isValid()) {
        p.fillRect(x, y, w, 1, line);
        p.fillRect(x, y + h - 1, w, 1, line);
        p.fillRect(x, y, 1, h, line);
        p.fillRect(x + w - 1, y, 1, h, line);
    }
}

void Oval(QPainter &p, int x, int y, int w, int h, const QColor &fill, const QColor &line)
{
    UseColours(p, fill, line);
    // With a pen the ellipse covers one more pixel each way.
    if (line.isValid())
        p.drawEllipse(x, y, w - 1, h - 1);
    else
        p.drawEllipse(x, y, w, h);
}

void Poly(QPainter &p, std::initializer_list<QPoint> points, const QColor &fill, const QColor &line)
{
    UseColours(p, fill, line);
    p.drawPolygon(QPolygon(QList<QPoint>(points)));
}

// The square cap carries a thick line past both end points by half its width. The pen stays set on
// the painter afterwards.
void Line(QPainter &p, int x1, int y1, int x2, int y2, const QColor &color, int width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(x1, y1, x2, y2);
}

void Dot(QImage &img, int x, int y, const QColor &color)
{
    if (img.rect().contains(x, y))
        img.setPixel(x, y, color.rgb());
}

// Works in two passes: empty pixels beside the picture are collected first and inked afterwards.
// Inking at once would make each new pixel count as picture, and the rim would spread across the
// cell. Only side neighbours count, so a lone pixel gets four ink pixels and no corners.
void Outline(QImage &img, const QRect &area, const QColor &ink)
{
    const QRect r = area.intersected(img.rect());
    const QRgb key = kKey.rgb();
    std::vector<QPoint> edge;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (img.pixel(x, y) != key)
                continue;
            const QPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            // Neighbours outside the area are skipped, so a picture in the next cell causes no ink
            // here.
            for (const QPoint &n : around)
                if (r.contains(n) && img.pixel(n) != key) {
                    edge.push_back({x, y});
                    break;
                }
        }
    for (const QPoint &e : edge)
        img.setPixel(e, ink.rgb());
}

namespace {

// BMP stores numbers low byte first; shifting gives that order whatever the machine's own is.
void Put16(std::string &out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void Put32(std::string &out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

bool WriteBytes(const QString &path, const std::string &bytes, std::string &error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Opened without the Text flag, so bytes and line ends go out unchanged. A short write counts
    // as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        error = "cannot write " + path.toStdString() + ": " + f.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace

bool SaveBmp(const QImage &picture, const QString &path, std::string &error)
{
    // The loop below reads each scan line as QRgb values, which needs this 32-bit format.
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives
    // 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(rowBytes) * uint32_t(h);
    std::string out;
    out.reserve(54 + dataSize);
    out += "BM";
    // 54 is the 14-byte file header plus the 40-byte info header.
    Put32(out, 54 + dataSize); // file size
    Put32(out, 0);             // reserved
    Put32(out, 54);            // offset of the pixels
    Put32(out, 40);            // BITMAPINFOHEADER
    Put32(out, uint32_t(w));
    Put32(out, uint32_t(h)); // positive: rows bottom-up
    Put16(out, 1);           // planes
    Put16(out, 24);          // bits a pixel
    Put32(out, 0);           // no compression
    Put32(out, dataSize);
    Put32(out, 2835); // 72 dots an inch, both ways
    Put32(out, 2835);
    Put32(out, 0); // colours used
    Put32(out, 0); // important colours
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The file wants blue, green, red, not the order of QRgb's name.
            out += char(qBlue(line[x]));
            out += char(qGreen(line[x]));
            out += char(qRed(line[x]));
        }
        out.append(size_t(rowBytes - w * 3), '\0');
    }
    return WriteBytes(path, out, error);
}

bool SaveIni(const QString &path, const std::vector<IniSection> &sections, std::string &error)
{
    std::string out;
    for (size_t i = 0; i < sections.size(); ++i) {
        // The blank line goes between sections, so none comes before the first or after the last.
        if (i > 0)
            out += "\r\n";
        out += "[" + sections[i].name + "]\r\n";
        for (const auto &[key, value] : sections[i].keys)
            out += key + "=" + value + "\r\n";
    }
    return WriteBytes(path, out, error);
}

} // namespace mkmedia
