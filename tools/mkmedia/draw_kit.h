// Small drawing and file helpers shared by the sheet painters: crisp shapes
// (no smoothing, so edges never blend into the black colour key), an automatic
// outline, and writers for 24-bit BMP and INI files with fixed bytes.
#pragma once

#include "palette.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace mkmedia {

inline constexpr int kCell = 32;

// A sheet of the given size, all colour key.
QImage NewSheet(int width, int height);

// A painter for crisp pixel drawing (no antialiasing).
void Crisp(QPainter &p);

// Filled shapes; a line colour that is not valid draws no outline.
void Box(QPainter &p, int x, int y, int w, int h, const QColor &fill, const QColor &line = QColor());
void Oval(QPainter &p, int x, int y, int w, int h, const QColor &fill, const QColor &line = QColor());
void Poly(QPainter &p, std::initializer_list<QPoint> points, const QColor &fill,
          const QColor &line = QColor());
void Line(QPainter &p, int x1, int y1, int x2, int y2, const QColor &color, int width = 1);
void Dot(QImage &img, int x, int y, const QColor &color);

// Gives every picture in the rectangle a one-pixel outline: each key pixel
// next to (left, right, above, below) a drawn pixel of the rectangle becomes ink.
void Outline(QImage &img, const QRect &area, const QColor &ink = kInk);

// Writes the image as an uncompressed 24-bit bottom-up BMP. False with a reason.
bool SaveBmp(const QImage &img, const QString &path, std::string &error);

// An INI file: sections in order, keys in order, CR LF line ends.
struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};
bool SaveIni(const QString &path, const std::vector<IniSection> &sections, std::string &error);

} // namespace mkmedia
